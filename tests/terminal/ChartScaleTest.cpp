#include <gtest/gtest.h>

#include "terminal/ChartScale.h"

namespace {

using terminal::ChartScale;

struct ScaleCase {
  int most, cells, maxCellsPerValue;
  ChartScale scale;
  int axisCells;  // the cells the axis takes to reach the most
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.most << " in " << c.cells << " cells";
}

class ChartScaleTest : public testing::TestWithParam<ScaleCase> {};

// The scale holds every value, and the axis on it ends within one cell's values of the most:
// never out at the edge of the room it was given.
TEST_P(ChartScaleTest, IsTheFinestScaleThatHoldsEveryValueAndEndsJustPastTheMost) {
  const ScaleCase& c = GetParam();
  const ChartScale scale = terminal::ScaleFor(c.most, c.cells, c.maxCellsPerValue);
  EXPECT_EQ(scale, c.scale);
  const int cells = terminal::CellsFor(c.most, scale);
  EXPECT_EQ(cells, c.axisCells);
  if (c.most > 0 && c.cells > 0) {
    EXPECT_LE(cells, c.cells);
    const long long reach = static_cast<long long>(cells) / scale.cellsPerValue *
                            scale.valuesPerCell;  // the value at the end of the axis
    EXPECT_GE(reach, c.most);
    EXPECT_LT(reach, c.most + scale.valuesPerCell);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ChartScaleTest,
    testing::Values(
        // The overs of a T20 innings across a chart: three columns an over at most.
        ScaleCase{20, 70, 3, {1, 3}, 60}, ScaleCase{20, 50, 3, {1, 2}, 40},
        ScaleCase{20, 20, 3, {1, 1}, 20},
        // An ODI's fifty overs take fifty columns of seventy-five, not the whole width.
        ScaleCase{50, 75, 3, {1, 1}, 50}, ScaleCase{50, 70, 3, {1, 1}, 50},
        // A Test's 150-over innings two overs a column; a longer one three.
        ScaleCase{150, 75, 3, {2, 1}, 75}, ScaleCase{141, 70, 3, {3, 1}, 47},
        ScaleCase{400, 70, 3, {6, 1}, 67},
        // Runs up the side: the Manhattan's biggest over of 17 in eight rows reaches 18.
        ScaleCase{17, 8, 1, {3, 1}, 6}, ScaleCase{8, 8, 1, {1, 1}, 8},
        ScaleCase{9, 8, 1, {2, 1}, 5}, ScaleCase{36, 8, 1, {5, 1}, 8},
        ScaleCase{41, 8, 1, {6, 1}, 7}, ScaleCase{188, 8, 1, {24, 1}, 8},
        ScaleCase{201, 8, 1, {26, 1}, 8}, ScaleCase{2251, 9, 1, {251, 1}, 9},
        // Nothing to show, or nowhere to show it.
        ScaleCase{0, 8, 1, {1, 1}, 0}, ScaleCase{-3, 8, 3, {1, 1}, 0},
        ScaleCase{50, 0, 1, {1, 1}, 50}));

}  // namespace
