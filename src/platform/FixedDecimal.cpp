/*
 * Writes a double with a fixed number of decimals using integer arithmetic alone, so no rounding
 * creeps in before the last place. The double is split into a 53-bit whole number and a power of
 * two. Values with a negative power are scaled by ten per place and rounded once; larger ones are
 * already whole, so their digits are worked out in full and zeros appended.
 */
#include "platform/FixedDecimal.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The whole number m * 2^shift in decimal digits, for a double too large to have a fraction.
std::string WholeDigits(std::uint64_t m, int shift) {
  // Base 10^9 limbs, lowest first.
  std::vector<std::uint32_t> limbs{static_cast<std::uint32_t>(m % 1000000000),
                                   static_cast<std::uint32_t>(m / 1000000000 % 1000000000),
                                   static_cast<std::uint32_t>(m / 1000000000 / 1000000000)};
  for (int i = 0; i < shift; ++i) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      // At most 2 * 999999999 + 1, which fits 32 bits, so the carry is never more than 1.
      const std::uint32_t doubled = limb * 2 + carry;
      carry = doubled >= 1000000000 ? 1 : 0;
      limb = doubled - carry * 1000000000;
    }
    if (carry != 0) limbs.push_back(carry);
  }
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  std::string digits = std::to_string(limbs.back());
  // Lower limbs keep their leading zeros: limbs {7, 1} give "1000000007".
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return digits;
}

}  // namespace

template <int Places>
std::string FixedDecimal(double value) {
  static_assert(Places >= 0 && Places <= 3, "2^53 * 10^Places must fit in 64 bits");
  std::string out = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return out + "nan";
  if (std::isinf(value)) return out + "inf";
  // |value| = m * 2^exponent, m a whole number below 2^53.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  // Subnormals have this fixed exponent and no implicit top bit; 1.0 has biased 1023, giving 2^52
  // * 2^-52.
  int exponent = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  std::uint64_t scale = 1;
  for (int i = 0; i < Places; ++i) scale *= 10;
  std::string digits;
  if (exponent >= 0) {
    digits = WholeDigits(m, exponent) + std::string(Places, '0');
  } else {
    // value * 10^Places = m * scale / 2^-exponent, rounded to the nearest, a half to even.
    const std::uint64_t scaled = m * scale;
    const int shift = -exponent;
    std::uint64_t whole = 0;
    if (shift < 64) {
      whole = scaled >> shift;
      const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
      const std::uint64_t half = std::uint64_t{1} << (shift - 1);
      // At two places 0.125 scales to 12.5 and stays at 12, while 0.375 scales to 37.5 and goes to
      // 38.
      if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    }  // else below half of the last place: 0
    digits = std::to_string(whole);
  }
  // Guarantees a digit before the point: 0.05 at two places gives "5", padded to "005" and split
  // as "0.05".
  if (digits.size() < static_cast<std::size_t>(Places) + 1) {
    digits.insert(0, static_cast<std::size_t>(Places) + 1 - digits.size(), '0');
  }
  out += digits.substr(0, digits.size() - Places);
  if (Places > 0) out += "." + digits.substr(digits.size() - Places);
  return out;
}

template std::string FixedDecimal<1>(double value);
template std::string FixedDecimal<2>(double value);
template std::string FixedDecimal<3>(double value);

}  // namespace platform
