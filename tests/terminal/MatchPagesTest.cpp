#include <gtest/gtest.h>

#include "common/BookWriter.h"
#include "session/ScorebookView.h"
#include "terminal/Canvas.h"
#include "terminal/MatchPages.h"

namespace {

using cricket::Competition;
using terminal::Canvas;
using terminal::ViewState;
using testing_support::BookWriter;

using DrawPage = void (*)(terminal::view::DrawContext&, const terminal::view::PageRecord&, int);

// A page drawn as the scoreboard lays it out at 80x24, 78 columns from the second; tells how
// far it scrolls and how many innings it offers.
struct Drawn {
  std::vector<std::string> lines;
  terminal::ViewMap map;
};

Drawn Draw(DrawPage draw, const cricket::Scorebook& book, int innings, const ViewState& state) {
  Canvas canvas(24, 80);
  terminal::view::DrawContext context(state, canvas);
  context.width = 78;
  context.left = 1;
  draw(context, {book, session::ScorebookView(book)}, innings);
  return {canvas.Lines(), std::move(context.map)};
}

ViewState Plain() {
  ViewState state;
  state.colours = false;
  state.unicode = false;
  return state;
}

// Two overs and a bit of a T20 innings: a wicket, a four, a six, a maiden by the second bowler.
void ShortInnings(BookWriter& writer) {
  writer.Innings(1).Balls("1 4 - W 2 6", 1).Balls("- - - - - -", 2).Balls("3 W", 1);
}

TEST(Scorecard, ShowsBattingBowlingTotalFallOfWicketsAndPartnerships) {
  BookWriter writer(Competition::BBL, 5, 6);
  ShortInnings(writer);
  const Drawn page = Draw(terminal::view::DrawScorecard, writer.book, 1, Plain());
  const std::vector<std::string> expected{
      " Scorecard: 1st innings, Scorchers 2/16 (2.2)",
      "  Batter How out       R    B   4s   6s      SR",
      "  Bat1   b Bowl1       1    8    0    0    12.5",
      "  Bat2   b Bowl1       4    3    1    0   133.3",
      "  Bat3   not out      11    3    0    1   366.7",
      "  Bat4   not out       0    0    0    0       -",
      "  Bat5   yet to bat",
      "  Bat6   yet to bat",
      "  Bat7   yet to bat",
      "  Bat8   yet to bat",
      "  Bat9   yet to bat",
      "  Bat10  yet to bat",
      "  Bat11  yet to bat",
      "  Total 2/16 (2.2 ov, RR 6.86)",
      "",
      "  Bowler      O   M    R   W   Econ",
      "  Bowl1     1.2   0   16   2  12.00",
      "  Bowl2     1.0   1    0   0   0.00",
      "",
      "  Fall of wickets",
      "   1-5 (Bat2, 0.4 ov)   2-16 (Bat1, 2.2 ov)",
      "",
  };
  EXPECT_EQ(std::vector(page.lines.begin(), page.lines.begin() + 22), expected);
  EXPECT_EQ(page.lines[22], "  ... 2 more rows: Down");
  EXPECT_EQ(page.map.scrollMax, 1);
  EXPECT_EQ(page.map.innings, 1);
}

// The batters still to come are yet to bat while the innings is in play, and did not bat once
// it is over: all out, the overs bowled, or the next innings begun.
TEST(Scorecard, BattersToComeAreYetToBatUntilTheInningsEnds) {
  const auto tenth = [](const Drawn& page) { return page.lines[12]; };
  BookWriter live(Competition::BBL, 5, 6);
  ShortInnings(live);
  EXPECT_EQ(tenth(Draw(terminal::view::DrawScorecard, live.book, 1, Plain())),
            "  Bat11  yet to bat");
  BookWriter next(Competition::BBL, 5, 6);
  ShortInnings(next);
  next.Innings(2).Balls("1", 1);
  EXPECT_EQ(tenth(Draw(terminal::view::DrawScorecard, next.book, 1, Plain())),
            "  Bat11  did not bat");
  EXPECT_EQ(tenth(Draw(terminal::view::DrawScorecard, next.book, 2, Plain())),
            "  Bat11  yet to bat");
  BookWriter overs(Competition::BBL, 5, 6);
  overs.Innings(1);
  for (int over = 0; over < 20; ++over) overs.Balls("1 1 1 1 1 1", over % 2 + 1);
  EXPECT_EQ(tenth(Draw(terminal::view::DrawScorecard, overs.book, 1, Plain())),
            "  Bat11  did not bat");
}

TEST(Scorecard, ScrollsToThePartnershipsAndStopsAtTheEnd) {
  BookWriter writer(Competition::BBL, 5, 6);
  ShortInnings(writer);
  for (int scroll : {1, 40}) {
    ViewState state = Plain();
    state.scroll = scroll;
    const auto lines = Draw(terminal::view::DrawScorecard, writer.book, 1, state).lines;
    EXPECT_EQ(lines[1], "  Bat1   b Bowl1       1    8    0    0    12.5") << scroll;
    EXPECT_EQ(lines[21], "  Partnerships");
    EXPECT_EQ(lines[22], "   1st 5 (4)   2nd 11 (10)   3rd 0 (0) unbroken");
  }
}

// A chase for the worm and the Manhattan: both innings on the worm, the chosen one in bars.
void Chase(BookWriter& writer) {
  writer.Innings(1).Balls("6 6 6 6 6 6", 1).Balls("- - - - - W", 2).Balls("1 1 1 1 1 1", 3);
  writer.Innings(2).Balls("4 4 4 4 4 4", 1).Balls("2 2 W", 2);
}

// The win chance after each over runs across both innings; the fourth over's forecast is still
// to come.
TEST(Charts, DrawTheWormOfBothInningsTheWinChanceAndTheManhattanOfOneInAscii) {
  BookWriter writer(Competition::BBL, 5, 6);
  Chase(writer);
  ViewState state = Plain();
  state.forecastWorm = {0.5, 0.75, 0.25, std::nullopt};
  auto lines = Draw(terminal::view::DrawCharts, writer.book, 2, state).lines;
  const std::vector<std::string> expected{
      " Charts: 2nd innings, Sixers 1/28 (1.3)                                   1  2",
      "   45|  11111111",
      "     |    2",
      "   27| 122",
      "     |12",
      "     |2",
      "    0+--------------5--------------10-------------15-------------20",
      "      1 Scorchers 42   2 Sixers 28",
      "",
      " 100%|",
      "     | #",
      "  50%|##",
      "     |###",
      "    0+---------10--------20--------30--------40",
      "       Win chance of Scorchers after each over, latest 25%",
      "",
      "",
      "   24|##",
      "     |##",
      "   12|## W",
      "     |## ##",
      "    0+--------------5--------------10-------------15-------------20",
      "       Sixers: runs per over, W for each wicket",
  };
  lines.resize(expected.size());
  EXPECT_EQ(lines, expected);
}

// With a UTF-8 locale the bars are block characters and rise by eighths of a row.
TEST(Charts, UseBlockCharactersWhereTheLocaleHasThem) {
  BookWriter writer(Competition::BBL, 5, 6);
  Chase(writer);
  ViewState state = Plain();
  state.unicode = true;
  const auto lines = Draw(terminal::view::DrawCharts, writer.book, 1, state).lines;
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  EXPECT_NE(all.find("█"), std::string::npos) << all;
  EXPECT_NE(all.find("▓"), std::string::npos) << all;
  EXPECT_EQ(all.find('#'), std::string::npos) << all;
}

}  // namespace
