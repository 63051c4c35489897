#pragma once

#include <span>
#include <vector>

#include "session/Choices.h"

// The runs an innings still scores, worked out exactly from the dice's faces: the chance of
// every number of runs from any state of an innings played to its end with one pair of
// choices. Each table is worked out the first time it is asked for, once per format and pair
// of choices, and then only read, so any thread may ask (the first caller of a table works it
// out while the others wait for it).
namespace session {

// The chance of each number of runs from `first` on; none outside. Chances below one in
// 10^18 are left out, so a total the dice cannot reach has none at all.
struct RunsChances {
  int first = 0;
  std::span<const float> chances;

  double Of(int runs) const;
  // The chance of fewer than `runs`, and of `runs` or more.
  double Below(int runs) const;
  double AtLeast(int runs) const;
};

// The runs a limited-overs innings of `format` (T20 or ODI) scores from a state with
// `ballsLeft` (0 to the format's overs in balls) and `wicketsInHand` (0 to 10) to its end:
// the overs bowled or the wickets down. A chase scores the same runs up to its target, so
// this is also its chance of reaching any score.
RunsChances LimitedOversRunsLeft(Format format, Intent intent, Plan plan, int ballsLeft,
                                 int wicketsInHand);
// The most balls the tables of `format` cover: its whole innings.
int TabledBalls(Format format);

// The runs a Test innings scores from a state with `wicketsInHand` (0 to 10) to all out: a
// Test has no overs to run out, so only the wickets end it and a dot ball changes nothing.
// Choices that differ only in their dots give the very same row.
RunsChances TestRunsLeft(Intent intent, Plan plan, int wicketsInHand);

// How much the first side's aggregate passes the second's by over whole innings to come: the
// chance of each lead (negative when the second side is ahead), with the chances of a lead
// below or above any number at once.
class LeadChances {
 public:
  LeadChances(int first, std::span<const double> chances);
  // The runs of `runs` as a lead.
  explicit LeadChances(const RunsChances& runs);
  double Of(int lead) const;
  double Below(int lead) const;
  double Above(int lead) const;

 private:
  int first_ = 0;
  std::vector<double> below_;  // below_[k]: the chance of a lead under first_ + k
};

// What the Test innings after innings `innings` (1 to 4) add to the first side's lead, each
// played from nothing to all out with Normal and Normal: nothing after the fourth.
const LeadChances& TestInningsToCome(int innings);

// Works out the table of one pair of choices afresh and lets it go (in a Test with what the
// innings to come add, as if from that pair): what the first advice that needs it costs, for
// the benchmarks. The number of chances it held.
std::size_t TabulateAfresh(Format format, Intent intent, Plan plan);

}  // namespace session
