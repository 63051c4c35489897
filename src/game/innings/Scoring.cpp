#include "innings/Scoring.h"

#include "core/Tags.h"
#include "setup/TeamSelection.h"

namespace cricket {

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
  if (simNum == rules().simulateRun) {
    isSimulating = false;
    simNum = 0;
  }
}

void Scoring::InningsRefresh(bool drawTarget) {
  if (RefreshDue()) {
    RunsRefresh();
    ChooseBowler();
    EndInnings();
    DrawScoreline();
    Refreshed();
  }
  if (drawTarget) DrawTarget(secondInnings);
}

void Scoring::Simulate() {
  if (isT20) isSimulating = true;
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
