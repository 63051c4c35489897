// Numbers from the command line and scripts are read in decimal whatever they look like.
#include <limits>

#include <gtest/gtest.h>

#include "platform/Decimal.h"

namespace {

// An accepted word is an optional minus and then ASCII digits right to its end, so a plus, a space
// on either side or a lone minus gives nullopt. A leading zero does not switch to octal: "010" is
// 10.
TEST(Decimal, ReadsDecimalDigitsOnlyAndPinsHugeNumbersToTheEnds) {
  // Both limits parse exactly; a longer number such as 99999999999999999999 still gives a value,
  // the nearer limit, rather than nullopt.
  constexpr long long kMost = std::numeric_limits<long long>::max();
  constexpr long long kLeast = std::numeric_limits<long long>::min();
  const struct {
    const char* word;
    std::optional<long long> value;
  } cases[] = {
      {"0", 0},
      {"010", 10},
      {"08", 8},
      {"0300", 300},
      {"-7", -7},
      {"-0", 0},
      {"9223372036854775807", kMost},
      {"99999999999999999999", kMost},
      {"-9223372036854775808", kLeast},
      {"-99999999999999999999", kLeast},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+3", std::nullopt},
      {"0x10", std::nullopt},
      {"1e9", std::nullopt},
      {" 7", std::nullopt},
      {"7 ", std::nullopt},
      {"--7", std::nullopt},
      {"\xef\xbc\x91", std::nullopt},  // a full-width one
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ParseDecimal(c.word), c.value) << c.word;
}

}  // namespace
