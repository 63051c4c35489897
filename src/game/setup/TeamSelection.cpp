#include "setup/TeamSelection.h"

#include <string>

#include "core/Tags.h"
#include "core/Teams.h"
#include "platform/Platform.h"

namespace cricket {

void TeamSelection::Start() {
  umpire = platform().FindWithTag(tagid::kUmpire);
  // Asked at once as well as on the first frame: a continue pressed before the first frame
  // must not lose the umpire object.
  if (umpire != nullptr) platform().KeepAlive(*umpire);
}

void TeamSelection::Update() {
  if (umpire != nullptr) platform().KeepAlive(*umpire);
  // Kept alive for good: there is nothing to ask again on later frames.
  Sleep();
}

void TeamSelection::OnContinue() {
  teamSelect->*competition().flag = true;
  for (int k = 0; k < kTeamsPerCompetition; ++k) {
    if (dropdown1->value() == k) SetFirstTeam(k);
    if (dropdown2->value() == k) SetSecondTeam(k);
  }
  platform().LoadScene(scene::kScoreboard);
}

void TeamSelection::WriteFields(platform::FieldWriter& out) const {
  const auto& names = competition().classNames;
  for (int k = 0; k < kTeamsPerCompetition; ++k) {
    out.Bool("is" + std::string(names[static_cast<std::size_t>(k)]), FirstTeam(k));
  }
  for (int k = 0; k < kTeamsPerCompetition; ++k) {
    out.Bool("is" + std::string(names[static_cast<std::size_t>(k)]) + "Two", SecondTeam(k));
  }
}

TeamSelection* FindTeamSelection(const platform::GameObject& umpire) {
  if (auto* s = umpire.GetComponent<BBLTeamSelect>()) return s;
  if (auto* s = umpire.GetComponent<IPLTeamSelect>()) return s;
  if (auto* s = umpire.GetComponent<TestTeamSelect>()) return s;
  if (auto* s = umpire.GetComponent<ODITeamSelect>()) return s;
  return nullptr;
}

}  // namespace cricket
