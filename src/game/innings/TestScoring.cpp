#include "innings/TestScoring.h"

#include <vector>

#include "cards/Bowler.h"
#include "core/Tags.h"
#include "result/Winning.h"
#include "setup/TeamSelection.h"

namespace cricket {

void TestScoring::Start() {
  ResetInnings();
  maxOver = 0;
  isTest = UmpireCarries<TestTeamSelect>();
  if (inningsNumber == 3) thirdInnings = true;
}

int* TestScoring::CurrentInningsTotal() {
  switch (inningsNumber) {
    case 1:
      return &inningsOneRuns;
    case 2:
      return &inningsTwoRuns;
    case 3:
      return &inningsThreeRuns;
    case 4:
      return &inningsFourRuns;
    default:
      return nullptr;
  }
}

void TestScoring::InningsRefresh(bool drawLead) {
  if (RefreshDue()) {
    RunsRefresh();
    ChooseBowler();
    EndInnings();
    if (int* total = CurrentInningsTotal()) *total = totalRuns;
    DrawScoreline();
    Refreshed();
  }
  if (!drawLead) return;
  const bool showLead = secondInnings || thirdInnings;
  // The lead is worked out from this frame's total before it is shown, for the target line
  // alone: a board without one judges on totals the winner object works out when asked.
  if (Winning* winning = FindWinning(); showLead && targetText != nullptr && winning != nullptr) {
    winning->TargetText();
  }
  DrawTarget(showLead);
}

void TestScoring::Update() {
  // Another controller runs this match, for the whole scene.
  if (!isTest) {
    Sleep();
    return;
  }
  if (wickets == kWicketsPerInnings) isSimulating = false;
  // A simulated ball is followed by a second refresh, which works out and draws the lead;
  // nothing reads it in between (the ball is judged on totals of its own).
  InningsRefresh(/*drawLead=*/!isSimulating);
  if (isSimulating) {
    DiceRoll();
    if (wickets == kWicketsPerInnings) isSimulating = false;
    InningsRefresh(/*drawLead=*/true);
    ++simulationNumber;
  }
  if (simulationNumber == rules().simulateRun) {
    isSimulating = false;
    simulationNumber = 0;
  }
}

void TestScoring::DiceRoll() {
  if (!isTest || !ReadyToBowl()) return;
  Bowler* bowler = CurrentBowler();
  BowlBall();
  if (bowler != nullptr) bowler->BallBowled();
}

void TestScoring::Simulation() {
  if (isTest) isSimulating = true;
}

void TestScoring::NextInnings() {
  if (!isTest || !NextInningsOffered()) return;
  switch (inningsNumber) {
    case 1:
      platform().LoadScene(scene::kInningsTwo);
      break;
    case 2:
      platform().LoadScene(scene::kInningsThree);
      break;
    case 3:
      if (Winning* winning = FindWinning()) winning->fourthInnings = true;
      platform().LoadScene(scene::kInningsFour);
      break;
    default:
      break;
  }
}

void TestScoring::ChooseBowler() {
  if (!isTest) return;
  if (startBowler) {
    ChooseFirstBowler();
    return;
  }
  if (ballsLeft != 0) return;
  auto& p = platform();
  const int pick = PickForNextOver();
  platform::GameObject* finished = p.FindWithTag(tagid::kCurrentBowler);
  if (finished != nullptr) {
    if (Bowler* card = finished->GetComponent<Bowler>()) card->OverBowled();
  }
  ++oversBowled;
  // The bowler who has just finished still holds the ball while the next is drawn, so he
  // can never bowl two overs running. Draw until someone else answers. Nobody changes tags
  // until a draw answers, so the other cards are read once.
  std::vector<BowlerCandidate>& others = BowlerCandidates();
  others.clear();
  p.ForEachWithTag(tagid::kBowler, [&](platform::GameObject& object) {
    if (const Bowler* card = object.GetComponent<Bowler>()) others.push_back({&object, card});
  });
  const bool anyOther = p.FindWithTag(tagid::kBowler) != nullptr;
  for (;;) {
    chooseBowler = p.random().Range(1, 7);
    for (const BowlerCandidate& other : others) {
      if (other.card->position() == chooseBowler) {
        other.object->SetTag(tagid::kCurrentBowler);
        foundBowler = true;
      }
    }
    if (foundBowler || !anyOther) break;
    ++maxOver;
  }
  ChangeEnds();
  if (finished != nullptr) finished->SetTag(tagid::kBowler);
  GiveOverTo(pick);
  ballsLeft = kBallsPerOver;
  maxOver = 0;
  // Bowl is shown once the new bowler has the ball; nothing reads it while he is chosen.
  if (bowlButton != nullptr) bowlButton->SetActive(true);
  foundBowler = false;
}

void TestScoring::EndInnings() {
  if (wickets != kWicketsPerInnings) return;
  // After the fourth innings there is no scene left to go to.
  CloseInnings(/*showNextInnings=*/inningsNumber != 4);
  if (inningsNumber == 4) {
    if (Winning* winning = FindWinning()) winning->TargetText();
  }
}

void TestScoring::WriteFields(platform::FieldWriter& out) const {
  out.Int("teamOneRuns", teamOneRuns);
  out.Int("totalRuns", totalRuns);
  out.Bool("secondInnings", secondInnings);
  out.Int("hitRoll", hitRoll);
  out.Int("runRoll", runRoll);
  out.Int("singleRoll", singleRoll);
  out.Int("fourRoll", fourRoll);
  out.Int("wicketRoll", wicketRoll);
  out.Int("inningsOneRuns", inningsOneRuns);
  out.Int("inningsTwoRuns", inningsTwoRuns);
  out.Int("inningsThreeRuns", inningsThreeRuns);
  out.Int("inningsFourRuns", inningsFourRuns);
  out.Int("wickets", wickets);
  out.Int("ballsLeft", ballsLeft);
  out.Int("oversBowled", oversBowled);
  out.Int("chooseBowler", chooseBowler);
  out.Int("maxOver", maxOver);
  out.Bool("foundBowler", foundBowler);
  out.Bool("startBowler", startBowler);
  out.Bool("isTest", isTest);
  out.Int("inningsNumber", inningsNumber);
  out.Int("simulationNumber", simulationNumber);
  out.Bool("isSimulating", isSimulating);
  out.Bool("thirdInnings", thirdInnings);
}

}  // namespace cricket
