/*
 * Reduces platform colours to the nine hues of a small table and reads a batter's state back from
 * the result. NearestHue does the matching; CardStateOf and BatterRowStyle both build on it, so a
 * card's state and its background always come from the same hue.
 */
#include "terminal/Palette.h"

#include <array>
#include <utility>

namespace terminal {

namespace {

struct Swatch {
  Hue hue;
  float r, g, b;
};

// The reference colour of every hue a terminal shows.
constexpr std::array<Swatch, 9> kSwatches{{
    {Hue::Black, 0, 0, 0},
    {Hue::Red, 1, 0, 0},
    {Hue::Green, 0, 1, 0},
    {Hue::Yellow, 1, 1, 0},
    {Hue::Blue, 0, 0, 1},
    {Hue::Magenta, 1, 0, 1},
    {Hue::Cyan, 0, 1, 1},
    {Hue::White, 1, 1, 1},
    {Hue::Grey, 0.5f, 0.5f, 0.5f},
}};

}  // namespace

Hue NearestHue(const platform::Color& color) {
  if (color.a < 0.5f) return Hue::Default;
  Hue best = Hue::Default;
  float bestDistance = 0;
  for (const Swatch& s : kSwatches) {
    const float dr = color.r - s.r, dg = color.g - s.g, db = color.b - s.b;
    const float distance = dr * dr + dg * dg + db * db;
    // No swatch is Default, so the first one is always taken. Ties keep the earlier swatch: (0.5,
    // 0, 0) is 0.25 from both Black and Red and becomes Black.
    if (best == Hue::Default || distance < bestDistance) {
      best = s.hue;
      bestDistance = distance;
    }
  }
  return best;
}

Hue InkOn(Hue background) {
  switch (background) {
    case Hue::Green:
    case Hue::Yellow:
    case Hue::Cyan:
    case Hue::White:
      return Hue::Black;
    case Hue::Default:
      return Hue::Default;
    default:
      return Hue::White;
  }
}

CardState CardStateOf(const platform::Color& color) {
  // Shades count by their nearest hue: (1, 0.9, 0.2) still marks the striker.
  switch (NearestHue(color)) {
    case Hue::Yellow:
      return CardState::Striker;
    case Hue::White:
      return CardState::NonStriker;
    default:
      return CardState::Idle;
  }
}

Style BatterRowStyle(const platform::Color& color, bool colours) {
  const CardState state = CardStateOf(color);
  Style style;
  // Bold is set with colours on as well; only the reverse is kept for drawing without them.
  style.bold = state != CardState::Idle;
  if (colours) {
    style.bg = NearestHue(color);
    style.fg = InkOn(style.bg);
  } else {
    style.reverse = state == CardState::Striker;
  }
  return style;
}

}  // namespace terminal
