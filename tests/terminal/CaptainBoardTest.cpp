#include <algorithm>

#include <gtest/gtest.h>

#include "terminal/CaptainBoard.h"
#include "terminal/SceneFixture.h"

namespace {

using session::ChoiceKind;
using terminal::CaptainBoard;
using terminal::CaptainOption;
using terminal::HitKind;
using terminal::ViewState;
using terminal_testing::SceneFixture;

// Every option of both choices has a key of its own, and that key chooses it; no other key
// chooses anything.
TEST(CaptainKeys, EachOptionHasItsOwnKeyAndEachKeyItsOption) {
  std::vector<int> keys;
  for (const ChoiceKind choice : {ChoiceKind::Intent, ChoiceKind::Plan}) {
    for (std::size_t option = 0; option < session::kOptions; ++option) {
      const int key = terminal::OptionKey(choice, option);
      keys.push_back(key);
      const auto keyed = terminal::OptionOfKey(key);
      ASSERT_TRUE(keyed.has_value()) << key;
      EXPECT_EQ(keyed->choice, choice);
      EXPECT_EQ(keyed->option, option);
    }
  }
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<int>{'1', '2', '3', '4', '5', '6'}));
  // Attack first, as the advice reads.
  EXPECT_EQ(terminal::OptionKey(ChoiceKind::Intent, 2), '1');
  EXPECT_EQ(terminal::OptionKey(ChoiceKind::Plan, 0), '6');
  for (const int other : {'0', '7', 'v', 'p', 'a'}) EXPECT_FALSE(terminal::OptionOfKey(other));
}

// A Steady captain bats for the Strikers, the player fields for the Heat: in the first innings
// the intent is the computer's, the plan and the bowler the player's.
session::CaptainView PlayerFields() {
  session::CaptainView view;
  view.on = true;
  view.player = session::Captained::Second;
  view.opponent = session::CaptainLevel::Steady;
  view.inPlay = true;
  view.batting = 0;
  view.intent = session::Intent::Attack;
  view.plan = session::Plan::Contain;
  view.planIsPlayers = true;
  view.mayBowlNextOver = {true, false, true, true, true, true};
  return view;
}

const std::array<std::string, 2> kTeams{"Strikers", "Heat"};
const std::array<std::string, 6> kBowlers{"N. Quenby", "G. Cloverdale", "C", "D", "E", "F"};

session::Advice AdviceFor(int side, ChoiceKind choice, std::array<double, 3> win) {
  session::Advice advice;
  advice.side = side;
  advice.choice = choice;
  advice.win = win;
  return advice;
}

// The player's choice gets buttons, each with its chance once the advice of that very side
// and choice is in; the computer's choice names its captain; a held bowler shows only while he
// may bowl the next over.
TEST(CaptainBoard, ButtonsForThePlayersChoiceWithItsOwnAdviceOnly) {
  const session::CaptainView view = PlayerFields();
  EXPECT_FALSE(terminal::BoardOf(session::CaptainView{}, kTeams, kBowlers, 0, {}));
  session::CaptainView between = view;
  between.inPlay = false;
  EXPECT_FALSE(terminal::BoardOf(between, kTeams, kBowlers, 0, {})) << "no innings in play";

  const std::vector<session::Advice> advice{
      AdviceFor(0, ChoiceKind::Intent, {0.1, 0.2, 0.3}),  // the batting side's: not his
      AdviceFor(1, ChoiceKind::Plan, {0.62, 0.5, 0.004}),
  };
  const auto board = terminal::BoardOf(view, kTeams, kBowlers, 3, advice);
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->rows[0].side, "Strikers");
  EXPECT_EQ(board->rows[0].standing, "Attack");
  EXPECT_EQ(board->rows[0].captain, "Steady");
  EXPECT_TRUE(board->rows[0].options.empty());
  EXPECT_EQ(board->rows[1].side, "Heat");
  EXPECT_EQ(board->rows[1].standing, "Contain");
  const std::vector<CaptainOption> plans{
      {'4', "Attack", 1, false}, {'5', "Normal", 50, false}, {'6', "Contain", 62, true}};
  EXPECT_EQ(board->rows[1].options, plans);
  EXPECT_TRUE(board->picksBowler);
  EXPECT_EQ(board->nextBowler, 3);
  EXPECT_EQ(board->nextBowlerName, "C");

  const auto waiting = terminal::BoardOf(view, kTeams, kBowlers, 2, {advice[0]});
  ASSERT_TRUE(waiting.has_value());
  for (const CaptainOption& option : waiting->rows[1].options) EXPECT_FALSE(option.percent);
  EXPECT_EQ(waiting->nextBowler, 0) << "the bowler of this over may not bowl the next";
}

