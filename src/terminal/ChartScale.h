#pragma once

namespace terminal {

// How values map onto the cells of a chart axis: either several cells a value, where there
// is room, or a round number of values a cell.
struct ChartScale {
  int valuesPerCell = 1;  // 1, 2, 5, 10, 20, 25, 50, ...
  int cellsPerValue = 1;  // more than 1 only when valuesPerCell is 1
  friend bool operator==(const ChartScale&, const ChartScale&) = default;
};

// The finest scale on which `cells` cells hold every value up to `most`, with at most
// `maxCellsPerValue` cells a value. Nothing to show, or no cells, gives one value a cell.
ChartScale ScaleFor(int most, int cells, int maxCellsPerValue = 1);

}  // namespace terminal
