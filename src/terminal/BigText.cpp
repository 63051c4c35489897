#include "terminal/BigText.h"

namespace terminal {

namespace {

// Three rows of three columns per glyph, in the style of a seven-segment display. The one has
// a flag and a foot so that it never reads as a bare bar ("1/11" must not look like "| / | |").
constexpr std::array<std::array<std::string_view, kBigTextRows>, 11> kGlyphs{{
    {" _ ", "| |", "|_|"},  // 0
    {"   ", "'| ", "_|_"},  // 1
    {" _ ", " _|", "|_ "},  // 2
    {" _ ", " _|", " _|"},  // 3
    {"   ", "|_|", "  |"},  // 4
    {" _ ", "|_ ", " _|"},  // 5
    {" _ ", "|_ ", "|_|"},  // 6
    {" _ ", "  |", "  |"},  // 7
    {" _ ", "|_|", "|_|"},  // 8
    {" _ ", "|_|", " _|"},  // 9
    {"   ", "  /", " / "},  // '/'
}};

}  // namespace

std::optional<std::array<std::string, kBigTextRows>> BigText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::array<std::string, kBigTextRows> rows;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::size_t glyph = 0;
    if (c >= '0' && c <= '9') {
      glyph = static_cast<std::size_t>(c - '0');
    } else if (c == '/') {
      glyph = 10;
    } else {
      return std::nullopt;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (i > 0) rows[r] += ' ';
      rows[r] += kGlyphs[glyph][r];
    }
  }
  return rows;
}

}  // namespace terminal
