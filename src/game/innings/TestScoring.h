#pragma once

#include "innings/InningsController.h"

namespace cricket {

// A Test match innings: no over limit, ended only by the tenth wicket; five-stage dice, a new
// bowler every over (never the same one twice running) and thirty-ball simulate runs. In
// charge when the umpire object carries a Test selection.
class TestScoring final : public InningsController {
 public:
  platform::Button* simulateButton = nullptr;
  int singleRoll = 0;
  int fourRoll = 0;
  int wicketRoll = 0;
  // Innings totals by innings number; only the current innings' field is written.
  int inningsOneRuns = 0;
  int inningsTwoRuns = 0;
  int inningsThreeRuns = 0;
  int inningsFourRuns = 0;
  int maxOver = 0;  // failed bowler draws in the over change under way
  bool isTest = false;
  int inningsNumber = 0;  // 1 to 4, set by the scene
  int simulationNumber = 0;
  bool thirdInnings = false;  // the first team bats again and the lead is shown

  TestScoring() : InningsController(kTestRules) {
    KeepDiceIn({&hitRoll, &singleRoll, &fourRoll, &runRoll, &wicketRoll});
  }

  void Start() override;
  void Update() override;
  void DiceRoll();
  // Starts a simulate run of thirty balls, one a frame.
  void Simulation();
  // Loads the next innings of the match.
  void NextInnings();
  // The opening bowler, or a new bowler for the next over.
  void ChooseBowler();
  // Ends the innings at the tenth wicket.
  void EndInnings();

  bool InCharge() const override { return isTest; }
  int InningsNumber() const override { return inningsNumber; }
  std::string_view ClassName() const override { return "TestScoring"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  platform::Button* SimulateButton() const override { return simulateButton; }
  // The counts, the bowler, the end of the innings and the scoreline; the lead too where
  // `drawLead`.
  void InningsRefresh(bool drawLead);
  int* CurrentInningsTotal();
};

}  // namespace cricket
