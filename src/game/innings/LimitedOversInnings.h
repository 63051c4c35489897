#pragma once

#include "innings/InningsController.h"

namespace cricket {

// What the T20 and one-day controllers share: an over limit, a quota of overs per bowler,
// the first-innings total handed to the chase, the count of a simulate run and the ball.
class LimitedOversInnings : public InningsController {
 public:
  int targetRuns = 0;  // equal to the team score after every refresh
  int simNum = 0;      // balls played so far in the simulate run

  // Bowls one ball.
  void DiceRoll();
  // Loads the chasing innings.
  void NextInnings();
  void RunsRefresh() override;
  // The opening bowler, or the next over's bowler under the over quota.
  void ChooseBowler();
  // Ends the innings at ten wickets or when the overs are used up.
  void EndInnings();

 protected:
  explicit LimitedOversInnings(const FormatRules& rules) : InningsController(rules) {}
};

}  // namespace cricket