// A hold is for an over to come: none in a limited-overs innings' last over, but one at the
// change before it; a Test's innings always has another.
TEST(CaptainBoard, OffersTheNextOversBowlerOnlyWhileAnotherOverComes) {
  const struct {
    int overs, balls;
    bool comes;
  } cases[] = {{20, 0, true},    {20, 113, true},  {20, 114, true},
               {20, 115, false}, {20, 119, false}, {0, 900, true}};
  for (const auto& c : cases) {
    session::MatchState state;
    state.oversPerInnings = c.overs;
    state.scores[0].balls = c.balls;
    EXPECT_EQ(terminal::NextOverComes(state), c.comes) << c.overs << " overs, " << c.balls;
  }
  const auto last = terminal::BoardOf(PlayerFields(), kTeams, kBowlers, 3, {}, /*nextOver=*/false);
  ASSERT_TRUE(last.has_value());
  EXPECT_FALSE(last->picksBowler);
  EXPECT_EQ(last->nextBowler, 0);
}

CaptainBoard Board(bool advised) {
  const session::CaptainView view = PlayerFields();
  std::vector<session::Advice> advice;
  if (advised) advice.push_back(AdviceFor(1, ChoiceKind::Plan, {0.62, 0.5, 0.41}));
  return *terminal::BoardOf(view, kTeams, {"N. Quenby", "G. Cloverdale", "", "", "", ""}, 1,
                            advice);
}

struct BoardCase {
  int rows, cols;
  std::vector<std::string> lines;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.cols << "x" << c.rows; }

class CaptainScreen : public testing::TestWithParam<BoardCase> {};

// The choices stand in the rows the result keeps, the next over's bowler under the bowling
// card where the batting card leaves room; the rest of the board is as it always was.
TEST_P(CaptainScreen, DrawsTheChoicesInTheResultsRows) {
  const BoardCase& c = GetParam();
  SceneFixture board(terminal_testing::SmallScoreboard());
  ViewState state;
  state.note = "seed 7";
  state.captain = Board(/*advised=*/true);
  const auto lines = board.Draw(c.rows, c.cols, state);
  EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CaptainScreen,
    testing::Values(
        BoardCase{
            24,
            80,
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
                " * J. Tallowby          not out           23 (18)   > N. Quenby      1/20 (3.0)",
                "   R. Pemberley         not out             4 (9)   * G. Cloverdale  1/25 (2.3)",
                "   Bartholomew Fitzwil~ b N. Quenby       12 (10)",
                "   T. Nettleford                            0 (0)     [v] Next over: N. Quenby",
                "",
                " Strikers bat    Attack (Steady captain)",
                " Heat field      [4] Attack 41%     [5] Normal 50%   * [6] Contain 62%",
                "",
                "                            [b] Bowl   [s] Simulate",
                "",
                "",
                "Tab/arrows: move   Enter: press   q: quit                                seed 7",
            }},
        BoardCase{30,
                  120,
                  {
                      "",
                      "",
                      "             Strikers  v  Heat",
                      "              _           _                    1st innings 1/160 (20.0)",
                      "              _|   / |_| |_                    Target 161: need 116 runs "
                      "from 87 balls",
                      "             |_   /    |  _|  (5.3)            CRR 8.18  RRR 8.00",
                      "",
                      "",
                      "             Last 12 balls, newest first:  4  W  - | 1  .  .  .  .  .  .  "
                      ".  .",
                      "",
                      "",
                      "             This over: 1 - W                                             "
                      "               Partnership 4 (9)",
                      "             5.3 G. Cloverdale to J. Tallowby, no run",
                      "",
                      "",
                      "               Batter                         How out             R (B)   "
                      "       Bowler           W/R (Ov)",
                      "             * J. Tallowby                    not out           23 (18)   "
                      "     > N. Quenby      1/20 (3.0)",
                      "               R. Pemberley                   not out             4 (9)   "
                      "     * G. Cloverdale  1/25 (2.3)",
                      "               Bartholomew Fitzwilliam-Smythe b N. Quenby       12 (10)",
                      "               T. Nettleford                                      0 (0)   "
                      "       [v] Next over: N. Quenby",
                      "",
                      "",
                      "             Strikers bat    Attack (Steady captain)",
                      "             Heat field      [4] Attack 41%     [5] Normal 50%   * [6] "
                      "Contain 62%",
                      "",
                      "",
                      "                                                [b] Bowl   [s] Simulate",
                      "",
                      "",
                      "Tab/arrows: move   Enter: press   q: quit                                  "
                      "                                      seed 7",
                  }}));

