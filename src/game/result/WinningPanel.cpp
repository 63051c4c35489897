#include "result/WinningPanel.h"

namespace cricket {

namespace {
constexpr std::size_t kLongestResult = 32;
}  // namespace

void WinningPanel::Start() {
  // Room for the longest result ("Super Kings Wins") now, not in the frame that decides it.
  winningString.reserve(kLongestResult);
  if (winningText != nullptr) {
    winningText->Reserve(kLongestResult);
    winningText->SetActive(false);
  }
}

void WinningPanel::Winner() {
  if (winningText != nullptr) winningText->SetText(winningString);
  if (bowlButton != nullptr) bowlButton->SetActive(false);
  if (simulateButton != nullptr) simulateButton->SetActive(false);
  if (winningText != nullptr) winningText->SetActive(true);
}

}  // namespace cricket
