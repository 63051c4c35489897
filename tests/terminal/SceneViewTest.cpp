/*
 * Draws small hand-built scenes into a character canvas and checks what comes out: the text line
 * by line, the styles of single cells, the map of clickable places and the focus order. Most
 * checks look a text up with Find and use its position to probe the canvas or the map, so they
 * hold wherever the layout puts that text. The map kept by the fixture belongs to its latest Draw,
 * so a test has to draw before it asks for hits. The focus order is asked of the platform and
 * needs no drawing.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "terminal/SceneFixture.h"

namespace {

using terminal::Hue;
using terminal::Style;
using terminal::ViewState;
using terminal_testing::SceneFixture;

struct ScreenCase {
  // Rows come first here, as in Draw, while the printed case name puts columns first: {24, 80} is
  // shown as 80x24.
  int rows, cols;
  // Empty while the match is on. A text here makes the fixture hide the chase and show the result
  // and its margin instead.
  std::string result;
  // One string for each row, top to bottom, without trailing spaces; a blank row is "".
  std::vector<std::string> lines;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.cols << "x" << c.rows; }

class ScoreboardScreen : public testing::TestWithParam<ScreenCase> {};

// The whole screen, line by line: the larger the terminal, the wider the name columns and the
// more space between the parts; long names are cut only where the width runs out.
TEST_P(ScoreboardScreen, DrawsEveryPartAtEveryWidth) {
  const ScreenCase& c = GetParam();
  SceneFixture board(terminal_testing::SmallScoreboard(c.result));
  ViewState state;
  // The note is expected at the right of the bottom row, beside the key hints.
  state.note = "seed 7";
  EXPECT_EQ(board.Draw(c.rows, c.cols, state), c.lines);
}

// The score "2/45" is drawn three rows tall with the overs beside it in plain text. At 80 columns
// the batter's name column holds 20 characters, so the 30 of "Bartholomew Fitzwilliam-Smythe"
// become 19 and a "~"; at 100 and 120 the name is whole. The case with a result leaves the chase's
// row blank beside the score and uses two rows between the cards and the buttons.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScoreboardScreen,
    testing::Values(
        ScreenCase{
            24,
            80,
            "",
            {
                "",
                " Strikers  v  Heat",
                "  _           _                    1st innings 1/160 (20.0)",
                "  _|   / |_| |_                    Target 161: need 116 runs from 87 balls",
                " |_   /    |  _|  (5.3)            CRR 8.18  RRR 8.00",
                "",
                " Last 12 balls, newest first:  4  W  - | 1  .  .  .  .  .  .  .  .",
                "",
                " This over: 1 - W                                             Partnership 4 (9)",
                " 5.3 G. Cloverdale to J. Tallowby, no run",
                "",
                "   Batter               How out             R (B)     Bowler           W/R (Ov)",
                " * J. Tallowby          not out           23 (18)     N. Quenby      1/20 (3.0)",
                "   R. Pemberley         not out             4 (9)   * G. Cloverdale  1/25 (2.3)",
                "   Bartholomew Fitzwil~ b N. Quenby       12 (10)",
                "   T. Nettleford                            0 (0)",
                "",
                "",
                "",
                "",
                "                            [b] Bowl   [s] Simulate",
                "",
                "",
                "Tab/arrows: move   Enter: press   q: quit                                seed 7",
            }},
        ScreenCase{24,
                   100,
                   "Strikers Wins",
                   {
                       "",
                       "   Strikers  v  Heat",
                       "    _           _                    1st innings 1/160 (20.0)",
                       "    _|   / |_| |_",
                       "   |_   /    |  _|  (5.3)            CRR 8.18  RRR 8.00",
                       "",
                       "   Last 12 balls, newest first:  4  W  - | 1  .  .  .  .  .  .  .  .",
                       "",
                       "   This over: 1 - W                                                        "
                       "    Partnership 4 (9)",
                       "   5.3 G. Cloverdale to J. Tallowby, no run",
                       "",
                       "     Batter                         How out             R (B)          "
                       "Bowler           W/R (Ov)",
                       "   * J. Tallowby                    not out           23 (18)          N. "
                       "Quenby      1/20 (3.0)",
                       "     R. Pemberley                   not out             4 (9)        * G. "
                       "Cloverdale  1/25 (2.3)",
                       "     Bartholomew Fitzwilliam-Smythe b N. Quenby       12 (10)",
                       "     T. Nettleford                                      0 (0)",
                       "",
                       "                                           Strikers Wins",
                       "                                       Heat won by 115 runs",
                       "",
                       "                                      [b] Bowl   [s] Simulate",
                       "",
                       "",
                       "Tab/arrows: move   Enter: press   q: quit                                  "
                       "                  seed 7",
                   }},
        ScreenCase{
            30,
            120,
            "",
            {
                "",
                "",
                "             Strikers  v  Heat",
                "              _           _                    1st innings 1/160 (20.0)",
                "              _|   / |_| |_                    Target 161: need 116 runs from 87 "
                "balls",
                "             |_   /    |  _|  (5.3)            CRR 8.18  RRR 8.00",
                "",
                "",
                "             Last 12 balls, newest first:  4  W  - | 1  .  .  .  .  .  .  .  .",
                "",
                "",
                "             This over: 1 - W                                                     "
                "       Partnership 4 (9)",
                "             5.3 G. Cloverdale to J. Tallowby, no run",
                "",
                "",
                "               Batter                         How out             R (B)          "
                "Bowler           W/R (Ov)",
                "             * J. Tallowby                    not out           23 (18)          "
                "N. Quenby      1/20 (3.0)",
                "               R. Pemberley                   not out             4 (9)        * "
                "G. Cloverdale  1/25 (2.3)",
                "               Bartholomew Fitzwilliam-Smythe b N. Quenby       12 (10)",
                "               T. Nettleford                                      0 (0)",
                "",
                "",
                "",
                "",
                "",
                "",
                "                                                [b] Bowl   [s] Simulate",
                "",
                "",
                "Tab/arrows: move   Enter: press   q: quit                                         "
                "                               seed 7",
            }}));

// The row and column where the text first appears on the screen, or (-1, -1).
std::pair<int, int> Find(const std::vector<std::string>& lines, const std::string& text) {
  // Rows are searched from the top, so a text that occurs more than once is reported at its
  // highest place. Callers rely on this, or add a neighbouring character such as the "*" to pick
  // out another place.
  for (std::size_t r = 0; r < lines.size(); ++r) {
    if (const auto c = lines[r].find(text); c != std::string::npos) {
      // The offset is in bytes, which equals the screen column as long as the text before it is
      // plain ASCII, as it is in these scenes.
      return {static_cast<int>(r), static_cast<int>(c)};
    }
  }
  return {-1, -1};
}

// The fullest scoreboard, eleven batters, six bowlers, target and result, fits 80x24.
TEST(SceneView, FullScoreboardFitsTheSmallestTerminal) {
  std::vector<terminal_testing::BatterLine> batters;
  // Batters 1 to 9 are out, 10 is the striker by its yellow card, and 11 is grey with no
  // dismissal, so it is still waiting.
  for (int i = 1; i <= 11; ++i) {
    batters.push_back({"Batter Number" + std::to_string(i), "100 (200)", i < 10 ? "Bowler Six" : "",
                       i == 10 ? terminal_testing::kYellow : terminal_testing::kGrey});
  }
  std::vector<terminal_testing::BowlerLine> bowlers;
  for (int i = 1; i <= 6; ++i) {
    // The sixth bowler has the ball, which puts the marker on the last row of the card.
    bowlers.push_back({"Bowler Numero" + std::to_string(i), "10/123 (20.0)", i == 6});
  }
  SceneFixture board(terminal_testing::Scoreboard(batters, bowlers, {"4"}, "Heat Wins"));
  terminal::Canvas canvas(24, 80);
  // Drawn straight into a canvas, so the map to look at is the returned one; the fixture's own map
  // is not filled by this call.
  const auto map = terminal::DrawScene(board.platform(), ViewState{}, canvas);
  const auto lines = canvas.Lines();
  EXPECT_FALSE(map.tooSmall);
  for (const char* text : {"CRR 8.18  RRR 8.00", "This over: 1 - W", "Partnership 4 (9)",
                           "5.3 G. Cloverdale to J. Tallowby, no run", "Heat won by 115 runs"}) {
    EXPECT_NE(Find(lines, text).first, -1) << text;
  }
  // Before the result the chase shows in its place.
  SceneFixture chasing(terminal_testing::Scoreboard(batters, bowlers, {"4"}));
  // A second board is needed because the fixture deactivates the chase as soon as a result is
  // given.
  EXPECT_NE(Find(chasing.Draw(24, 80), "Target 161: need 116 runs from 87 balls").first, -1);
  // "Batter Number1" is also the start of numbers 10 and 11; the later check that adds the
  // dismissal is the one that pins the first batter's own row.
  for (const auto& b : batters) EXPECT_NE(Find(lines, b.name).first, -1) << b.name;
  for (const auto& b : bowlers) EXPECT_NE(Find(lines, b.name).first, -1) << b.name;
  EXPECT_NE(Find(lines, "* Batter Number10").first, -1);
  EXPECT_NE(Find(lines, "* Bowler Numero6").first, -1);
  EXPECT_NE(Find(lines, "Heat Wins").first, -1);
  EXPECT_NE(Find(lines, "1st innings 1/160 (20.0)").first, -1);
  EXPECT_NE(Find(lines, "[s] Simulate").first, -1);
  // rfind from position 0 can match at the start only, so this says that the bottom row begins
  // with the hints.
  EXPECT_EQ(lines.back().rfind("Tab/arrows", 0), 0u);
  // Every batter row shows name, dismissal and figures in full.
  EXPECT_NE(Find(lines, "Batter Number1  b Bowler Six").first, -1);
  EXPECT_NE(Find(lines, "100 (200)").first, -1);
  EXPECT_NE(Find(lines, "10/123 (20.0)").first, -1);
}

// When the result appears, with its margin, nothing else moves.
TEST(SceneView, ResultAppearsWithoutMovingAnythingElse) {
  SceneFixture before(terminal_testing::SmallScoreboard());
  SceneFixture after(terminal_testing::SmallScoreboard("Heat Wins"));
  for (const auto& [rows, cols] : {std::pair{24, 80}, std::pair{30, 120}}) {
    // Both boards are drawn at the same size, so a difference in position can come only from the
    // result.
    const auto playing = before.Draw(rows, cols), decided = after.Draw(rows, cols);
    // The chase is not among the anchors, since it is hidden once there is a result.
    for (const char* anchor :
         {"Strikers  v  Heat", "(5.3)", "CRR 8.18", "Last 12 balls",
          "This over:", "5.3 G. Cloverdale", "Batter", "T. Nettleford", "[s] Simulate"}) {
      // Row and column are compared together, so a sideways shift fails as well as a vertical one.
      EXPECT_EQ(Find(playing, anchor), Find(decided, anchor)) << anchor << " at " << cols;
    }
    // The result and its margin take two neighbouring rows, and those same rows must be blank
    // during play. In the 24-row screen at 100 columns above, they are rows 17 and 18, counted
    // from 0.
    const int result = Find(decided, "Heat Wins").first;
    EXPECT_EQ(Find(decided, "Heat won by 115 runs").first, result + 1);
    EXPECT_EQ(playing[static_cast<std::size_t>(result)], "");
    EXPECT_EQ(playing[static_cast<std::size_t>(result + 1)], "");
  }
}

struct OverCase {
  // Written with its brackets, as in "(5.3)": five complete overs and three balls of the sixth.
  std::string overs;  // the scoreline's overs
  // Newest first, the order in which the strip shows them.
  std::vector<std::string> balls;
  // What follows the caption up to the end of the row, leading spaces included.
  std::string strip;
};

void PrintTo(const OverCase& c, std::ostream* os) { *os << c.overs; }

class OverEnds : public testing::TestWithParam<OverCase> {};

// A bar stands between the last ball of one over and the first of the next, newest first.
TEST_P(OverEnds, AreMarkedInTheBallStrip) {
  SceneFixture board(
      terminal_testing::Scoreboard({}, {{"N. Quenby", "0/0 (0.0)", true}}, GetParam().balls));
  // Replaces the fixture's fixed "2/45 (5.3)". The bars have to follow the overs in this text,
  // since the balls themselves carry no mark of where an over ended.
  board.Widget<platform::Label>("scoreline").SetText("0/10 " + GetParam().overs);
  const auto lines = board.Draw(24, 80);
  const auto [row, col] = Find(lines, "Last 12 balls, newest first:");
  // Stops the test here when the caption is missing, because the row is used as an index next.
  ASSERT_NE(row, -1);
  // 28 is the length of the caption, so the comparison starts right behind its colon.
  EXPECT_EQ(lines[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col) + 28),
            GetParam().strip);
}

// Fills the twelve places, so that no dots appear and the bars alone differ between the cases that
// use it.
const std::vector<std::string> kTwelve{"1", "2", "3", "4", "6", "W", "-", "1", "2", "3", "4", "6"};

// The digit after the point is the number of balls in the current over, and places the first bar;
// the next follows six balls later. With (5.3) the twelve balls split 3, 6 and 3, with (3.1) 1, 6
// and 5. With (5.0) the newest six form a finished over, so the split is 6 and 6 with no bar in
// front. In the (1.2) case the first over ends the list, so no bar stands before the dots for
// places without a ball.
INSTANTIATE_TEST_SUITE_P(
    Overs, OverEnds,
    testing::Values(OverCase{"(5.3)", kTwelve, "  1  2  3 | 4  6  W  -  1  2 | 3  4  6"},
                    OverCase{"(5.0)", kTwelve, "  1  2  3  4  6  W | -  1  2  3  4  6"},
                    OverCase{"(3.1)", kTwelve, "  1 | 2  3  4  6  W  - | 1  2  3  4  6"},
                    OverCase{"(0.2)", {"4", "-"}, "  4  -  .  .  .  .  .  .  .  .  .  ."},
                    OverCase{"(1.2)",
                             {"4", "-", "1", "1", "1", "1", "1", "1"},
                             "  4  - | 1  1  1  1  1  1  .  .  .  ."},
                    OverCase{"(0.0)", {}, "  .  .  .  .  .  .  .  .  .  .  .  ."}));

struct BottomCase {
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique there and made of letters, digits or underscores.
  std::string name;
  terminal::ViewState state;
  std::string line;
};

void PrintTo(const BottomCase& c, std::ostream* os) { *os << c.name; }

class BottomRow : public testing::TestWithParam<BottomCase> {};

// The left of the bottom row always reads in full at 80 columns: the ad and the seed give way
// first, then the hints that have no key of their own.
TEST_P(BottomRow, KeepsTheKeysAndMessagesWhole) {
  // The menu is used because it has a banner, whose ad competes with the note for the right of the
  // bottom row.
  SceneFixture menu(terminal_testing::Menu());
  EXPECT_EQ(menu.Draw(24, 80, GetParam().state).back(), GetParam().line);
}

// Builds a state whose note is 15 characters long, enough to compete for room with the ad and the
// texts on the left. An empty status, question and key list together give the default hints.
ViewState WithBottom(std::string status, std::string question,
                     std::vector<terminal::KeyHint> keys) {
  ViewState state;
  state.note = "seed 1234567890";
  state.status = std::move(status);
  state.question = std::move(question);
  state.keys = std::move(keys);
  return state;
}

// The first two hints have no key character of their own and may be dropped. With three spaces
// between them the six take 85 characters, too many for 80 columns; without "Tab/arrows: move"
// they take 66.
const std::vector<terminal::KeyHint> kMatchKeys{{"Tab/arrows: move"},    {"Enter: press"},
                                                {"e: sim innings", 'e'}, {"c: scorecard", 'c'},
                                                {"g: charts", 'g'},      {"q: quit", 'q'}};

// The default hints fill the row exactly: 41 characters, a gap of 2, the seed's 15, a gap of 2 and
// the ad's 20 make 80. The message about the unknown key takes 61, which leaves no room for the ad
// but enough for the seed. The question with its answers takes 51, so the ad fits and the seed no
// longer does beside it. After the match keys' 66 neither fits.
INSTANTIATE_TEST_SUITE_P(
    Texts, BottomRow,
    testing::Values(
        BottomCase{"hints", WithBottom("", "", {}),
                   "Tab/arrows: move   Enter: press   q: quit  seed 1234567890  Ad: Dice Cricket "
                   "Pro"},
        BottomCase{
            "unknownKey",
            WithBottom("Key 'z' does nothing here; the keys are shown in [ ], q quits", "", {}),
            "Key 'z' does nothing here; the keys are shown in [ ], q quits   seed "
            "1234567890"},
        BottomCase{"matchKeys", WithBottom("", "", kMatchKeys),
                   "Enter: press   e: sim innings   c: scorecard   g: charts   q: quit"},
        BottomCase{"question", WithBottom("", "Quit the game and lose this match?", {}),
                   "Quit the game and lose this match?   y: yes   n: no         Ad: Dice Cricket "
                   "Pro"}),
    [](const auto& param) { return param.param.name; });

struct SmallCase {
  int rows, cols;
  std::string message;  // on the middle row, centred
};

void PrintTo(const SmallCase& c, std::ostream* os) { *os << c.cols << "x" << c.rows; }

class TooSmall : public testing::TestWithParam<SmallCase> {};

TEST_P(TooSmall, AsksForALargerTerminalInOneLine) {
  const SmallCase& c = GetParam();
  SceneFixture board(terminal_testing::SmallScoreboard());
  const auto lines = board.Draw(c.rows, c.cols);
  // A scene that is not drawn must not leave anything to click, so the map is flagged and has no
  // hits.
  EXPECT_TRUE(board.map().tooSmall);
  EXPECT_TRUE(board.map().hits.empty());
  int written = 0;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    // Blank rows are skipped and the others counted, so the count below proves that the message
    // takes a single row.
    if (lines[r].empty()) continue;
    ++written;
    // Integer division picks the middle row: 11 of 23 rows, and 0 when there is just one.
    EXPECT_EQ(static_cast<int>(r), c.rows / 2);
    // The spaces in front are stripped, so the wording is compared here and not the centring.
    EXPECT_EQ(lines[r].substr(lines[r].find_first_not_of(' ')), c.message);
    EXPECT_LE(static_cast<int>(lines[r].size()), c.cols);
  }
  // A canvas of 0x0 has no row to write on, which is the case with the empty message.
  EXPECT_EQ(written, c.message.empty() ? 0 : 1);
}

// One row or one column short of 80x24 is enough to be refused. The wording shrinks with the
// width: the longest message takes 68 characters, the next 57, then 37, 25, 16 and 7, and the
// cases expect the longest that fits. At 50 columns, for example, 57 is too long and 37 is used;
// at 24 columns even 25 is one too many. At 4 columns the last word itself is cut, ending in "~".
INSTANTIATE_TEST_SUITE_P(
    Sizes, TooSmall,
    testing::Values(
        SmallCase{23, 80, "Please enlarge the terminal to at least 80x24 (it is 80x23); q quits"},
        SmallCase{24, 79, "Please enlarge the terminal to at least 80x24 (it is 79x24); q quits"},
        SmallCase{20, 60, "Please enlarge the terminal to 80x24 (now 60x20); q quits"},
        SmallCase{20, 50, "Enlarge to 80x24 (now 50x20); q quits"},
        SmallCase{10, 30, "Enlarge to 80x24; q quits"}, SmallCase{10, 24, "Enlarge to 80x24"},
        SmallCase{5, 12, "Enlarge"}, SmallCase{1, 4, "Enl~"}, SmallCase{0, 0, ""}));

// Reads the style of the text's first cell only, so the first character passed decides which cell
// is judged. A text starting with "* " samples the marker.
Style StyleAt(const terminal::Canvas& canvas, const std::string& text) {
  const auto [row, col] = Find(canvas.Lines(), text);
  EXPECT_NE(row, -1) << text;
  return canvas.At(row, col).style;
}

// Card states read through colour where there is colour, and through bold, reverse and the
// striker's '*' where there is none; the bowler with the ball and the focus show reversed.
TEST(SceneView, MarksStrikerBowlerAndFocusWithAndWithoutColours) {
  for (bool colours : {true, false}) {
    // Names the pass in a failure message, as both passes run the same lines.
    SCOPED_TRACE(colours ? "colours" : "no colours");
    SceneFixture board(terminal_testing::SmallScoreboard());
    ViewState state;
    state.colours = colours;
    // The focus is given by widget id, not by the caption on the screen.
    state.focus = "simulate";
    terminal::Canvas canvas(24, 80);
    // Uses its own canvas because the fixture's Draw returns plain text, in which the styles are
    // lost.
    terminal::DrawScene(board.platform(), state, canvas);
    // The marker also keeps Find from stopping at the commentary line, which names J. Tallowby
    // higher up.
    const Style striker = StyleAt(canvas, "* J. Tallowby");
    const Style nonStriker = StyleAt(canvas, "R. Pemberley");
    const Style waiting = StyleAt(canvas, "T. Nettleford");
    // Bold separates the two batters at the crease from the waiting one in both passes.
    EXPECT_TRUE(striker.bold);
    EXPECT_TRUE(nonStriker.bold);
    EXPECT_FALSE(waiting.bold);
    if (colours) {
      EXPECT_EQ(striker.bg, Hue::Yellow);
      EXPECT_EQ(nonStriker.bg, Hue::White);
      EXPECT_EQ(waiting.bg, Hue::Grey);
    } else {
      // Both are bold, so reverse has to make the difference where the backgrounds may not.
      EXPECT_TRUE(striker.reverse);
      EXPECT_FALSE(nonStriker.reverse);
      for (const Style& s : {striker, nonStriker, waiting}) EXPECT_EQ(s.bg, Hue::Default);
    }
    EXPECT_TRUE(StyleAt(canvas, "* G. Cloverdale").reverse);
    // The name also stands in the third batter's dismissal, two rows lower; Find reports the
    // higher one, which is in the bowling card.
    EXPECT_FALSE(StyleAt(canvas, "N. Quenby ").reverse);
    EXPECT_TRUE(StyleAt(canvas, "[s] Simulate").reverse);
    EXPECT_FALSE(StyleAt(canvas, "[b] Bowl").reverse);
  }
}

TEST(SceneView, ClickableWidgetsAreWhereTheirTextIs) {
  SceneFixture board(terminal_testing::SmallScoreboard());
  const auto lines = board.Draw(24, 80);
  for (const char* text : {"[b] Bowl", "[s] Simulate"}) {
    const auto [row, col] = Find(lines, text);
    // Two columns in is the closing bracket, so the key shown in front of the caption must be
    // clickable too.
    const terminal::Hit* hit = board.map().At(row, col + 2);
    // Ends the test before a missing hit would be dereferenced.
    ASSERT_NE(hit, nullptr) << text;
    EXPECT_EQ(hit->id, std::string(text) == "[b] Bowl" ? "bowl" : "simulate");
    // The cell just left of the text belongs to no widget, so the clickable area begins exactly at
    // the bracket.
    EXPECT_EQ(board.map().At(row, col - 1), nullptr);
  }
  // Plain text takes no clicks. Find stops at the commentary line here, where the name comes
  // first.
  EXPECT_EQ(board.map().At(Find(lines, "J. Tallowby").first, 5), nullptr);
}

TEST(SceneView, MenuKeepsFooterInTheFocusOrderAndTheBannerAtTheBottomRight) {
  SceneFixture menu(terminal_testing::Menu());
  ViewState state;
  state.note = "seed 123";
  const auto lines = menu.Draw(24, 80, state);
  // The order follows the groups, choices before footer; the banner holds a label and so adds
  // nothing.
  EXPECT_EQ(terminal::FocusOrder(menu.platform()),
            (std::vector<std::string>{"test", "t20", "community"}));
  const std::string& bottom = lines.back();
  // 20 is the length of the ad, so it must end the row with nothing after it.
  EXPECT_EQ(bottom.substr(bottom.size() - 20), "Ad: Dice Cricket Pro");
  EXPECT_NE(bottom.find("seed 123"), std::string::npos);
  EXPECT_EQ(bottom.rfind("Tab/arrows: move", 0), 0u);
  EXPECT_LE(bottom.size(), 80u);
  const auto [titleRow, titleCol] = Find(lines, "Dice Cricket");
  // The title has 12 characters, so centring in 80 columns starts it at 34. The ad repeats these
  // words, but on the last row, so Find meets the title first.
  EXPECT_EQ(titleCol, (80 - 12) / 2);
  // From top to bottom the screen must show title, choices and footer, in step with the focus
  // order above.
  EXPECT_LT(titleRow, Find(lines, "[t] Test match").first);
  EXPECT_LT(Find(lines, "[2] T20 leagues").first, Find(lines, "[c] Community").first);
}

TEST(SceneView, OpenListShowsEveryOptionBelowItsBoxAndTheyCanBeClicked) {
  SceneFixture selection(terminal_testing::Selection());
  // Values count from 0, so 1 selects "Heat", the text looked up in the box below.
  selection.Widget<platform::Dropdown>("team2").SetValue(1);
  ViewState state;
  state.focus = state.openList = "team2";
  // The highlight is put on "Stars", away from the selected value, to show that the "*" stays with
  // the selection.
  state.highlight = 3;
  const auto lines = selection.Draw(24, 80, state);
  const auto [boxRow, boxCol] = Find(lines, "[ Heat");
  ASSERT_NE(boxRow, -1);
  const std::vector<std::string> options{"Strikers", "Heat", "Hurricanes", "Stars", "Sixers"};
  for (int i = 0; i < 5; ++i) {
    // Option 0 is on the row right under the box, and the others follow without gaps.
    const int row = boxRow + 1 + i;
    // Compares from the box's column to the end of the row, so nothing of the scene may show to
    // the right of an option.
    EXPECT_EQ(lines[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(boxCol)),
              (i == 1 ? " * " : "   ") + options[static_cast<std::size_t>(i)]);
    // Three characters come before an option's text, so column 4 lies inside the word.
    const terminal::Hit* hit = selection.map().At(row, boxCol + 4);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->kind, terminal::HitKind::Option);
    EXPECT_EQ(hit->option, i);
  }
  // While a list is open its own keys replace the usual hints.
  EXPECT_EQ(lines.back(), "Up/Down: choose   Enter: pick   Esc: close");
}

TEST(SceneView, ShownOverlayCoversTheSceneAndTakesTheFocus) {
  // The scoreboard is built first and the overlay added to the same platform, so its buttons stay
  // active underneath.
  SceneFixture board([](platform::Platform& p) {
    terminal_testing::SmallScoreboard()(p);
    auto& overlay = terminal_testing::Group(p, "adVideo", cricket::layout::kOverlay);
    terminal_testing::Text(p, "ad.video", overlay, "A short video plays here");
    terminal_testing::Key(p, "ad.close", overlay, "Close ad", 'x');
  });
  const auto lines = board.Draw(24, 80);
  // "bowl" and "simulate" are still active but must drop out of the focus order while the overlay
  // shows.
  EXPECT_EQ(terminal::FocusOrder(board.platform()), std::vector<std::string>{"ad.close"});
  EXPECT_EQ(Find(lines, "J. Tallowby").first, -1);
  EXPECT_NE(Find(lines, "A short video plays here").first, -1);
  // Checked with ASSERT because the single hit is read by index next.
  ASSERT_EQ(board.map().hits.size(), 1u);
  EXPECT_EQ(board.map().hits[0].id, "ad.close");
  // The overlay's frame starts on the top row and spans the width: 78 dashes and two corners make
  // 80.
  EXPECT_EQ(lines.front(), "+" + std::string(78, '-') + "+");

  // Hiding the overlay is the one change made, so the scene and its focus order must come back by
  // themselves on the next draw.
  board.platform().FindByName("adVideo")->SetActive(false);
  const auto after = board.Draw(24, 80);
  EXPECT_NE(Find(after, "J. Tallowby").first, -1);
  EXPECT_EQ(terminal::FocusOrder(board.platform()), (std::vector<std::string>{"bowl", "simulate"}));
}

TEST(SceneView, HiddenWidgetsAreNotDrawnOrClickable) {
  SceneFixture board(terminal_testing::SmallScoreboard("Heat Wins"));
  board.platform().FindByName("simulate")->SetActive(false);
  // The panel is the parent of the result and margin labels. They stay active themselves, so this
  // checks that a hidden group hides its children.
  board.platform().FindByName("winningPanel")->SetActive(false);
  const auto lines = board.Draw(24, 80);
  EXPECT_EQ(Find(lines, "Simulate").first, -1);
  EXPECT_EQ(Find(lines, "Heat Wins").first, -1);
  EXPECT_EQ(terminal::FocusOrder(board.platform()), std::vector<std::string>{"bowl"});
  // Looks through the whole map, since a hidden button has no text on the screen by which to find
  // its place.
  for (const auto& hit : board.map().hits) EXPECT_NE(hit.id, "simulate");
}

}  // namespace
