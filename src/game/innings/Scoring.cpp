#include "innings/Scoring.h"

#include "match/Tags.h"
#include "setup/TeamSelection.h"

namespace cricket {

namespace {
constexpr int kSimulateRun = 6;

// Heads or tails for a scoring shot, then a six-sided die: a 5 is a wicket.
constexpr std::array<Die<Scoring>, 2> kT20Dice{{
    {&Scoring::hitRoll, 1, 3, {kDot, kNext}},
    {&Scoring::runRoll, 1, 7, {kOne, kTwo, kThree, kFour, kWicket, kSix}},
}};
}  // namespace

void Scoring::Start() {
  ResetInnings();
  isT20 = UmpireCarries<BBLTeamSelect>() || UmpireCarries<IPLTeamSelect>();
}

void Scoring::Update() {
  // Another controller runs this match, for the whole scene.
  if (!isT20) {
    Sleep();
    return;
  }
  // A simulated ball is followed by a second refresh, which draws the target; nothing reads
  // it in between.
  InningsRefresh(/*drawTarget=*/!isSimulating);
  if (isSimulating) {
    DiceRoll();
    InningsRefresh(/*drawTarget=*/true);
    ++simNum;
  }
  if (simNum == kSimulateRun) {
    isSimulating = false;
    simNum = 0;
  }
}

void Scoring::InningsRefresh(bool drawTarget) {
  RunsRefresh();
  ChooseBowler();
  EndInnings();
  DrawScoreline();
  if (drawTarget) DrawTarget(secondInnings);
}

void Scoring::DiceRoll() {
  if (!isT20 || !ReadyToBowl()) return;
  BowlBall(*this, kT20Dice, /*logFirstDie=*/true);
}

void Scoring::Simulate() {
  if (isT20) isSimulating = true;
}

const Ball& Scoring::RollLooseBall(platform::RandomSource& random) {
  return RollLooseDice(kT20Dice, random);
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
