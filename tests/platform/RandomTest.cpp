#include <array>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace platform {
namespace {

// The first outputs of the reference pcg32 demo for seed 42, stream 54.
TEST(Pcg32, MatchesTheReferenceGenerator) {
  Pcg32 generator(42u, 54u);
  const std::array<std::uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                              0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) EXPECT_EQ(generator.Next(), value);
}

TEST(BoundedDraw, RejectsTheShortLowRangeAndTakesTheNextValue) {
  struct Case {
    std::uint32_t bound;
    std::vector<std::uint32_t> raw;  // the generator's outputs, in order
    std::uint32_t expected;
    std::size_t used;  // how many outputs the draw took
  };
  // 2^32 mod 6 = 4 and 2^32 mod 3 = 1: those low values are refused; 2^32 mod 2 = 0.
  for (const Case& c : {Case{6, {0, 3, 4}, 4, 3}, Case{6, {5, 9}, 5, 1}, Case{3, {0, 1}, 1, 2},
                        Case{2, {0}, 0, 1}, Case{6, {0xFFFFFFFFu}, 0xFFFFFFFFu % 6, 1}}) {
    std::size_t at = 0;
    const std::uint32_t value = BoundedDraw(c.bound, [&] { return c.raw.at(at++); });
    EXPECT_EQ(value, c.expected) << "bound " << c.bound;
    EXPECT_EQ(at, c.used) << "bound " << c.bound;
  }
}

TEST(SeededRandom, SameSeedSameDice) {
  SeededRandom a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(1, 7);
    EXPECT_EQ(x, b.Range(1, 7));
    differs = differs || x != c.Range(1, 7);
  }
  EXPECT_TRUE(differs);
}

TEST(SeededRandom, DrawsStayInTheHalfOpenRangeAndCoverIt) {
  struct Case {
    int min, max;
  };
  for (const Case& range : {Case{1, 3}, Case{1, 7}, Case{2, 6}, Case{1, 4}, Case{-3, 2}}) {
    SeededRandom random(2024);
    std::map<int, int> seen;
    const int draws = 60'000;
    for (int i = 0; i < draws; ++i) {
      const int value = random.Range(range.min, range.max);
      ASSERT_GE(value, range.min);
      ASSERT_LT(value, range.max);
      ++seen[value];
    }
    const int faces = range.max - range.min;
    ASSERT_EQ(static_cast<int>(seen.size()), faces);
    // Each face within 5% of its share: about 10 standard deviations, never fails by chance.
    for (const auto& [value, count] : seen) {
      EXPECT_NEAR(count, draws / faces, draws / faces / 20) << "face " << value;
    }
  }
}

}  // namespace
}  // namespace platform
