#include "platform/DecimalDouble.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

namespace {

// Past this many significant digits a number is read as its first ones with a 1 after them:
// no two neighbouring doubles have a halfway point of more than 767 significant digits, so
// the 1 stands for whatever followed without moving the number across one.
constexpr std::size_t kKeptDigits = 780;

// A whole number of any size, in 32-bit limbs, the lowest first, with only what the reader
// needs of arithmetic.
class BigWhole {
 public:
  explicit BigWhole(std::uint32_t value) {
    if (value != 0) limbs_.push_back(value);
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOfTen(long long power) {
    constexpr std::uint32_t kPowers[] = {1,       10,        100,        1'000,      10'000,
                                         100'000, 1'000'000, 10'000'000, 100'000'000};
    for (; power >= 9; power -= 9) MultiplyAdd(1'000'000'000, 0);
    if (power > 0) MultiplyAdd(kPowers[power], 0);
  }

  void ShiftLeft(int bits) {
    if (limbs_.empty()) return;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    const int rest = bits % 32;
    if (rest == 0) return;
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t out = limb >> (32 - rest);
      limb = (limb << rest) | carry;
      carry = out;
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  void HalveDown() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
      limbs_[i] = (limbs_[i] >> 1) | above;
    }
    Trim();
  }

  int BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
  }

  bool AtLeast(const BigWhole& other) const {
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() > other.limbs_.size();
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] > other.limbs_[i];
    }
    return true;
  }

  // Takes away a number no larger than this one.
  void Subtract(const BigWhole& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::int64_t taken = i < other.limbs_.size() ? other.limbs_[i] : 0;
      const std::int64_t difference = std::int64_t{limbs_[i]} - taken - borrow;
      borrow = difference < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    Trim();
  }

  bool IsZero() const { return limbs_.empty(); }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The double nearest digits × 10^exponent (digits without leading zeros, at least one): the
// exact quotient worked out to 55 or 56 bits and a flag for any remainder, then rounded once.
double Nearest(const std::string& digits, long long exponent) {
  // The number is at least 10^(magnitude - 1) and below 10^magnitude.
  const long long magnitude = static_cast<long long>(digits.size()) + exponent;
  if (magnitude > 310) {
    errno = ERANGE;
    return HUGE_VAL;
  }
  // Below 10^-325, under half the smallest subnormal.
  if (magnitude < -324) {
    errno = ERANGE;
    return 0.0;
  }
  BigWhole number(0);
  BigWhole divisor(1);
  for (const char digit : digits) number.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
  if (exponent >= 0) {
    number.MultiplyByPowerOfTen(exponent);
  } else {
    divisor.MultiplyByPowerOfTen(-exponent);
  }
  // number / divisor lies between 2^(k - 1) and 2^(k + 1): scaled by 2^shift, its whole part
  // lies between 2^54 and 2^56.
  const int shift = 55 - (number.BitLength() - divisor.BitLength());
  if (shift > 0) {
    number.ShiftLeft(shift);
  } else {
    divisor.ShiftLeft(-shift);
  }
  divisor.ShiftLeft(56);
  std::uint64_t quotient = 0;
  for (int bit = 56; bit >= 0; --bit) {
    if (number.AtLeast(divisor)) {
      number.Subtract(divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    divisor.HalveDown();
  }
  const bool beyond = !number.IsZero();
  // The number is quotient × 2^-shift; a double keeps 53 bits, and none below 2^-1074.
  const int dropped = std::max(static_cast<int>(std::bit_width(quotient)) - 53, shift - 1074);
  if (dropped > 57) {
    errno = ERANGE;
    return 0.0;
  }
  std::uint64_t kept = quotient >> dropped;
  const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  if (rest > half || (rest == half && (beyond || (kept & 1) != 0))) ++kept;
  const double value = std::ldexp(static_cast<double>(kept), dropped - shift);
  if (std::isinf(value) || value == 0.0) errno = ERANGE;
  return value;
}

}  // namespace

double ReadDecimalDouble(const char* text, const char** end) {
  const char* at = text;
  while (*at == ' ' || (*at >= '\t' && *at <= '\r')) ++at;
  const bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  std::string digits;
  long long exponent = 0;
  bool read = false;
  bool cut = false;
  const auto take = [&](char digit, bool fraction) {
    read = true;
    if (digits.empty() && digit == '0') {
      exponent -= fraction ? 1 : 0;
    } else if (digits.size() < kKeptDigits) {
      digits += digit;
      exponent -= fraction ? 1 : 0;
    } else {
      cut = cut || digit != '0';
      exponent += fraction ? 0 : 1;
    }
  };
  for (; IsDigit(*at); ++at) take(*at, false);
  if (*at == '.') {
    for (++at; IsDigit(*at); ++at) take(*at, true);
  }
  if (!read) {
    if (end != nullptr) *end = text;
    return 0.0;
  }
  if (*at == 'e' || *at == 'E') {
    const char* sign = at + 1;
    const char* first = *sign == '-' || *sign == '+' ? sign + 1 : sign;
    if (IsDigit(*first)) {
      long long written = 0;
      for (at = first; IsDigit(*at); ++at) {
        // Any exponent past this is out of range whatever the digits.
        if (written < 100'000'000) written = written * 10 + (*at - '0');
      }
      exponent += *sign == '-' ? -written : written;
    }
  }
  if (end != nullptr) *end = at;
  if (cut) {
    digits += '1';
    --exponent;
  }
  const double value = digits.empty() ? 0.0 : Nearest(digits, exponent);
  return negative ? -value : value;
}

}  // namespace platform
