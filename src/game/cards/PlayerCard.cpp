#include "cards/PlayerCard.h"

#include "core/InningsCounts.h"
#include "core/Tags.h"
#include "core/Teams.h"
#include "platform/Platform.h"
#include "setup/TeamSelection.h"

namespace cricket {

void PlayerCard::ReadMatch() {
  const platform::GameObject* umpire = platform().FindWithTag(tagid::kUmpire);
  if (umpire != nullptr) {
    team = umpire->GetComponent<Teams>();
    if (team != nullptr) {
      if (team->bbl) teamBBL = umpire->GetComponent<BBLTeamSelect>();
      if (team->ipl) teamIPL = umpire->GetComponent<IPLTeamSelect>();
      if (team->test) teamTest = umpire->GetComponent<TestTeamSelect>();
      if (team->odi) teamODI = umpire->GetComponent<ODITeamSelect>();
    }
  }
  secondInnings = SecondInningsOnScorer(platform());
}

bool PlayerCard::LookUpName(Side side, int position, std::string_view& name,
                            platform::TagId tagOnMatch) {
  if (team == nullptr) return false;
  const std::array<const TeamSelection*, 4> selections{teamBBL, teamIPL, teamTest, teamODI};
  const int limit = side == Side::Batting ? kBatters : kBowlers;
  if (position < 1 || position > limit) return false;
  const auto at = static_cast<std::size_t>(position - 1);
  // The batting side is the first team unless the second is batting; the fielding side is
  // the other one.
  const bool firstTeamRow = (side == Side::Batting) != secondInnings;
  // Of every row that matches, the last in the cards' order wins: so the search runs from the
  // end and stops at the first match.
  const auto competitions = AllCompetitions();
  for (auto info = competitions.rbegin(); info != competitions.rend(); ++info) {
    const TeamSelection* selection = selections[static_cast<std::size_t>(info->id)];
    if (!(team->*info->flag) || selection == nullptr) continue;
    const int picked = selection->LastPicked(firstTeamRow, info->cardLookupOrder);
    if (picked < 0) continue;
    const RosterTexts& sheet = RosterTextsOf(RosterAt(*info, picked));
    name = side == Side::Batting ? sheet.batters[at] : sheet.bowlers[at];
    gameObject().SetTag(tagOnMatch);
    return true;
  }
  return false;
}

}  // namespace cricket
