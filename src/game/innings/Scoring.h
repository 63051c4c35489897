#pragma once

#include "innings/LimitedOversInnings.h"

namespace cricket {

// The T20 innings: 20 overs of six balls at most, ended early by the tenth wicket. In charge
// when the umpire object carries a BBL or IPL selection.
class Scoring final : public LimitedOversInnings {
 public:
  bool isT20 = false;
  platform::Button* simButton = nullptr;

  Scoring() : LimitedOversInnings(kT20Rules) { KeepDiceIn({&hitRoll, &runRoll}); }

  void Start() override;
  void Update() override;
  // Starts a simulate run of six balls, one a frame.
  void Simulate();

  bool InCharge() const override { return isT20; }
  std::string_view ClassName() const override { return "Scoring"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  platform::Button* SimulateButton() const override { return simButton; }
  // The counts, the bowler, the end of the innings and the scoreline; the target too where
  // `drawTarget`.
  void InningsRefresh(bool drawTarget);
};

}  // namespace cricket
