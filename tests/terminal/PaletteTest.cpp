/*
 * Checks how a card's colour is turned into a terminal hue, and how a batter's row is styled from
 * that colour with and without colour support. Both suites are table-driven: a parameter holds an
 * input colour with the results expected for it, and the test body passes the colour to the
 * terminal functions.
 */
#include <gtest/gtest.h>

#include "terminal/Palette.h"

namespace {

using platform::Color;
using terminal::CardState;
using terminal::Hue;

struct HueCase {
  Color color;
  Hue hue;
};

// Called directly by the two case printers below, which show a case by its colour.
void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// GoogleTest finds this through the namespace of HueCase; without it a failing case would be
// reported as raw bytes.
void PrintTo(const HueCase& c, std::ostream* os) { PrintTo(c.color, os); }

class NearestHueTest : public testing::TestWithParam<HueCase> {};

TEST_P(NearestHueTest, PicksTheClosestTerminalColour) {
  EXPECT_EQ(terminal::NearestHue(GetParam().color), GetParam().hue);
}

// The neutral colours bracket the borders: 0.1 is Black, 0.5 and 0.6 are Grey, 0.9 is already
// White.
INSTANTIATE_TEST_SUITE_P(
    Colours, NearestHueTest,
    testing::Values(
        HueCase{{1.0f, 0.92156863f, 0.015686275f, 1}, Hue::Yellow},  // striker card
        HueCase{{1, 1, 1, 1}, Hue::White},                           // non-striker
        HueCase{{0.5f, 0.5f, 0.5f, 1}, Hue::Grey},                   // waiting or out
        HueCase{{0.6f, 0.6f, 0.6f, 1}, Hue::Grey}, HueCase{{0.9f, 0.9f, 0.9f, 1}, Hue::White},
        HueCase{{0.1f, 0.1f, 0.1f, 1}, Hue::Black}, HueCase{{0.8f, 0.1f, 0.1f, 1}, Hue::Red},
        HueCase{{0.1f, 0.7f, 0.2f, 1}, Hue::Green}, HueCase{{0.2f, 0.3f, 0.9f, 1}, Hue::Blue},
        HueCase{{0.1f, 0.9f, 0.9f, 1}, Hue::Cyan}, HueCase{{0.9f, 0.1f, 0.8f, 1}, Hue::Magenta},
        // A see-through card leaves the terminal's own background.
        HueCase{{1, 1, 0, 0.2f}, Hue::Default}));

struct RowCase {
  Color color;
  CardState state;
  terminal::Style withColours;
  terminal::Style withoutColours;
};

void PrintTo(const RowCase& c, std::ostream* os) { PrintTo(c.color, os); }

class BatterRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(BatterRowTest, ShowsTheCardStateWithAndWithoutColours) {
  const RowCase& c = GetParam();
  EXPECT_EQ(terminal::CardStateOf(c.color), c.state);
  EXPECT_EQ(terminal::BatterRowStyle(c.color, true), c.withColours);
  const terminal::Style plain = terminal::BatterRowStyle(c.color, false);
  EXPECT_EQ(plain, c.withoutColours);
  EXPECT_EQ(plain.fg, Hue::Default);
  EXPECT_EQ(plain.bg, Hue::Default);
}

// Striker and non-striker are both bold, so without colours it is reverse that tells them apart.
// Fields left out of a style keep their defaults.
INSTANTIATE_TEST_SUITE_P(
    Cards, BatterRowTest,
    testing::Values(
        RowCase{{1.0f, 0.92f, 0.015f, 1},
                CardState::Striker,
                {.fg = Hue::Black, .bg = Hue::Yellow, .bold = true},
                {.bold = true, .reverse = true}},
        RowCase{{1, 1, 1, 1},
                CardState::NonStriker,
                {.fg = Hue::Black, .bg = Hue::White, .bold = true},
                {.bold = true}},
        RowCase{{0.5f, 0.5f, 0.5f, 1}, CardState::Idle, {.fg = Hue::White, .bg = Hue::Grey}, {}},
        RowCase{{0, 0, 0, 0}, CardState::Idle, {}, {}}));

}  // namespace
