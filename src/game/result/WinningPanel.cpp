#include "result/WinningPanel.h"

namespace cricket {

void WinningPanel::Start() {
  if (winningText != nullptr) winningText->SetActive(false);
}

void WinningPanel::Winner() {
  if (winningText != nullptr) winningText->SetText(winningString);
  if (bowlButton != nullptr) bowlButton->SetActive(false);
  if (simulateButton != nullptr) simulateButton->SetActive(false);
  if (winningText != nullptr) winningText->SetActive(true);
}

}  // namespace cricket
