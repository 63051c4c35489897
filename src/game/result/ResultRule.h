#pragma once

namespace cricket {

// The outcome the rules give on a match's totals.
enum class Verdict { None, TeamOne, TeamTwo, Tie };

// What the result rule reads: the two sides' totals (a Test's aggregates) and where the match
// stands.
struct ResultTotals {
  int teamOneRuns = 0;
  int teamTwoRuns = 0;
  // The last innings of the match is in play: the chase, or a Test's fourth innings.
  bool finalInnings = false;
  // That innings is over: all out, or its overs bowled.
  bool inningsOver = false;
};

// The result rule of every competition: only the last innings can decide a match. The second
// side wins the moment it passes the first; once its innings is over short of that, the first
// side wins, and level totals are a tie.
// Inline, as a forecast asks it after every ball it plays on.
inline Verdict JudgeTotals(const ResultTotals& totals) {
  if (!totals.finalInnings) return Verdict::None;
  if (totals.teamTwoRuns > totals.teamOneRuns) return Verdict::TeamTwo;
  if (!totals.inningsOver) return Verdict::None;
  return totals.teamOneRuns > totals.teamTwoRuns ? Verdict::TeamOne : Verdict::Tie;
}

}  // namespace cricket
