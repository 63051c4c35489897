/*
 * Runs a T20 innings frame by frame. Update refreshes the totals, bowler, end of innings and
 * display, and during a simulate run also bowls a ball through DiceRoll and refreshes again. Start
 * must come first: it sets isT20 from the umpire's selection, and without that flag Update,
 * DiceRoll and the scene change do nothing.
 */
#include "innings/Scoring.h"

#include "match/Tags.h"
#include "setup/TeamSelection.h"

namespace cricket {

namespace {
constexpr int kOverQuota = 4;
// Counted in frames: one in which DiceRoll declines to bowl still uses up a step.
constexpr int kSimulateRun = 6;

// Heads or tails for a scoring shot, then a six-sided die: a 5 is a wicket.
constexpr std::array<Die<Scoring>, 2> kT20Dice{{
    {&Scoring::hitRoll, 1, 3, {kDot, kNext}},
    {&Scoring::runRoll,
     1,
     7,
     {RunsOff(1), RunsOff(2), RunsOff(3), RunsOff(4), kWicket, RunsOff(6)}},
}};
}  // namespace

void Scoring::Start() {
  ResetInnings();
  isT20 = UmpireCarries<BBLTeamSelect>() || UmpireCarries<IPLTeamSelect>();
}

void Scoring::Update() {
  if (!isT20) return;
  InningsRefresh();
  if (isSimulating) {
    DiceRoll();
    // Takes in the ball just bowled, so the same frame shows it and can end the innings on it.
    InningsRefresh();
    ++simNum;
  }
  if (simNum == kSimulateRun) {
    isSimulating = false;
    simNum = 0;
  }
}

void Scoring::InningsRefresh() {
  RunsRefresh();
  ChooseBowler();
  EndInnings();
  // Drawn after the steps above, so that the display shows what they changed.
  DrawScoreline();
  DrawTarget(secondInnings);
}

void Scoring::DiceRoll() {
  if (!isT20 || !ReadyToBowl()) return;
  BowlBall(*this, kT20Dice, /*logFirstDie=*/true);
}

void Scoring::Simulate() {
  if (isT20) isSimulating = true;
}

void Scoring::NextInnings() {
  if (isT20) platform().LoadScene(scene::kInningsTwo);
}

void Scoring::RunsRefresh() {
  // Must run first, as targetRuns copies the total it leaves.
  InningsController::RunsRefresh();
  targetRuns = totalRuns;
}

void Scoring::ChooseBowler() {
  if (!isT20) return;
  if (startBowler) {
    ChooseFirstBowler();
  } else if (ballsLeft == 0) {
    ChangeOverWithQuota(kOverQuota);
  }
}

void Scoring::EndInnings() {
  if (InningsOver()) CloseInnings(/*showNextInnings=*/!secondInnings, /*hideSimulateFirst=*/true);
}

void Scoring::WriteFields(platform::FieldWriter& out) const {
  out.Int("teamOneRuns", teamOneRuns);
  out.Int("totalRuns", totalRuns);
  out.Int("targetRuns", targetRuns);
  out.Bool("secondInnings", secondInnings);
  out.Int("hitRoll", hitRoll);
  out.Int("runRoll", runRoll);
  out.Int("wickets", wickets);
  out.Int("ballsLeft", ballsLeft);
  out.Int("oversBowled", oversBowled);
  out.Int("chooseBowler", chooseBowler);
  out.Bool("foundBowler", foundBowler);
  out.Bool("startBowler", startBowler);
  out.Bool("isT20", isT20);
  out.Bool("isSimulating", isSimulating);
  out.Int("simNum", simNum);
}

}  // namespace cricket
