/*
 * Keeps the two scoreboard labels showing the sides' display names. Start finds the match's Teams
 * on the umpire's object, with the selection of each flagged competition, and Update then rewrites
 * both labels from them every frame.
 */
#include "setup/TeamName.h"

#include "cards/PlayerCard.h"
#include "match/Tags.h"
#include "match/Teams.h"
#include "platform/Platform.h"
#include "setup/TeamSelection.h"

namespace cricket {

void TeamName::Start() {
  const platform::GameObject* umpire = platform().FindWithTag(tagid::kUmpire);
  team = umpire != nullptr ? umpire->GetComponent<Teams>() : nullptr;
  if (team != nullptr) {
    if (team->bbl) teamBBL = umpire->GetComponent<BBLTeamSelect>();
    if (team->ipl) teamIPL = umpire->GetComponent<IPLTeamSelect>();
    if (team->test) teamTest = umpire->GetComponent<TestTeamSelect>();
  }
  // Read here and not refreshed by Update.
  secondInnings = SecondInningsOnScorer(platform());
}

void TeamName::Update() {
  BattingName();
  BowlingName();
}

// The first team bats in the first innings (and the third); the second team otherwise.
void TeamName::BattingName() { WriteSide(battingTeamText, !secondInnings); }
void TeamName::BowlingName() { WriteSide(bowlingTeamText, secondInnings); }

void TeamName::WriteSide(platform::Label* label, bool firstTeam) {
  if (team == nullptr || label == nullptr) return;
  // The flags are read afresh on each call, but a flag raised after Start still has a null
  // selection and is skipped.
  const std::array<std::pair<bool, const TeamSelection*>, 3> blocks{{
      {team->bbl, teamBBL},
      {team->ipl, teamIPL},
      {team->test, teamTest},
  }};
  for (const auto& [flagged, selection] : blocks) {
    if (!flagged || selection == nullptr) continue;
    const CompetitionInfo& info = selection->competition();
    for (int k = 0; k < kTeamsPerCompetition; ++k) {
      const bool picked = firstTeam ? selection->FirstTeam(k) : selection->SecondTeam(k);
      // With no team picked the label keeps its text; with several, the last one written stays.
      if (picked) label->SetText(info.displayNames[static_cast<std::size_t>(k)]);
    }
  }
}

}  // namespace cricket
