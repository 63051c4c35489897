/*
 * When its scene starts, the opener finds the match's scorebook, begins the match there if no
 * innings is recorded yet, then opens its own innings under the names read from the cards. Without
 * a scorebook it does nothing. The cards must have started first, since their names are read just
 * once, here.
 */
#include "cards/ScorebookOpener.h"

#include "cards/Batter.h"
#include "cards/Bowler.h"
#include "core/Captaincy.h"
#include "core/Tags.h"
#include "core/Teams.h"
#include "platform/Platform.h"
#include "result/Scorebook.h"
#include "setup/TeamSelection.h"

namespace cricket {

namespace {
// Reads the competition and the two picks off the umpire object into a fresh scorebook.
void BeginMatch(const platform::Platform& p, Scorebook& book) {
  const platform::GameObject* umpire = p.FindWithTag(tagid::kUmpire);
  if (umpire == nullptr) return;
  const Teams* teams = umpire->GetComponent<Teams>();
  const CompetitionInfo* info = teams != nullptr ? CompetitionOf(*teams) : nullptr;
  const TeamSelection* selection = FindTeamSelection(*umpire);
  if (info == nullptr || selection == nullptr) return;
  // A side with no pick stays 0, and the highest slot wins if several answer: with 0 and 1 both
  // picked, 1 is kept.
  int first = 0, second = 0;
  for (int k = 0; k < kTeamsPerCompetition; ++k) {
    if (selection->FirstTeam(k)) first = k;
    if (selection->SecondTeam(k)) second = k;
  }
  book.BeginMatch(info->id, first, second);
}
}  // namespace

void ScorebookOpener::Start() {
  Scorebook* book = FindScorebookToWrite(platform());
  if (book == nullptr) return;
  // Tested before BeginInnings below, so that later innings keep the match and the captains'
  // intents and plans, which NewMatch sets back to Normal.
  if (book->innings().empty()) {
    BeginMatch(platform(), *book);
    if (captaincy != nullptr) captaincy->NewMatch();
  }
  // A missing card leaves its name empty without shifting the rest: batters[3] still fills entry
  // 3, batting position 4.
  std::array<std::string_view, 11> batterNames;
  std::array<std::string_view, 6> bowlerNames;
  for (std::size_t i = 0; i < batters.size(); ++i) {
    if (batters[i] != nullptr) batterNames[i] = batters[i]->name();
  }
  for (std::size_t i = 0; i < bowlers.size(); ++i) {
    if (bowlers[i] != nullptr) bowlerNames[i] = bowlers[i]->name();
  }
  book->BeginInnings(inningsNumber, battingSide, batterNames, bowlerNames);
}

void ScorebookOpener::WriteFields(platform::FieldWriter& out) const {
  out.Int("inningsNumber", inningsNumber);
  out.Int("battingSide", battingSide);
}

}  // namespace cricket
