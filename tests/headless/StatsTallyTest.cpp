/*
 * Checks the counting and summing behind the match statistics on small inputs whose answers can be
 * worked out by hand. Values gathered in a distribution give percentiles, a mean and histogram
 * bars, and tallies made separately are merged into one. Merging is tried in both directions,
 * because the result must not depend on which part comes first. Empty distributions and zero
 * trials are held to plain zero or empty answers.
 */
#include <utility>

#include <gtest/gtest.h>

#include "headless/StatsReport.h"
#include "headless/StatsTally.h"

namespace {

using headless::Distribution;

Distribution Of(std::initializer_list<int> values) {
  Distribution d;
  for (int v : values) d.Add(v);
  return d;
}

TEST(Distribution, PercentilesAreByNearestRankAndMergingChangesNothing) {
  const Distribution d = Of({7, 1, 3, 3, 10, 2, 8, 5, 4, 6});
  struct Case {
    double percent;
    int value;
  };
  // Sorted, the ten values are 1 2 3 3 4 5 6 7 8 10, so 50 percent takes the fifth, 4, while 51
  // rounds up to the sixth, 5. Zero percent still gives the lowest value.
  for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{50, 4}, Case{51, 5}, Case{90, 8},
                        Case{91, 10}, Case{100, 10}}) {
    EXPECT_EQ(d.Percentile(c.percent), c.value) << c.percent;
  }
  EXPECT_DOUBLE_EQ(d.Mean(), 4.9);
  EXPECT_EQ(d.Lowest(), 1);
  EXPECT_EQ(d.Highest(), 10);
  // Both ends count: 3, 3, 4 and 5.
  EXPECT_EQ(d.CountBetween(3, 5), 4u);
  // Split in two and merged, in either order: the same answers.
  Distribution a = Of({7, 1, 3, 3});
  Distribution b = Of({10, 2, 8, 5, 4, 6});
  // Merge changes the side it is called on, so copies take the merges and a and b stay as built
  // for the other order.
  Distribution ab = a, ba = b;
  ab.Merge(b);
  ba.Merge(a);
  for (const Distribution* merged : {&ab, &ba}) {
    EXPECT_EQ(merged->count(), 10u);
    EXPECT_DOUBLE_EQ(merged->Mean(), d.Mean());
    for (double p : {10.0, 50.0, 90.0}) EXPECT_EQ(merged->Percentile(p), d.Percentile(p));
  }
  EXPECT_EQ(Distribution().Percentile(50), 0);
  EXPECT_EQ(Distribution().Mean(), 0);
}

// Shards are merged in any order: among equal best performances the earliest match stays,
// whichever tally it came in.
TEST(Tally, EqualBestPerformancesMergeToTheEarliestMatchInEitherOrder) {
  // The two tallies differ only in name and match number, so nothing but the match number can
  // settle the tie.
  const auto best = [](std::uint64_t match, const char* name) {
    headless::Tally tally;
    tally.matches = 1;
    tally.topScore = {name, 0, 1, 80, 50, 0};
    tally.topScoreMatch = match;
    tally.bestBowling = {name, 1, 2, 20, 0, 5};
    tally.bestBowlingMatch = match;
    return tally;
  };
  const headless::Tally early = best(3, "A. Early"), late = best(9, "B. Late");
  for (const auto& [first, second] : {std::pair{&early, &late}, std::pair{&late, &early}}) {
    // Starting from an empty tally also checks that its defaults never beat a real performance.
    headless::Tally merged;
    merged.Merge(*first);
    merged.Merge(*second);
    EXPECT_EQ(merged.topScore.name, "A. Early");
    EXPECT_EQ(merged.topScoreMatch, 3u);
    EXPECT_EQ(merged.bestBowling.name, "A. Early");
    EXPECT_EQ(merged.bestBowlingMatch, 3u);
    EXPECT_EQ(merged.matches, 2u);
  }
}

TEST(Wilson, IntervalsMatchTheTextbookFigures) {
  struct Case {
    std::uint64_t hits, trials;
    double low, high;
  };
  // Figures from the Wilson score formula with z = 1.96.
  for (const Case& c : {Case{50, 100, 0.4038, 0.5962}, Case{0, 10, 0.0, 0.2775},
                        Case{10, 10, 0.7225, 1.0}, Case{1, 1000, 0.00018, 0.00564}}) {
    const headless::Proportion p = headless::Wilson(c.hits, c.trials);
    EXPECT_NEAR(p.low, c.low, 1e-4) << c.hits << "/" << c.trials;
    EXPECT_NEAR(p.high, c.high, 1e-4) << c.hits << "/" << c.trials;
    EXPECT_DOUBLE_EQ(p.share, static_cast<double>(c.hits) / static_cast<double>(c.trials));
  }
  // With no trials there is no share to divide out; the upper bound is 0.
  EXPECT_EQ(headless::Wilson(0, 0).high, 0);
}

TEST(Histogram, AtMostSixteenRoundBarsCoverEveryTotal) {
  struct Case {
    std::initializer_list<int> totals;
    int width;
  };
  // 120 to 135 is exactly sixteen totals, so width 1 still fits. 16 to 242 spans 227, more than
  // sixteen bars of 10 can cover, hence 20.
  for (const Case& c : {Case{{120, 121, 135}, 1}, Case{{16, 242, 140}, 20},
                        Case{{146, 1026, 480}, 100}, Case{{0, 0}, 1}}) {
    const Distribution d = Of(c.totals);
    const auto bars = headless::Histogram(d);
    // Stops here on an empty list, since front() and back() below need a bar.
    ASSERT_FALSE(bars.empty());
    EXPECT_LE(bars.size(), 16u);
    std::uint64_t counted = 0;
    for (const auto& bar : bars) {
      EXPECT_EQ(bar.to - bar.from + 1, c.width);
      counted += bar.matches;
    }
    EXPECT_EQ(counted, d.count());
    EXPECT_LE(bars.front().from, d.Lowest());
    EXPECT_GE(bars.back().to, d.Highest());
  }
  EXPECT_TRUE(headless::Histogram(Distribution()).empty());
}

}  // namespace
