#pragma once

#include "innings/InningsController.h"

namespace cricket {

// The T20 innings: 20 overs of six balls at most, ended early by the tenth wicket. In charge
// when the umpire object carries a BBL or IPL selection.
class Scoring : public InningsController {
 public:
  int targetRuns = 0;  // equal to the team score after every refresh
  bool isT20 = false;
  int simNum = 0;  // balls played so far in the simulate run
  platform::Button* simButton = nullptr;

  Scoring() : InningsController(20) {}

  void Start() override;
  void Update() override;
  // Bowls one ball.
  void DiceRoll();
  // Starts a simulate run of six balls, one a frame.
  void Simulate();
  // Loads the chasing innings.
  void NextInnings();
  void RunsRefresh() override;
  // The opening bowler, or the next over's bowler under the four-over quota.
  void ChooseBowler();
  // Ends the innings at ten wickets or twenty overs.
  void EndInnings();

  bool InCharge() const override { return isT20; }
  std::string_view ClassName() const override { return "Scoring"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  platform::Button* SimulateButton() const override { return simButton; }
  void InningsRefresh();
};

}  // namespace cricket
