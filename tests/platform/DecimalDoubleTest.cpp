// The browser module reads the numbers of its JSON with this reader in place of strtod: it
// must give strtod's double, bit for bit, for every decimal number.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/DecimalDouble.h"

namespace {

// A double's bits and back (the WebAssembly build's C++ library has no std::bit_cast).
std::uint64_t BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double DoubleOf(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Reads `text` with both readers; fails naming the text where they differ.
void ExpectAsStrtod(const std::string& text) {
  char* libraryEnd = nullptr;
  errno = 0;
  const double library = std::strtod(text.c_str(), &libraryEnd);
  const bool libraryRange = errno == ERANGE;
  const char* ownEnd = nullptr;
  errno = 0;
  const double own = platform::ReadDecimalDouble(text.c_str(), &ownEnd);
  ASSERT_EQ(BitsOf(own), BitsOf(library))
      << text << " read as " << own << ", strtod reads " << library;
  ASSERT_EQ(ownEnd - text.c_str(), libraryEnd - text.c_str()) << text;
  // Out of range both ways alike, though a subnormal is the C library's to flag or not.
  if (library == 0.0 || std::isinf(library)) {
    EXPECT_EQ(errno == ERANGE, libraryRange) << text;
  }
}

TEST(DecimalDouble, ReadsTheEdgesOfTheRangeAndTheWordsAroundANumberAsStrtod) {
  const std::string cases[] = {
      "0",
      "-0",
      "0.0",
      "1",
      "-1",
      "+1",
      "  \t\n7",
      "0.5",
      ".5",
      "5.",
      "-.5e1",
      "1e",
      "1e+",
      "1e-",
      "1E5",
      "1e+5",
      "1e-5",
      "12.5e3x",
      "007",
      "0.000123",
      "123456789012345678901234567890",
      "0.1",
      "0.2",
      "0.3",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "1e309",
      "-1e309",
      "4.9406564584124654e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "2.2250738585072011e-308",
      "2.2250738585072014e-308",
      "1e-400",
      "-1e-400",
      "9007199254740993",
      "9007199254740995",
      "9007199254740992.5",
      "1e23",
      "8.98846567431158e307",
      "1e99999999999",
      "1e-99999999999",
      "",
      "-",
      ".",
      "-.",
      "e5",
      "x",
      "+-1",
      " ",
      // More digits than a double can ever need, and a tail that decides the rounding.
      "1." + std::string(800, '0') + "1",
      "9007199254740993" + std::string(900, '0') + "e-900",
      "9007199254740992" + std::string(900, '0') + "1e-900",
      "0." + std::string(300, '0') + "1",
  };
  for (const std::string& text : cases) ExpectAsStrtod(text);
}

// What JSON never holds is not read: a hexadecimal number stops at its x, and the words for
// infinity and not-a-number are no number at all.
TEST(DecimalDouble, ReadsNoHexadecimalNumberInfinityOrNotANumber) {
  const struct {
    const char* text;
    int used;
  } cases[] = {{"0x10", 1}, {"inf", 0}, {"-infinity", 0}, {"nan", 0}, {"NAN(1)", 0}};
  for (const auto& c : cases) {
    const char* end = nullptr;
    EXPECT_EQ(platform::ReadDecimalDouble(c.text, &end), 0.0) << c.text;
    EXPECT_EQ(end - c.text, c.used) << c.text;
  }
}

// Exactly halfway between two neighbouring doubles (an 80-bit long double holds the halfway
// point of two doubles exactly, and C's printf writes it out digit for digit), and a hair
// either side of it: the cases where a reader that is nearly right rounds the wrong way.
TEST(DecimalDouble, RoundsHalfwayPointsToEvenAndAHairAwayToTheNearerSide) {
  if constexpr (LDBL_MANT_DIG < 64) GTEST_SKIP() << "long double holds no halfway point here";
  std::mt19937_64 random(20240105);
  std::uniform_int_distribution<std::uint64_t> bits(0, 0x7fefffffffffffffULL);
  char text[1200];
  for (int i = 0; i < 3000; ++i) {
    const double low = DoubleOf(bits(random) >> (i % 3 == 0 ? 12 : 0));
    const double high = std::nextafter(low, INFINITY);
    const long double halfway = (static_cast<long double>(low) + high) / 2;
    std::snprintf(text, sizeof text, "%.1100Le", halfway);
    std::string exact(text);
    // The exact decimal ends in zeros; drop them so that a hair more is a digit further on.
    const std::size_t mark = exact.find('e');
    std::string mantissa = exact.substr(0, mark);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    const std::string power = exact.substr(mark);
    ExpectAsStrtod(mantissa + power);
    ExpectAsStrtod(mantissa + "1" + power);
    std::snprintf(text, sizeof text, "%.17g", low);
    ExpectAsStrtod(text);
  }
}

// Numbers as people and programs write them: a few to many digits, a point anywhere, any
// exponent a double can reach and some beyond.
TEST(DecimalDouble, ReadsRandomNumbersAsStrtod) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 50000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % (i % 10 == 0 ? 60 : 20));
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 != 0) text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
    ExpectAsStrtod(text);
  }
}

}  // namespace
