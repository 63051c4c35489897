#include "terminal/ChartScale.h"

#include <algorithm>

namespace terminal {

ChartScale ScaleFor(int most, int cells, int maxCellsPerValue) {
  if (most <= 0 || cells <= 0) return {};
  if (most <= cells) return {1, std::clamp(cells / most, 1, std::max(1, maxCellsPerValue))};
  // 1, 2, 2.5 and 5 in every decade, as graph paper is ruled (2.5 from 25 up, to stay whole).
  for (int decade = 1;; decade *= 10) {
    for (int step : {decade, 2 * decade, decade >= 10 ? 5 * decade / 2 : 0, 5 * decade}) {
      if (step > 0 && static_cast<long long>(step) * cells >= most) return {step, 1};
    }
  }
}

}  // namespace terminal
