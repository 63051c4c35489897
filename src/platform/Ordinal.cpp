/*
 * Chooses an ordinal's suffix from the number's last two digits.
 */
#include "platform/Ordinal.h"

namespace platform {

std::string Ordinal(int number) {
  const int last = number % 10;
  // 212 leaves 12, so "th" overrides its last digit's "nd".
  const bool teen = number % 100 >= 11 && number % 100 <= 13;
  const char* suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
  return std::to_string(number) + suffix;
}

}  // namespace platform
