/*
 * Draws the season hub, the leaders page and the super over on an in-memory canvas and searches
 * the resulting lines for text. One builder gives a fixed mid-season view; most hub tests draw it,
 * some after changing a copy, and look up the row a text landed on, so that placing is checked as
 * well as wording. The click map is kept with the lines, which lets a test ask what a click on a
 * drawn label would do.
 */
#include <gtest/gtest.h>

#include "terminal/BigText.h"
#include "terminal/Canvas.h"
#include "terminal/SeasonSheets.h"
#include "terminal/Text.h"

namespace {

using season::HubMatch;
using season::HubRow;
using season::HubView;
using terminal::Canvas;
using terminal::ViewState;
using terminal::sheet::Choice;

const std::vector<Choice> kActions{{'p', "Play"},      {'s', "Simulate"}, {'f', "Fixtures/results"},
                                   {'c', "Scorecard"}, {'g', "Charts"},   {'l', "Leaders"},
                                   {'q', "Quit"}};

// A finished match carries its result as one ready-made line; the home and away names stay at
// their defaults, so what the hub prints for it comes from that line.
HubMatch Played(int number, std::string stage, std::string line, bool yours = false) {
  HubMatch match;
  match.number = number;
  match.stage = std::move(stage);
  match.played = true;
  match.line = std::move(line);
  match.yours = yours;
  return match;
}

// An IPL hub a fortnight in: Royals to play Capitals away, second in the table.
HubView MidSeason() {
  HubView hub;
  hub.competition = "ipl";
  hub.seed = "42";
  hub.you = "Royals";
  HubMatch next;
  next.number = 15;
  next.stage = "League";
  next.home = "Capitals";
  next.away = "Royals";
  next.yours = true;
  hub.next = next;
  hub.rateTitle = "NRR";
  const char* teams[] = {"Indians", "Royals",    "Capitals", "Challengers",
                         "Riders",  "Hyderabad", "Punjab",   "Super Kings"};
  // Pairs of sides share a record, as i / 2 drops the remainder: Royals at i = 1 get 4 won, 0 lost
  // and 8 points, Capitals at i = 2 get 3, 1 and 6. Won and lost add up to the 4 played.
  for (int i = 0; i < 8; ++i) {
    HubRow row;
    row.position = i + 1;
    row.team = teams[i];
    row.played = 4;
    row.won = 4 - i / 2;
    row.lost = i / 2;
    row.points = 2 * row.won;
    row.rate = i < 4 ? "+0.412" : "-0.203";
    row.yours = row.team == "Royals";
    hub.table.push_back(row);
  }
  hub.lastResults = {
      Played(12, "League", "Challengers 7/165 (20.0) beat Royals 10/164 (13.1) by 1 run", true),
      Played(13, "League", "Riders 7/105 (10.2) beat Hyderabad 6/102 (20.0) by 3 wickets"),
      Played(14, "League", "Indians 9/157 (20.0) beat Punjab 10/121 (18.0) by 36 runs")};
  // In a leader's entry the third value is the main figure and the fourth goes with it where the
  // list needs one: 102 and 44 are drawn as "102 (44)", 5 and 13 as "5/13".
  hub.leaders.runs = {{"V. Chundawat", 5, 518, 0, 18, false}};
  hub.leaders.wickets = {{"K. Boparai", 2, 27, 0, 3, false}};
  hub.leaders.highestScore = {{"W. Quashiebo", 1, 102, 44, 48, false}};
  hub.leaders.bestBowling = {{"G. Eluri", 7, 5, 13, 37, false}};
  hub.leaders.sixes = {{"V. Chundawat", 5, 38, 0, 18, false}};
  hub.change = "Royals 3rd to 2nd, 6 to 8 points, NRR +0.104 to +0.412";
  return hub;
}

struct Drawn {
  std::vector<std::string> lines;
  terminal::ViewMap map;
  std::string text;  // every line, for looking things up
};

Drawn DrawHub(const HubView& hub, int rows, int cols, int focus = 0) {
  Canvas canvas(rows, cols);
  ViewState state;
  state.colours = false;
  terminal::view::DrawContext context(state, canvas);
  // A blank column is left at each side and the width stops at 120: 80 columns give a width of 78
  // from column 1, 132 give 120 from column 6.
  context.width = std::min(cols - 2, 120);
  context.left = (cols - context.width) / 2;
  terminal::sheet::DrawHub(context, hub, session::Competition::IPL, kActions, focus);
  Drawn drawn{canvas.Lines(), std::move(context.map), {}};
  for (const std::string& line : drawn.lines) drawn.text += line + "\n";
  return drawn;
}

// The row a text is on, or -1.
int RowOf(const Drawn& drawn, const std::string& text) {
  for (std::size_t i = 0; i < drawn.lines.size(); ++i) {
    // The first row from the top wins, so a name that also stands in the heading needs more text
    // to find its table row, as in " 2  Royals".
    if (drawn.lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

// At the smallest terminal and a large one, the hub shows everything at a glance, above the
// bottom row: the next fixture, what changed, the whole table with the side marked, the best
// at each, the last results and the actions.
TEST(SeasonHub, ShowsTheSeasonAtAGlanceAt80x24AndLarger) {
  for (const auto& [rows, cols] : {std::pair{24, 80}, std::pair{40, 132}}) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    const Drawn drawn = DrawHub(MidSeason(), rows, cols);
    for (const std::string& line : drawn.lines) EXPECT_LE(terminal::Columns(line), cols) << line;
    EXPECT_LT(RowOf(drawn, "[q] Quit"), rows - 1) << drawn.text;
    for (const char* text :
         {"IPL season, seed 42: you are Royals", "Next: match 15, League, v Capitals (away)",
          "Royals 3rd to 2nd, 6 to 8 points, NRR +0.104 to +0.412", "V. Chundawat", "518",
          "102 (44)", "5/13", "Last results", "[p] Play", "[s] Simulate", "[f] Fixtures/results",
          "[c] Scorecard", "[g] Charts", "[l] Leaders",
          "Riders 7/105 (10.2) beat Hyderabad 6/102 (20.0) by 3 wickets"}) {
      EXPECT_NE(RowOf(drawn, text), -1) << text << "\n" << drawn.text;
    }
    for (const HubRow& row : MidSeason().table) {
      EXPECT_NE(RowOf(drawn, row.team), -1) << row.team << "\n" << drawn.text;
    }
    // The leaders stand beside the table, from its heading down.
    EXPECT_EQ(RowOf(drawn, "  Leaders"), RowOf(drawn, "Pts")) << drawn.text;
    // The player's side and his match are marked.
    const int royals = RowOf(drawn, " 2  Royals");
    // Stops the test when the row is missing, since -1 cast to an index would read far outside the
    // lines.
    ASSERT_NE(royals, -1) << drawn.text;
    EXPECT_NE(drawn.lines[static_cast<std::size_t>(royals)].find("> "), std::string::npos);
    EXPECT_NE(RowOf(drawn, "> 12  Challengers 7/165 (20.0) beat Royals"), -1) << drawn.text;
  }
}

// Finds each label in the drawn text, then asks the click map about that very cell, so a target
// that drifts from its label fails.
TEST(SeasonHub, EachActionIsAClickThatTypesItsKey) {
  const Drawn drawn = DrawHub(MidSeason(), 24, 80);
  for (const Choice& action : kActions) {
    const std::string text = terminal::sheet::ChoiceText(action);
    const int row = RowOf(drawn, text);
    ASSERT_NE(row, -1) << text;
    // The offset counts bytes, so it serves as a column only while everything before the label is
    // one byte a character.
    const int col = static_cast<int>(drawn.lines[static_cast<std::size_t>(row)].find(text));
    // One past the label's start is the key inside the brackets, the p of "[p] Play".
    const terminal::Hit* hit = drawn.map.At(row, col + 1);
    ASSERT_NE(hit, nullptr) << text;
    EXPECT_EQ(hit->kind, terminal::HitKind::Key);
    EXPECT_EQ(hit->option, action.key) << text;
  }
}

// Once the league is over the bracket shows, above the last results; at the end the champion
// and the player's finish head the hub.
TEST(SeasonHub, ShowsTheBracketAndAtTheEndTheChampionAndTheFinish) {
  HubView hub = MidSeason();
  // One match played and one still to play: the first prints its result line, the second, with an
  // empty line, its two sides and "to play".
  hub.bracket = {
      Played(57, "Qualifier 1", "Indians 9/195 (20.0) beat Royals 7/167 (20.0) by 28 runs", true),
      HubMatch{58, "Eliminator", 0, "Capitals", "Challengers", false, false, "", ""}};
  Drawn drawn = DrawHub(hub, 24, 80);
  const int playOffs = RowOf(drawn, "Play-offs");
  ASSERT_NE(playOffs, -1) << drawn.text;
  EXPECT_NE(RowOf(drawn, "Eliminator   Capitals v Challengers: to play"), -1) << drawn.text;
  EXPECT_LT(playOffs, RowOf(drawn, "Last results")) << drawn.text;

  hub.step = season::Step::Finished;
  hub.next.reset();
  hub.champions = {"Indians"};
  hub.finish = "Royals: runners-up";
  drawn = DrawHub(hub, 24, 80);
  EXPECT_NE(RowOf(drawn, "Champion: Indians"), -1) << drawn.text;
  EXPECT_NE(RowOf(drawn, "Royals: runners-up"), -1) << drawn.text;
  EXPECT_EQ(RowOf(drawn, "Next:"), -1) << drawn.text;
}

// Every figure and result is drawn whole at every size: a long innings' "133* (126)" among the
// leaders, and play-off lines longer than the width, broken between words under their result.
TEST(SeasonHub, FiguresAndResultsAreNeverCut) {
  HubView hub = MidSeason();
  // The final true marks a not-out score: 133 with 126 becomes "133* (126)", the widest figure
  // here.
  hub.leaders.highestScore = {{"W. Quashiebo", 1, 133, 126, 48, true},
                              {"V. Chundawat", 5, 81, 43, 18, true}};
  hub.step = season::Step::Finished;
  hub.next.reset();
  hub.change.clear();
  hub.champions = {"Indians"};
  hub.finish = "Royals: runners-up";
  // The tied match's line is 101 characters long, more than the 78 columns drawn on at 80, so it
  // has to break.
  hub.bracket = {
      Played(57, "Qualifier 1", "Indians 9/195 (20.0) beat Royals 7/167 (20.0) by 28 runs", true),
      Played(58, "Eliminator", "Riders 10/160 (16.0) beat Hyderabad 10/144 (15.4) by 16 runs"),
      Played(59, "Qualifier 2",
             "Royals 8/165 (20.0) tied with Riders 8/165 (20.0); Royals won the super over "
             "(1/11 (1.0) v 2/7 (0.5))",
             true),
      Played(60, "Final", "Indians 10/95 (11.5) beat Royals 10/91 (12.3) by 4 runs", true)};
  for (const auto& [rows, cols] : {std::pair{24, 80}, std::pair{40, 132}}) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    const Drawn drawn = DrawHub(hub, rows, cols);
    // A tilde is what Fit puts where it cuts a text, so none on the screen means nothing was
    // shortened that way; no name or result here contains one.
    EXPECT_EQ(drawn.text.find('~'), std::string::npos) << drawn.text;
    for (const char* whole : {"133* (126)", "Eliminator   Riders 10/160 (16.0) beat Hyderabad",
                              "by 16 runs", "won the super over", "Final        Indians 10/95"}) {
      EXPECT_NE(RowOf(drawn, whole), -1) << whole << "\n" << drawn.text;
    }
    // A second row of a result stands under the result, not under the number.
    const int eliminator = RowOf(drawn, "Eliminator");
    const std::string& under = drawn.lines[static_cast<std::size_t>(eliminator + 1)];
    // Where the width is enough the result stays on one row and the row below belongs to something
    // else, so the alignment is checked only after a break.
    if (under.find("by 16 runs") != std::string::npos) {
      EXPECT_EQ(under.find_first_not_of(' '),
                drawn.lines[static_cast<std::size_t>(eliminator)].find("Riders"));
    }
  }
  Canvas canvas(24, 80);
  ViewState state;
  terminal::view::DrawContext context(state, canvas);
  context.width = 78;
  context.left = 1;
  terminal::sheet::DrawLeaders(context, hub, session::Competition::IPL, 0);
  std::string text;
  for (const std::string& line : canvas.Lines()) text += line + "\n";
  EXPECT_NE(text.find("133* (126)"), std::string::npos) << text;
  EXPECT_EQ(text.find('~'), std::string::npos) << text;
}

TEST(SeasonHub, TableLinesAndFiguresReadAsThePrintedSeason) {
  // The third value is the group: 0 goes with false, which leaves that column out. The player's
  // own side gets ">" in front.
  HubRow row{3, "Super Kings", 0, 14, 8, 6, 0, 16, "+0.534", true};
  EXPECT_EQ(terminal::sheet::TableLine(row, false), ">  3  Super Kings  14  8  6  0  16  +0.534");
  // With true the group letter stands between the place and the name, and another side's row
  // starts with a blank where the ">" was, so the places stay aligned.
  row.group = 'B';
  row.yours = false;
  EXPECT_EQ(terminal::sheet::TableLine(row, true), "   3  B  Super Kings  14  8  6  0  16  +0.534");
  // The two flags choose the form: the first adds the second number in brackets and a star for not
  // out, the second gives "5/13", and with neither the main figure stands alone.
  const season::Leader score{"S. Kachhwaha", 5, 81, 43, 43, true};
  EXPECT_EQ(terminal::sheet::LeaderFigure(score, true, false), "81* (43)");
  const season::Leader figures{"G. Eluri", 7, 5, 13, 37, false};
  EXPECT_EQ(terminal::sheet::LeaderFigure(figures, false, true), "5/13");
  EXPECT_EQ(terminal::sheet::LeaderFigure(figures, false, false), "5");
}

// The super over reads as a scoreboard of its own, marked "Super over": the sides, the score,
// the target in the second over, the batters, the bowler, this over's balls, the overs before,
// and once decided the result with the way back to the hub.
TEST(SeasonSuperOver, DrawsTheOverBallByBallAndTheResult) {
  season::SuperOverScene scene;
  scene.battingTeam = "Punjab";
  scene.bowlingTeam = "Royals";
  scene.striker = "K. Boparai";
  scene.nonStriker = "A. Basra";
  scene.bowler = "P. Kunjumon";
  // The score text is set apart from its numbers and must agree with them: 1 wicket, 9 runs and 4
  // balls make "1/9 (0.4)", and the two batters' 5 and 4 make the 9.
  scene.runs = 9;
  scene.wickets = 1;
  scene.balls = 4;
  scene.score = "1/9 (0.4)";
  // One more than the 11 runs of the over before.
  scene.target = 12;
  scene.batters = {{"K. Boparai", "not out", 5, 2, true},
                   {"A. Basra", "b P. Kunjumon", 4, 2, false},
                   {"S. Dhillon", "", 0, 0, false}};
  scene.bowlerFigures = "1/9 (0.4)";
  scene.lastBalls = {"1", "4", "W", "-"};
  scene.overs = {"Royals 11/1 (1.0)"};
  scene.forecast = "Win chance: Royals 38%, Punjab 52%, tie 10%";
  const auto draw = [](const season::SuperOverScene& shown, const std::vector<Choice>& actions) {
    Canvas canvas(24, 80);
    ViewState state;
    state.colours = false;
    terminal::view::DrawContext context(state, canvas);
    context.width = 78;
    context.left = 1;
    terminal::sheet::DrawSuperOver(context, shown, actions, 0);
    std::string text;
    for (const std::string& line : canvas.Lines()) text += line + "\n";
    return text;
  };
  std::string text = draw(scene, {{'b', "Bowl"}, {'s', "Simulate"}});
  // The spaces count: name, dismissal, score and bowler stand in fixed columns, the striker
  // starred with the bowler on the same row, and S. Dhillon's dismissal left blank.
  for (const char* shown :
       {"Super over", "Punjab  v  Royals", "Target 12", "R (B)", "W/R (Ov)",
        " * K. Boparai      not out              5 (2)    P. Kunjumon     1/9 (0.4)",
        "   A. Basra        b P. Kunjumon        4 (2)",
        "   S. Dhillon                           0 (0)", "This over: 1 4 W -",
        "Win chance: Royals 38%, Punjab 52%, tie 10%", "Royals 11/1 (1.0)", "[b] Bowl",
        "[s] Simulate"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }
  // The large figures are wickets/runs, as on the match board, with the overs beside them.
  const auto big = terminal::BigText("1/9");
  ASSERT_TRUE(big.has_value());
  EXPECT_NE(text.find((*big)[1] + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find((*big)[2] + "  (0.4)\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("won the super over"), std::string::npos) << text;

  // The same scene is drawn again as a decided second round, which adds "(2)" to the heading and
  // leaves one action.
  scene.round = 2;
  scene.over = true;
  scene.result = "Punjab won the super over";
  text = draw(scene, {{'h', "Back to the hub"}});
  for (const char* shown : {"Super over (2)", "Punjab won the super over", "[h] Back to the hub"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }
}

}  // namespace
