#include "setup/TeamName.h"

#include "core/InningsCounts.h"
#include "core/Tags.h"
#include "core/Teams.h"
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
  secondInnings = SecondInningsOnScorer(platform());
  firstTeamName_ = SideName(true);
  secondTeamName_ = SideName(false);
}

void TeamName::Update() {
  BattingName();
  BowlingName();
  // The sides are known when the scene starts and change only with the next scene.
  Sleep();
}

// The first team bats in the first innings (and the third); the second team otherwise.
void TeamName::BattingName() {
  Write(battingTeamText, secondInnings ? secondTeamName_ : firstTeamName_);
}
void TeamName::BowlingName() {
  Write(bowlingTeamText, secondInnings ? firstTeamName_ : secondTeamName_);
}

void TeamName::Write(platform::Label* label, const std::optional<std::string_view>& name) {
  if (label != nullptr && name) label->SetText(*name);
}

std::optional<std::string_view> TeamName::SideName(bool firstTeam) const {
  std::optional<std::string_view> name;
  if (team == nullptr) return name;
  const std::array<std::pair<bool, const TeamSelection*>, 3> blocks{{
      {team->bbl, teamBBL},
      {team->ipl, teamIPL},
      {team->test, teamTest},
  }};
  // Every picked team is written in turn, so the last one picked is the one shown.
  for (const auto& [flagged, selection] : blocks) {
    if (!flagged || selection == nullptr) continue;
    const CompetitionInfo& info = selection->competition();
    for (int k = 0; k < kTeamsPerCompetition; ++k) {
      const bool picked = firstTeam ? selection->FirstTeam(k) : selection->SecondTeam(k);
      if (picked) name = info.displayNames[static_cast<std::size_t>(k)];
    }
  }
  return name;
}

}  // namespace cricket