// Nothing moves as the advice comes and goes, nor when the result takes the choices' rows at
// the end: every button keeps its place and its width, and so does the rest of the board.
TEST(CaptainScreen, NothingMovesAsTheAdviceComesAndTheResultTakesItsRows) {
  SceneFixture playing(terminal_testing::SmallScoreboard());
  SceneFixture decided(terminal_testing::SmallScoreboard("Heat Wins"));
  for (const auto& [rows, cols] : {std::pair{24, 80}, std::pair{30, 120}}) {
    ViewState advised, waiting;
    advised.captain = Board(/*advised=*/true);
    waiting.captain = Board(/*advised=*/false);
    const auto withAdvice = playing.Draw(rows, cols, advised);
    const auto withAdviceHits = playing.map().hits;
    playing.Draw(rows, cols, waiting);
    EXPECT_EQ(playing.map().hits, withAdviceHits) << cols;
    const auto plain = playing.Draw(rows, cols);
    const auto result = decided.Draw(rows, cols);
    for (std::size_t r = 0; r < plain.size(); ++r) {
      const bool choiceRow = withAdvice[r].find(" field ") != std::string::npos ||
                             withAdvice[r].find(" bat ") != std::string::npos;
      if (choiceRow) {
        // The choices' rows are the result's, blank without Captain mode.
        EXPECT_EQ(plain[r], "") << r;
        EXPECT_NE(result[r], "") << r;
      } else if (withAdvice[r].find("[v] Next over") == std::string::npos &&
                 withAdvice[r].find("> N. Quenby") == std::string::npos) {
        EXPECT_EQ(withAdvice[r], plain[r]) << r << " at " << cols;
      }
    }
  }
}

// The setting stands under the team selection, lined up with its pickers, the advice's rule
// beneath it once the player captains a side.
TEST(CaptainSetting, StandsUnderTheTeamSelection) {
  SceneFixture selection(terminal_testing::Selection());
  ViewState state;
  state.captainSetting = terminal::SettingOf(session::Captained::First,
                                             session::CaptainLevel::Shrewd, {"Strikers", "Heat"});
  const auto lines = selection.Draw(24, 80, state);
  const std::vector<std::string> expected{
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "                   First team (bats first)  [ Strikers   v ]",
      "",
      "                   Second team              [ Strikers   v ]",
      "",
      "",
      "                                  [c] Continue",
      "",
      "                   [p] You captain          Strikers (bats first)",
      "                   [o] Computer captains    Shrewd, the game's own advice",
      "",
      "                   Beside each option, your side's chance of a win with it: the",
      "                   option and the other side's choice kept to the end of the",
      "                   innings, then Normal for both.",
      "",
      "",
      "Tab/arrows: move   Enter: press   q: quit",
  };
  EXPECT_EQ(lines, expected);
  // Each setting is a key a click types.
  int keys = 0;
  for (const terminal::Hit& hit : selection.map().hits) {
    if (hit.kind == HitKind::Key && (hit.option == 'p' || hit.option == 'o')) ++keys;
  }
  EXPECT_EQ(keys, 2);
  // Without a side of his, no rule.
  state.captainSetting = terminal::SettingOf(session::Captained::None, session::CaptainLevel::Dice,
                                             {"Strikers", "Heat"});
  const auto plain = selection.Draw(24, 80, state);
  EXPECT_EQ(plain[15], "                   [p] You captain          neither side");
  EXPECT_EQ(plain[16], "                   [o] Computer captains    Dice, changes nothing");
  EXPECT_EQ(plain[18], "");
}

}  // namespace
