/*
 * Keeps pressing the scene's simulate button until that button is hidden or the scene changes.
 * Start remembers the scene and makes the first press; AfterFrame then presses again whenever the
 * controller in charge is idle.
 */
#include "match/InningsAutoPlay.h"

#include "core/InningsCounts.h"
#include "platform/Platform.h"

namespace cricket {

platform::Button* InningsAutoPlay::ShownSimulate() const {
  const InningsCounts* controller = InningsInCharge(platform_);
  if (controller == nullptr) return nullptr;
  platform::Button* simulate = controller->SimulateButton();
  return simulate != nullptr && simulate->activeInHierarchy() ? simulate : nullptr;
}

bool InningsAutoPlay::Simulating() const {
  const InningsCounts* controller = InningsInCharge(platform_);
  return controller != nullptr && controller->isSimulating;
}

bool InningsAutoPlay::Start() {
  platform::Button* simulate = ShownSimulate();
  running_ = simulate != nullptr;
  if (!running_) return false;
  scene_ = platform_.sceneName();
  // A run already under way is joined, not pressed again; AfterFrame presses once it ends.
  if (!Simulating()) platform_.Press(*simulate);
  return true;
}

void InningsAutoPlay::AfterFrame() {
  if (!running_) return;
  // The innings ends and a result is decided by hiding the simulate button.
  platform::Button* simulate = ShownSimulate();
  // The next scene can show a simulate button too, so the scene's name is compared as well.
  if (platform_.sceneName() != scene_ || simulate == nullptr) {
    running_ = false;
    return;
  }
  if (!Simulating()) platform_.Press(*simulate);
}

}  // namespace cricket
