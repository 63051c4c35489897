/*
 * Judges the totals, testing for a passed target before asking whether the innings is over.
 */
#include "result/ResultRule.h"

namespace cricket {

Verdict JudgeTotals(const ResultTotals& totals) {
  if (!totals.finalInnings) return Verdict::None;
  if (totals.teamTwoRuns > totals.teamOneRuns) return Verdict::TeamTwo;
  if (!totals.inningsOver) return Verdict::None;
  return totals.teamOneRuns > totals.teamTwoRuns ? Verdict::TeamOne : Verdict::Tie;
}

}  // namespace cricket
