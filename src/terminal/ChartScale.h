#pragma once

namespace terminal {

// How values map onto the cells of a chart axis: either several cells a value, where there
// is room, or a whole number of values a cell.
struct ChartScale {
  int valuesPerCell = 1;
  int cellsPerValue = 1;  // more than 1 only when valuesPerCell is 1
  friend bool operator==(const ChartScale&, const ChartScale&) = default;
};

// The finest scale on which `cells` cells hold every value up to `most`, with at most
// `maxCellsPerValue` cells a value: the fewest whole values a cell, so that the axis ends
// just past `most`. Nothing to show, or no cells, gives one value a cell.
ChartScale ScaleFor(int most, int cells, int maxCellsPerValue = 1);

// The cells an axis on the scale takes to reach `most`: the axis ends there, not at the edge
// of the room it was given. None when there is nothing to show.
int CellsFor(int most, ChartScale scale);

}  // namespace terminal
