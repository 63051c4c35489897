/*
 * Checks the whole word before converting it, so that only the range can still fail.
 */
#include "platform/Decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace platform {

std::optional<long long> ParseDecimal(std::string_view word) {
  const bool negative = !word.empty() && word.front() == '-';
  const std::string_view digits = word.substr(negative ? 1 : 0);
  // Refuses a lone "-" as well; from_chars by itself would take the 12 from "12x".
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  long long value = 0;
  const auto [stop, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars leaves value untouched here, so the sign picks the limit.
  if (ec == std::errc::result_out_of_range) {
    return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  }
  return value;
}

}  // namespace platform
