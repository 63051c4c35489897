#include "terminal/ChartScale.h"

#include <algorithm>

namespace terminal {

ChartScale ScaleFor(int most, int cells, int maxCellsPerValue) {
  if (most <= 0 || cells <= 0) return {};
  if (most <= cells) return {1, std::clamp(cells / most, 1, std::max(1, maxCellsPerValue))};
  // 1, 2, 5 in every decade, as a scorer's graph paper is ruled.
  for (int decade = 1;; decade *= 10) {
    for (int step : {decade, 2 * decade, 5 * decade}) {
      if (static_cast<long long>(step) * cells >= most) return {step, 1};
    }
  }
}

}  // namespace terminal
