#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "headless/QuickMatch.h"
#include "headless/StatsTally.h"

namespace headless {

// What a stats run found, ready to print.
struct StatsReport {
  QuickMatch fixture;  // the competition, the teams and the run's seed
  std::uint64_t matchesAsked = 0;
  bool stoppedEarly = false;
  Tally tally;
  std::uint64_t first = 0;  // the run's first match played, from 0
};

// One bar of the histogram of first-innings totals: the matches with a total in [from, to].
struct HistogramBar {
  int from = 0;
  int to = 0;
  std::uint64_t matches = 0;
};
// At most sixteen bars of a round width covering the lowest to the highest total.
std::vector<HistogramBar> Histogram(const Distribution& totals);

// The report as text for the terminal, histogram included.
void WriteText(const StatsReport& report, std::ostream& out);
// The same as one JSON document.
void WriteJson(const StatsReport& report, std::ostream& out);

}  // namespace headless
