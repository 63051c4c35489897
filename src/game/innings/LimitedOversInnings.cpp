#include "innings/LimitedOversInnings.h"

#include "result/Winning.h"

namespace cricket {

void LimitedOversInnings::DiceRoll() {
  if (!InCharge() || !ReadyToBowl()) return;
  BowlBall();
}

void LimitedOversInnings::NextInnings() {
  if (!InCharge() || !NextInningsOffered()) return;
  // The winner object copies the scoreline drawn a frame before the innings ended; a press in
  // that very frame would leave the chase a target one ball short, so it takes the final one.
  Winning* winning = FindWinning();
  if (winning != nullptr && figuresText != nullptr &&
      winning->targetString != figuresText->text()) {
    winning->TargetText();
  }
  platform().LoadScene(scene::kInningsTwo);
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
    ChangeOverWithQuota();
  }
}

void LimitedOversInnings::EndInnings() {
  if (InningsOver()) CloseInnings(/*showNextInnings=*/!secondInnings);
}

}  // namespace cricket
