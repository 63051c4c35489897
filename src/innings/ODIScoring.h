#pragma once

#include "innings/InningsController.h"

namespace cricket {

// The one-day innings: 50 overs at most, ten per bowler, four-stage dice and twelve-ball
// simulate runs. In charge when the umpire object carries an ODI selection.
class ODIScoring : public InningsController {
 public:
  int targetRuns = 0;  // equal to the team score after every refresh
  int singleRoll = 0;
  int wicketRoll = 0;
  bool isODI = false;
  int simNum = 0;
  platform::Button* simulateButton = nullptr;

  ODIScoring() : InningsController(50) {}

  void Start() override;
  void Update() override;
  void DiceRoll();
  // Starts a simulate run of twelve balls, one a frame.
  void Simulation();
  void NextInnings();
  void RunsRefresh() override;
  // The opening bowler, or the next over's bowler under the ten-over quota.
  void ChooseBowler();
  // Ends the innings at ten wickets or fifty overs.
  void EndInnings();

  bool InCharge() const override { return isODI; }
  std::string_view ClassName() const override { return "ODIScoring"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  platform::Button* SimulateButton() const override { return simulateButton; }
  void RefreshCounts();
};

}  // namespace cricket
