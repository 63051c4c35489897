/*
 * Fits chart axes to whole cells, rounding up so that the largest value has room.
 */
#include "terminal/ChartScale.h"

#include <algorithm>

namespace terminal {

ChartScale ScaleFor(int most, int cells, int maxCellsPerValue) {
  if (most <= 0 || cells <= 0) return {};
  if (most <= cells) return {1, std::clamp(cells / most, 1, std::max(1, maxCellsPerValue))};
  // For example, 50 values in 20 cells give 69 / 20 = 3 a cell.
  return {(most + cells - 1) / cells, 1};
}

int CellsFor(int most, ChartScale scale) {
  if (most <= 0) return 0;
  return (most + scale.valuesPerCell - 1) / scale.valuesPerCell * scale.cellsPerValue;
}

}  // namespace terminal
