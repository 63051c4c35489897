#include "innings/LimitedOversInnings.h"

namespace cricket {

void LimitedOversInnings::NextInnings() {
  if (InCharge()) platform().LoadScene(scene::kInningsTwo);
}

void LimitedOversInnings::RunsRefresh() {
  InningsController::RunsRefresh();
  targetRuns = totalRuns;
}

void LimitedOversInnings::ChooseBowler() {
  if (!InCharge()) return;
  if (startBowler) {
    ChooseFirstBowler();
  } else if (ballsLeft == 0) {
    ChangeOverWithQuota(overQuota_);
  }
}

void LimitedOversInnings::EndInnings() {
  if (InningsOver()) CloseInnings(/*showNextInnings=*/!secondInnings);
}

}  // namespace cricket
