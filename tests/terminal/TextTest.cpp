/*
 * Pins how text is fitted, wrapped, clipped and enlarged for the screen by comparing exact
 * strings. Widths are counted in columns rather than bytes, which the accented names check. The
 * tests share no state, so each can be changed alone.
 */
#include <gtest/gtest.h>

#include "terminal/BigText.h"
#include "terminal/Canvas.h"
#include "terminal/Text.h"

namespace {

using terminal::Align;

struct FitCase {
  std::string text;
  int width;
  Align align;
  std::string expected;
};

// GoogleTest finds this through the type's namespace and uses it to show a failing case in words.
void PrintTo(const FitCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.width; }

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, PadsOrCutsToExactlyTheWidth) {
  const FitCase& c = GetParam();
  const std::string fitted = terminal::Fit(c.text, c.width, c.align);
  EXPECT_EQ(fitted, c.expected);
  // A width below zero counts as zero: -3 gives an empty text.
  EXPECT_EQ(terminal::Columns(fitted), std::max(c.width, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, FitTest,
    testing::Values(FitCase{"Heat", 8, Align::Left, "Heat    "},
                    FitCase{"Heat", 8, Align::Right, "    Heat"},
                    FitCase{"Heat", 9, Align::Centre, "  Heat   "},
                    FitCase{"Heat", 4, Align::Left, "Heat"},
                    FitCase{"M. Lockyer-Hale", 10, Align::Left, "M. Lockye~"},
                    FitCase{"M. Lockyer-Hale", 1, Align::Left, "~"},
                    FitCase{"M. Lockyer-Hale", 0, Align::Left, ""},
                    FitCase{"anything", -3, Align::Right, ""}, FitCase{"", 3, Align::Right, "   "},
                    // Accented names take one column a letter and are never cut mid-letter.
                    FitCase{"Müller", 7, Align::Left, "Müller "},
                    FitCase{"Gómez-Núñez", 6, Align::Left, "Gómez~"}));

// Lines broken between words, by the columns the characters take; a word longer than the
// width stands on a line of its own rather than being lost.
TEST(Wrap, BreaksBetweenWordsWithinTheWidth) {
  using Lines = std::vector<std::string>;
  // "by 4 wickets" is 12 columns, so 12 holds it and 11 breaks it. "Gómez-Núñez beat" is 16
  // columns but 19 bytes, so counting bytes would break it too early at 17.
  const struct {
    const char* text;
    int width;
    Lines lines;
  } cases[] = {
      {"by 4 wickets", 12, {"by 4 wickets"}},
      {"by 4 wickets", 11, {"by 4", "wickets"}},
      {"Gómez-Núñez beat Sixers", 17, {"Gómez-Núñez beat", "Sixers"}},
      {"a Fotheringay-Smythe b", 6, {"a", "Fotheringay-Smythe", "b"}},
      {"", 10, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(terminal::Wrap(c.text, c.width), c.lines) << c.text;
}

TEST(Canvas, ClipsAtItsEdgesAndBlanksControlCharacters) {
  terminal::Canvas canvas(2, 6);
  EXPECT_EQ(canvas.Write(0, 3, "Sixers"), 3);
  // Starting at -2 with a limit of 5, x and y fall off the left edge and a, the tab and b remain;
  // the count of 5 includes the two lost.
  EXPECT_EQ(canvas.Write(1, -2, "xya\tbcdef", {}, 5), 5);
  EXPECT_EQ(canvas.Write(5, 0, "off the canvas"), 0);
  EXPECT_EQ(canvas.Lines(), (std::vector<std::string>{"   Six", "a b"}));
  terminal::Canvas empty(0, 0);
  EXPECT_EQ(empty.Write(0, 0, "x"), 0);
  EXPECT_TRUE(empty.Lines().empty());
}

TEST(BigText, DrawsDigitsAndSlashThreeRowsTallAndRefusesAnythingElse) {
  const auto big = terminal::BigText("10/4");
  ASSERT_TRUE(big.has_value());
  // Each character is three columns wide with a blank one between, so four make 15.
  EXPECT_EQ((*big)[0], "     _         ");
  EXPECT_EQ((*big)[1], "'|  | |   / |_|");
  EXPECT_EQ((*big)[2], "_|_ |_|  /    |");
  // A one is never a bare bar, so "1/11" cannot be read as "| / | |".
  const auto ones = terminal::BigText("1/11");
  ASSERT_TRUE(ones.has_value());
  EXPECT_EQ((*ones)[1], "'|    / '|  '| ");
  EXPECT_EQ((*ones)[2], "_|_  /  _|_ _|_");
  // One character that cannot be drawn refuses the whole text, digits and all, and so does an
  // empty text.
  for (const char* text : {"", "12.3", "(5.3)", "1 2", "W"}) {
    EXPECT_FALSE(terminal::BigText(text).has_value()) << text;
  }
}

}  // namespace
