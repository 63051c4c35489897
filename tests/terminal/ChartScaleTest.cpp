#include <gtest/gtest.h>

#include "terminal/ChartScale.h"

namespace {

using terminal::ChartScale;

struct ScaleCase {
  int most, cells, maxCellsPerValue;
  ChartScale scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.most << " in " << c.cells << " cells";
}

class ChartScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ChartScaleTest, IsTheFinestRoundScaleThatHoldsEveryValue) {
  const ScaleCase& c = GetParam();
  const ChartScale scale = terminal::ScaleFor(c.most, c.cells, c.maxCellsPerValue);
  EXPECT_EQ(scale, c.scale);
  if (c.most > 0 && c.cells > 0) {
    EXPECT_GE(static_cast<long long>(scale.valuesPerCell) * c.cells, c.most);
    EXPECT_LE(scale.cellsPerValue * c.most, std::max(c.cells, c.most));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ChartScaleTest,
    testing::Values(
        // The overs of a T20 innings across a chart: three columns an over at most.
        ScaleCase{20, 70, 3, {1, 3}}, ScaleCase{20, 50, 3, {1, 2}}, ScaleCase{20, 20, 3, {1, 1}},
        // An ODI's fifty overs fit a column each; a long Test innings takes several a column.
        ScaleCase{50, 70, 3, {1, 1}}, ScaleCase{140, 70, 3, {2, 1}}, ScaleCase{141, 70, 3, {5, 1}},
        ScaleCase{400, 70, 3, {10, 1}},
        // Runs up the side: a round number of runs a row.
        ScaleCase{8, 8, 1, {1, 1}}, ScaleCase{9, 8, 1, {2, 1}}, ScaleCase{36, 8, 1, {5, 1}},
        ScaleCase{41, 8, 1, {10, 1}}, ScaleCase{161, 8, 1, {25, 1}}, ScaleCase{188, 8, 1, {25, 1}},
        ScaleCase{201, 8, 1, {50, 1}}, ScaleCase{401, 8, 1, {100, 1}},
        ScaleCase{1999, 9, 1, {250, 1}}, ScaleCase{2251, 9, 1, {500, 1}},
        // Nothing to show, or nowhere to show it.
        ScaleCase{0, 8, 1, {1, 1}}, ScaleCase{-3, 8, 3, {1, 1}}, ScaleCase{50, 0, 1, {1, 1}}));

}  // namespace
