#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The most characters of a word from outside (an argument, a script word, TERM) that an error
// message shows; the rest is cut and marked with "...".
inline constexpr std::size_t kShownWordLength = 60;

// A word from outside made safe to print in a one-line error message: printable characters and
// well-formed UTF-8 stay as they are, every other byte (controls, NUL, broken UTF-8) is written
// as \xNN, and a long word is cut after kShownWordLength characters.
std::string ShownWord(std::string_view word);

}  // namespace platform
