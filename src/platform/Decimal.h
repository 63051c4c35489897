#pragma once

#include <optional>
#include <string_view>

namespace platform {

// A whole number as people write it: decimal digits, '-' first for a negative one. "010" is
// ten; "+3", "0x10", "1e9", " 7" and "" are not numbers. A number beyond what a long long holds
// comes back as its nearest end, so that a range check refuses it as the too big (or too
// small) number it is, never as a word that is not a number.
std::optional<long long> ParseDecimal(std::string_view word);

}  // namespace platform
