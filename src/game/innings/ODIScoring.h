#pragma once

#include "innings/LimitedOversInnings.h"

namespace cricket {

// The one-day innings: 50 overs at most, ten per bowler, four-stage dice and twelve-ball
// simulate runs. In charge when the umpire object carries an ODI selection.
class ODIScoring final : public LimitedOversInnings {
 public:
  int singleRoll = 0;
  int wicketRoll = 0;
  bool isODI = false;
  platform::Button* simulateButton = nullptr;

  ODIScoring() : LimitedOversInnings(kODIRules) {
    KeepDiceIn({&hitRoll, &singleRoll, &runRoll, &wicketRoll});
  }

  void Start() override;
  void Update() override;
  // Starts a simulate run of twelve balls, one a frame.
  void Simulation();

  bool InCharge() const override { return isODI; }
  std::string_view ClassName() const override { return "ODIScoring"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  platform::Button* SimulateButton() const override { return simulateButton; }
  void RefreshCounts();
};

}  // namespace cricket
