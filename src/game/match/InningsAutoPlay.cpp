#include "match/InningsAutoPlay.h"

#include "innings/InningsController.h"
#include "innings/ODIScoring.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"
#include "match/Tags.h"
#include "platform/Platform.h"

namespace cricket {

namespace {

// The scorer carries a controller of each format (the scoreboard's scene adds them), one of
// them in charge. They are found by their kinds, not by a cast: the browser module is built
// without run-time type information, to be small.
template <class... Controllers>
const InningsController* InChargeOf(const platform::GameObject& scorer) {
  const InningsController* found = nullptr;
  const auto inCharge = [](const InningsController* c) { return c && c->InCharge() ? c : nullptr; };
  ((found = found != nullptr ? found : inCharge(scorer.GetComponent<Controllers>())), ...);
  return found;
}

}  // namespace

const InningsController* ControllerInCharge(const platform::Platform& platform) {
  const platform::GameObject* scorer = platform.FindWithTag(tagid::kScorer);
  if (scorer == nullptr) return nullptr;
  return InChargeOf<Scoring, ODIScoring, TestScoring>(*scorer);
}

platform::Button* InningsAutoPlay::ShownSimulate() const {
  const InningsController* controller = ControllerInCharge(platform_);
  if (controller == nullptr) return nullptr;
  platform::Button* simulate = controller->SimulateButton();
  return simulate != nullptr && simulate->activeInHierarchy() ? simulate : nullptr;
}

bool InningsAutoPlay::Simulating() const {
  const InningsController* controller = ControllerInCharge(platform_);
  return controller != nullptr && controller->isSimulating;
}

bool InningsAutoPlay::Start() {
  platform::Button* simulate = ShownSimulate();
  running_ = simulate != nullptr;
  if (!running_) return false;
  scene_ = platform_.sceneName();
  if (!Simulating()) platform_.Press(*simulate);
  return true;
}

void InningsAutoPlay::AfterFrame() {
  if (!running_) return;
  // The innings ends and a result is decided by hiding the simulate button.
  platform::Button* simulate = ShownSimulate();
  if (platform_.sceneName() != scene_ || simulate == nullptr) {
    running_ = false;
    return;
  }
  if (!Simulating()) platform_.Press(*simulate);
}

}  // namespace cricket
