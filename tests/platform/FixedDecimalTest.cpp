#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/FixedDecimal.h"

namespace {

template <int Places>
std::string Printf(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", Places, value);
  return text;
}

template <int Places>
void ExpectAsPrintf(const std::vector<double>& values) {
  for (const double value : values) {
    EXPECT_EQ(platform::FixedDecimal<Places>(value), Printf<Places>(value)) << value;
  }
}

// Halves of the last place (0.125, 2.5e-3 is none: it is not a double), neighbours of halves,
// signed zeros and negatives that round to zero, subnormals, the largest doubles, and what is
// not a number; then rates as the tables make them (a ratio of whole numbers, times 100) and
// doubles of every exponent.
TEST(FixedDecimal, WritesWhatPrintfWrites) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.125,
                                0.375,
                                -0.125,
                                2.5,
                                1.0005,
                                0.0005,
                                0.0015,
                                0.0025,
                                -0.0004,
                                -1e-30,
                                5e-324,
                                1e-320,
                                1e15,
                                123456.789,
                                1e300,
                                -1e308,
                                std::numeric_limits<double>::max(),
                                std::nextafter(0.125, 1.0),
                                std::nextafter(0.125, 0.0),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                9007199254740993.0,
                                4503599627370497.5};
  for (int num = -400; num <= 400; ++num) {
    for (const int den : {1, 3, 6, 7, 8, 12, 14, 28, 40, 120, 240}) {
      values.push_back(static_cast<double>(num) / den);
      values.push_back(static_cast<double>(num) / den * 100.0);
    }
  }
  std::mt19937_64 random(5);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
    values.push_back(
        std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 80) - 100));
  }
  ExpectAsPrintf<1>(values);
  ExpectAsPrintf<2>(values);
  ExpectAsPrintf<3>(values);
}

}  // namespace
