#pragma once

#include <cstdint>

namespace terminal {

// The colours a terminal can show; Default leaves the terminal's own colour.
enum class Hue : std::uint8_t {
  Default,
  Black,
  Red,
  Green,
  Yellow,
  Blue,
  Magenta,
  Cyan,
  White,
  Grey
};

// How a cell is drawn: colours, which the screen drops when colours are off, and attributes,
// which always show, so that every state stays readable without colour.
struct Style {
  Hue fg = Hue::Default;
  Hue bg = Hue::Default;
  bool bold = false;
  bool reverse = false;
  bool dim = false;
  bool underline = false;
  friend bool operator==(const Style&, const Style&) = default;
};

}  // namespace terminal
