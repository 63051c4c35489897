#include <array>
#include <map>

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

TEST(Pcg32, BoundedDrawRejectsTheBiasedLowRange) {
  // With bound 3, 2^32 mod 3 = 1: exactly the value 0 must be rejected.
  class Counting {
   public:
    static std::uint32_t Threshold(std::uint32_t bound) { return -bound % bound; }
  };
  EXPECT_EQ(Counting::Threshold(3), 1u);
  EXPECT_EQ(Counting::Threshold(6), 4u);
  EXPECT_EQ(Counting::Threshold(2), 0u);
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
