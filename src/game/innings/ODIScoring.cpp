/*
 * Runs a one-day innings frame by frame. Start settles whether this controller is in charge; if
 * not, Update puts it to sleep. Otherwise Update refreshes stale counts and, in a simulate run,
 * bowls a ball and refreshes again in the same frame.
 */
#include "innings/ODIScoring.h"

#include "core/Tags.h"
#include "setup/TeamSelection.h"

namespace cricket {

void ODIScoring::Start() {
  ResetInnings();
  // The simulate button is offered at the start of every scoreboard, whatever the match.
  const bool anySelection = UmpireCarries<BBLTeamSelect>() || UmpireCarries<IPLTeamSelect>() ||
                            UmpireCarries<TestTeamSelect>() || UmpireCarries<ODITeamSelect>();
  if (anySelection && simulateButton != nullptr) simulateButton->SetActive(true);
  isODI = UmpireCarries<ODITeamSelect>();
}

void ODIScoring::RefreshCounts() {
  RunsRefresh();
  ChooseBowler();
  EndInnings();
}

void ODIScoring::Update() {
  // Another controller runs this match, for the whole scene.
  if (!isODI) {
    Sleep();
    return;
  }
  if (InningsOver()) isSimulating = false;
  const bool refresh = RefreshDue();
  if (refresh) RefreshCounts();
  // Tested before the ball: the twelfth ball leaves simNum at 12, and the next frame ends the run
  // without a thirteenth.
  if (simNum >= rules().simulateRun) {
    isSimulating = false;
    simNum = 0;
  }
  if (refresh) {
    DrawScoreline();
    Refreshed();
  }
  DrawTarget(secondInnings);
  if (isSimulating && !InningsOver()) {
    DiceRoll();
    if (RefreshDue()) {
      RefreshCounts();
      DrawScoreline();
      Refreshed();
    }
    // Counts the frame even when DiceRoll bowled nothing, so a held-up ball still uses up the run.
    ++simNum;
  }
}

// Leaves simNum alone, so a second press during a run does not lengthen it.
void ODIScoring::Simulation() {
  if (isODI) isSimulating = true;
}

void ODIScoring::WriteFields(platform::FieldWriter& out) const {
  out.Int("teamOneRuns", teamOneRuns);
  out.Int("totalRuns", totalRuns);
  out.Int("targetRuns", targetRuns);
  out.Bool("secondInnings", secondInnings);
  out.Int("hitRoll", hitRoll);
  out.Int("runRoll", runRoll);
  out.Int("singleRoll", singleRoll);
  out.Int("wicketRoll", wicketRoll);
  out.Int("wickets", wickets);
  out.Int("ballsLeft", ballsLeft);
  out.Int("oversBowled", oversBowled);
  out.Int("chooseBowler", chooseBowler);
  out.Bool("foundBowler", foundBowler);
  out.Bool("startBowler", startBowler);
  out.Bool("isODI", isODI);
  out.Bool("isSimulating", isSimulating);
  out.Int("simNum", simNum);
}

}  // namespace cricket
