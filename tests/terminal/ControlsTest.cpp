#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "session/PlayerOfMatch.h"
#include "session/Record.h"
#include "terminal/Controls.h"
#include "terminal/SceneFixture.h"
#include "terminal/TerminalGame.h"

namespace {

using terminal::Controls;
using terminal::Key;
using terminal::KeyKind;
using terminal::Outcome;
using terminal_testing::SceneFixture;

Key Char(char c) { return {KeyKind::Char, c}; }
Key K(KeyKind kind) { return {kind, 0}; }

// Presses and picks straight on a fixture scene, which has no innings to play out.
class FixtureDoor : public terminal::ControlsDoor {
 public:
  explicit FixtureDoor(platform::Platform& platform) : platform_(platform) {}
  void Press(const platform::Button& button) override {
    platform_.Press(const_cast<platform::Button&>(button));
  }
  void Select(const platform::Dropdown& dropdown, int option) override {
    const_cast<platform::Dropdown&>(dropdown).SetValue(option);
  }

 private:
  platform::Platform& platform_;
};

// A fixture scene with controls drawn once at the smallest full size, counting presses.
class ControlsOn {
 public:
  explicit ControlsOn(SceneFixture::Build build)
      : scene_(std::move(build)), door_(scene_.platform()), controls_(scene_.platform(), door_) {
    for (const char* id : {"bowl", "simulate", "continue", "test", "t20", "community"}) {
      if (auto* b = dynamic_cast<platform::Button*>(scene_.platform().FindByName(id))) {
        b->Bind([this, id] { presses_.push_back(id); });
      }
    }
    Draw();
  }
  void Draw(int rows = 24, int cols = 80) {
    terminal::Canvas canvas(rows, cols);
    controls_.Draw(canvas);
    lines_ = canvas.Lines();
  }
  Outcome Press(const Key& key) {
    const Outcome outcome = controls_.OnKey(key);
    Draw();
    return outcome;
  }
  Controls& controls() { return controls_; }
  SceneFixture& scene() { return scene_; }
  const std::vector<std::string>& presses() const { return presses_; }
  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& focus() const { return controls_.state().focus; }

 private:
  SceneFixture scene_;
  FixtureDoor door_;
  Controls controls_;
  std::vector<std::string> presses_;
  std::vector<std::string> lines_;
};

struct FocusCase {
  std::vector<Key> keys;
  std::string focus;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
  *os << c.keys.size() << " keys to " << c.focus;
}

class FocusMoves : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusMoves, TabAndArrowsGoRoundTheShownControls) {
  ControlsOn menu(terminal_testing::Menu());
  EXPECT_EQ(menu.focus(), "test");
  for (const Key& key : GetParam().keys) EXPECT_EQ(menu.Press(key), Outcome::Moved);
  EXPECT_EQ(menu.focus(), GetParam().focus);
  EXPECT_TRUE(menu.presses().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusMoves,
    testing::Values(FocusCase{{}, "test"}, FocusCase{{K(KeyKind::Tab)}, "t20"},
                    FocusCase{{K(KeyKind::Down), K(KeyKind::Right)}, "community"},
                    FocusCase{{K(KeyKind::Tab), K(KeyKind::Tab), K(KeyKind::Tab)}, "test"},
                    FocusCase{{K(KeyKind::BackTab)}, "community"},
                    FocusCase{{K(KeyKind::Up), K(KeyKind::Left)}, "t20"}),
    [](const testing::TestParamInfo<FocusCase>& focusCase) {
      return std::to_string(focusCase.param.keys.size()) + "KeysTo_" + focusCase.param.focus;
    });

TEST(Controls, EnterSpaceAndShortcutsPressButtonsOnceEach) {
  ControlsOn board(terminal_testing::SmallScoreboard());
  EXPECT_EQ(board.Press(K(KeyKind::Enter)), Outcome::Acted);
  EXPECT_EQ(board.Press(Char(' ')), Outcome::Acted);
  EXPECT_EQ(board.Press(Char('s')), Outcome::Acted);
  EXPECT_EQ(board.focus(), "simulate");
  EXPECT_EQ(board.Press(Char('B')), Outcome::Acted);
  EXPECT_EQ(board.presses(), (std::vector<std::string>{"bowl", "bowl", "simulate", "bowl"}));
}

TEST(Controls, HiddenButtonsCannotBePressedByTheirKey) {
  ControlsOn board(terminal_testing::SmallScoreboard());
  board.scene().platform().FindByName("bowl")->SetActive(false);
  board.Draw();
  EXPECT_EQ(board.focus(), "simulate");
  EXPECT_EQ(board.Press(Char('b')), Outcome::Ignored);
  EXPECT_TRUE(board.presses().empty());
}

struct IgnoredCase {
  Key key;
  std::string status;
};

void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.status; }

class IgnoredKeys : public testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredKeys, SayOnTheBottomRowThatNothingHappened) {
  ControlsOn board(terminal_testing::SmallScoreboard());
  EXPECT_EQ(board.Press(GetParam().key), Outcome::Ignored);
  EXPECT_TRUE(board.presses().empty());
  EXPECT_EQ(board.lines().back().rfind(GetParam().status, 0), 0u) << board.lines().back();
  // The next key that does something clears the message.
  EXPECT_EQ(board.Press(K(KeyKind::Tab)), Outcome::Moved);
  EXPECT_EQ(board.lines().back().rfind("Tab/arrows", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IgnoredKeys,
    testing::Values(IgnoredCase{Char('z'), "Key 'z' does nothing here"},
                    IgnoredCase{Char('7'), "Key '7' does nothing here"},
                    IgnoredCase{K(KeyKind::Other), "That key does nothing here"},
                    IgnoredCase{K(KeyKind::Home), "That key does nothing here"},
                    IgnoredCase{K(KeyKind::Escape), "Press q to quit"}));

TEST(Controls, QAndCtrlCQuitEverywhereEvenWithAListOpenOrTheTerminalTooSmall) {
  for (const Key& quit : {Char('q'), Char('Q'), K(KeyKind::Interrupt)}) {
    ControlsOn selection(terminal_testing::Selection());
    EXPECT_EQ(selection.Press(K(KeyKind::Enter)), Outcome::Moved);
    ASSERT_EQ(selection.controls().state().openList, "team1");
    EXPECT_EQ(selection.Press(quit), Outcome::Quit);
    selection.Draw(10, 40);
    EXPECT_EQ(selection.controls().OnKey(Char('c')), Outcome::Ignored);
    EXPECT_EQ(selection.controls().OnKey(quit), Outcome::Quit);
    EXPECT_TRUE(selection.presses().empty());
  }
}

TEST(Controls, DropdownOpensPicksAndClosesWithTheKeyboard) {
  ControlsOn selection(terminal_testing::Selection());
  auto& team1 = selection.scene().Widget<platform::Dropdown>("team1");
  EXPECT_EQ(selection.Press(K(KeyKind::Enter)), Outcome::Moved);
  EXPECT_EQ(selection.controls().state().openList, "team1");
  selection.Press(K(KeyKind::Down));
  selection.Press(K(KeyKind::Down));
  selection.Press(K(KeyKind::Up));
  selection.Press(K(KeyKind::Down));
  EXPECT_EQ(team1.value(), 0);  // nothing is chosen while the list is only browsed
  EXPECT_EQ(selection.Press(K(KeyKind::Enter)), Outcome::Acted);
  EXPECT_EQ(team1.value(), 2);
  EXPECT_TRUE(selection.controls().state().openList.empty());

  // Past the ends the highlight stays put; Escape closes without choosing.
  selection.Press(Char(' '));
  for (int i = 0; i < 9; ++i) selection.Press(K(KeyKind::Down));
  EXPECT_EQ(selection.controls().state().highlight, 4);
  selection.Press(K(KeyKind::Home));
  EXPECT_EQ(selection.controls().state().highlight, 0);
  EXPECT_EQ(selection.Press(K(KeyKind::Escape)), Outcome::Moved);
  EXPECT_EQ(team1.value(), 2);

  // A letter jumps to the next option starting with it, going round.
  selection.Press(K(KeyKind::Enter));
  for (int expected : {3, 4, 0, 3}) {
    EXPECT_EQ(selection.Press(Char('s')), Outcome::Moved);
    EXPECT_EQ(selection.controls().state().highlight, expected);
  }
  EXPECT_EQ(selection.Press(Char('z')), Outcome::Ignored);
  EXPECT_EQ(selection.Press(K(KeyKind::Tab)), Outcome::Moved);
  EXPECT_EQ(selection.focus(), "team2");
  EXPECT_TRUE(selection.controls().state().openList.empty());
  EXPECT_EQ(team1.value(), 2);
}

std::pair<int, int> Find(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t r = 0; r < lines.size(); ++r) {
    if (const auto c = lines[r].find(text); c != std::string::npos) {
      return {static_cast<int>(r), static_cast<int>(c)};
    }
  }
  ADD_FAILURE() << "no '" << text << "' on the screen";
  return {-1, -1};
}

TEST(Controls, ClicksPressButtonsAndOpenAndPickFromLists) {
  ControlsOn selection(terminal_testing::Selection());
  auto [row, col] = Find(selection.lines(), "[ Strikers");
  EXPECT_EQ(selection.controls().OnClick(row, col + 3), Outcome::Moved);
  selection.Draw();
  EXPECT_EQ(selection.controls().state().openList, "team1");
  const auto [hurricanesRow, hurricanesCol] = Find(selection.lines(), "Hurricanes");
  EXPECT_EQ(selection.controls().OnClick(hurricanesRow, hurricanesCol), Outcome::Acted);
  selection.Draw();
  EXPECT_EQ(selection.scene().Widget<platform::Dropdown>("team1").value(), 2);

  // A click beside an open list closes it and chooses nothing.
  std::tie(row, col) = Find(selection.lines(), "[ Strikers");  // the second picker
  selection.controls().OnClick(row, col);
  selection.Draw();
  EXPECT_EQ(selection.controls().state().openList, "team2");
  EXPECT_EQ(selection.controls().OnClick(0, 0), Outcome::Moved);
  EXPECT_TRUE(selection.controls().state().openList.empty());
  EXPECT_EQ(selection.scene().Widget<platform::Dropdown>("team2").value(), 0);

  selection.Draw();
  std::tie(row, col) = Find(selection.lines(), "[c] Continue");
  EXPECT_EQ(selection.controls().OnClick(row, col + 5), Outcome::Acted);
  EXPECT_EQ(selection.focus(), "continue");
  EXPECT_EQ(selection.controls().OnClick(row, 0), Outcome::Ignored);
  EXPECT_EQ(selection.presses(), std::vector<std::string>{"continue"});
}

// The real game from the mode menu, driven by keys only, one key per frame as the terminal
// loop does; every scene is reached and shows something to press.
class KeyboardMatch : public testing::Test {
 protected:
  KeyboardMatch() : session_(11, session::Settings{}) { Frames(1); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) session_.RunFrame();
    terminal::Canvas canvas(24, 80);
    session_.Draw(canvas);
    lines_ = canvas.Lines();
  }
  Outcome Type(const Key& key) {
    const Outcome outcome = session_.controls().OnKey(key);
    Frames(1);
    return outcome;
  }
  void Type(const std::string& keys) {
    for (char c : keys) EXPECT_NE(Type(Char(c)), Outcome::Ignored) << c << " on " << Scene();
  }
  bool Shown(const std::string& id) {
    const auto* object = session_.scene().FindByName(id);
    return object != nullptr && object->activeInHierarchy();
  }
  // Closes an ad and runs simulate runs until the button appears.
  void SimulateUntil(const std::string& id) {
    for (int run = 0; run < 400 && !Shown(id); ++run) {
      if (Shown("ad.close")) Type("x");
      if (Shown("simulate")) Type("s");
      Frames(40);
    }
    ASSERT_TRUE(Shown(id)) << "no " << id << " in " << Scene();
  }
  std::string Scene() { return session_.scene().sceneName(); }
  bool OnScreen(const std::string& text) const {
    for (const auto& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  terminal::TerminalGame session_;
  std::vector<std::string> lines_;
};

TEST_F(KeyboardMatch, ReachesEveryMenuAndSelectionScene) {
  struct Step {
    std::string keys, scene, onScreen;
  };
  for (const Step& step :
       {Step{"2", "T20", "[b] BBL"}, Step{"i", "IPL", "IPL: choose the teams"},
        Step{"m", "GameMode", "Choose a competition"}, Step{"2b", "BBL", "BBL: choose the teams"},
        Step{"m", "GameMode", ""}, Step{"o", "ODI", "ODI: choose the teams"},
        Step{"m", "GameMode", ""}, Step{"2m", "GameMode", ""},
        Step{"t", "Test", "Test: choose the teams"}, Step{"c", "Scoreboard", "[b] Bowl"},
        Step{"m", "Scoreboard", "Leave this match for the menu?"}, Step{"y", "GameMode", ""}}) {
    Type(step.keys);
    EXPECT_EQ(Scene(), step.scene) << step.keys;
    EXPECT_FALSE(session_.controls().state().focus.empty()) << step.scene;
    if (!step.onScreen.empty()) {
      EXPECT_TRUE(OnScreen(step.onScreen)) << step.onScreen;
    }
  }
}

TEST_F(KeyboardMatch, PlaysAWholeTestMatchThroughAllFourInnings) {
  Type("t");
  // Pick the teams with the keyboard: India bats first against Sri Lanka.
  Type(K(KeyKind::Enter));
  Type(Char('i'));
  Type(K(KeyKind::Enter));
  Type(K(KeyKind::Tab));
  Type(K(KeyKind::Enter));
  Type(K(KeyKind::End));
  Type(K(KeyKind::Up));
  Type(K(KeyKind::Up));
  Type(K(KeyKind::Enter));
  Type("c");
  ASSERT_EQ(Scene(), "Scoreboard");
  EXPECT_TRUE(OnScreen("India  v  Sri Lanka"));
  for (const char* scene : {"InningsTwo", "InningsThree", "InningsFour"}) {
    SimulateUntil("next");
    Type("n");
    EXPECT_EQ(Scene(), scene);
  }
  SimulateUntil("result");
  Frames(2);
  const std::string result =
      session_.scene().FindByName("result") != nullptr
          ? static_cast<platform::Label*>(session_.scene().FindByName("result"))->text()
          : "";
  EXPECT_FALSE(result.empty());
  EXPECT_TRUE(OnScreen(result));
  EXPECT_TRUE(OnScreen("[m] Menu"));
  EXPECT_FALSE(OnScreen("[b] Bowl"));
  // The match is decided: the menu button and q no longer ask first.
  Type("m");
  EXPECT_EQ(Scene(), "GameMode");
}

struct LeaveCase {
  std::vector<Key> keys;
  Outcome last;       // what the last key came to
  std::string scene;  // where the player is afterwards
  bool asking;        // the question is still waiting for its answer
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.keys.size() << " keys"; }

// From the menu to the first ball of a BBL match between the first teams listed.
void StartBblMatch(terminal::TerminalGame& session) {
  for (char c : std::string("2bc")) {
    session.RunFrame();
    session.controls().OnKey(Char(c));
  }
  session.RunFrame();
  ASSERT_EQ(session.scene().sceneName(), "Scoreboard");
}

class LeavingAMatch : public testing::TestWithParam<LeaveCase> {};

// Quitting or leaving for the menu while the match is in play waits for a yes; no, Esc and
// anything else keep the match as it was.
TEST_P(LeavingAMatch, AsksFirstAndOnlyYesLeaves) {
  terminal::TerminalGame session(11, session::Settings{});
  ASSERT_NO_FATAL_FAILURE(StartBblMatch(session));
  Outcome outcome = Outcome::Ignored;
  for (const Key& key : GetParam().keys) {
    terminal::Canvas canvas(24, 80);
    session.Draw(canvas);
    outcome = session.controls().OnKey(key);
    session.RunFrame();
  }
  EXPECT_EQ(outcome, GetParam().last);
  EXPECT_EQ(session.scene().sceneName(), GetParam().scene);
  EXPECT_EQ(!session.controls().state().question.empty(), GetParam().asking);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LeavingAMatch,
    testing::Values(LeaveCase{{Char('q')}, Outcome::Moved, "Scoreboard", true},
                    LeaveCase{{Char('q'), Char('y')}, Outcome::Quit, "Scoreboard", false},
                    LeaveCase{{Char('Q'), Char('n')}, Outcome::Moved, "Scoreboard", false},
                    LeaveCase{{Char('q'), Char('b')}, Outcome::Ignored, "Scoreboard", true},
                    LeaveCase{{Char('m')}, Outcome::Moved, "Scoreboard", true},
                    LeaveCase{{Char('m'), K(KeyKind::Escape)}, Outcome::Moved, "Scoreboard", false},
                    LeaveCase{{Char('m'), Char('Y')}, Outcome::Acted, "GameMode", false},
                    LeaveCase{{K(KeyKind::Interrupt)}, Outcome::Quit, "Scoreboard", false}));

// On the screen that asks for a larger terminal, q asks before a match in play is lost, the
// question shows under the request, and only y quits.
TEST(Controls, QOnATooSmallTerminalAsksFirstDuringAMatch) {
  terminal::TerminalGame session(11, session::Settings{});
  ASSERT_NO_FATAL_FAILURE(StartBblMatch(session));
  const auto draw = [&session] {
    terminal::Canvas canvas(20, 60);
    session.Draw(canvas);
    return canvas.Lines();
  };
  draw();
  EXPECT_EQ(session.controls().OnKey(Char('q')), Outcome::Moved);
  const auto lines = draw();
  EXPECT_NE(lines[10].find("Please enlarge the terminal to 80x24 (now 60x20); q quits"),
            std::string::npos);
  EXPECT_NE(lines[11].find("Quit the game and lose this match?"), std::string::npos);
  EXPECT_EQ(session.controls().OnKey(Char('b')), Outcome::Ignored);
  EXPECT_EQ(session.controls().OnKey(Char('n')), Outcome::Moved);
  EXPECT_EQ(draw()[11].find("Quit the game"), std::string::npos);
  EXPECT_EQ(session.controls().OnKey(Char('q')), Outcome::Moved);
  EXPECT_EQ(session.controls().OnKey(Char('y')), Outcome::Quit);
}

// The striker's '*' and the bowler's mark go with the innings: once it is over they are
// cleared, not moved on to an over that never comes.
TEST_F(KeyboardMatch, StrikerAndBowlerMarksClearAtTheEndOfTheInnings) {
  const auto marks = [this] {
    int count = 0;
    for (const auto& line : lines_)
      count += static_cast<int>(line.find(" * ") != std::string::npos);
    return count;
  };
  Type("2bc");
  Type("b");
  EXPECT_EQ(marks(), 2);
  SimulateUntil("next");
  EXPECT_EQ(marks(), 0);
  EXPECT_TRUE(OnScreen("not out"));
}

// At the result the player of the match stands in the bowling card's column, in the three
// rows above the result, where the batting card runs on past the bowlers; no row of the board
// moves for it, and before the result it is not there.
TEST_F(KeyboardMatch, ThePlayerOfTheMatchShowsAboveTheResultWithoutMovingTheBoard) {
  Type("2bc");
  Type("b");
  const auto [headingRow, bowlerColumn] = Find(lines_, "Bowler");
  const int buttonsRow = Find(lines_, "[b] Bowl").first;
  EXPECT_FALSE(OnScreen("Player of the match"));
  SimulateUntil("next");
  EXPECT_FALSE(OnScreen("Player of the match")) << "the match is not over";
  Type("n");
  SimulateUntil("result");
  Frames(2);
  const auto* book = session::RecordOf(session_.scene());
  ASSERT_NE(book, nullptr);
  const auto player = session::PlayerOfMatchOf(*book);
  ASSERT_TRUE(player);
  const std::string result =
      static_cast<const platform::Label*>(session_.scene().FindByName("result"))->text();
  const int resultRow = Find(lines_, result).first;
  EXPECT_EQ(Find(lines_, "Bowler"), std::make_pair(headingRow, bowlerColumn));
  EXPECT_EQ(Find(lines_, "[m] Menu").first, buttonsRow);
  const std::string shown[] = {"Player of the match", player->name,
                               session::PlayerOfMatchFigures(*player)};
  for (int i = 0; i < 3; ++i) {
    const std::string& line = lines_[static_cast<std::size_t>(resultRow - 3 + i)];
    EXPECT_EQ(line.find(shown[i]), static_cast<std::size_t>(bowlerColumn)) << line;
  }
}

// The mouse wheel scrolls the scorecard three rows a notch, within its ends, and does nothing
// on the scoreboard.
TEST_F(KeyboardMatch, TheMouseWheelScrollsTheScorecard) {
  Type("2bc");
  EXPECT_EQ(session_.controls().OnWheel(KeyKind::Down), Outcome::Ignored);
  SimulateUntil("next");
  Type("c");
  ASSERT_TRUE(OnScreen("Scorecard: 1st innings"));
  const int& scroll = session_.controls().state().scroll;
  EXPECT_EQ(session_.controls().OnWheel(KeyKind::Up), Outcome::Ignored);
  EXPECT_EQ(session_.controls().OnWheel(KeyKind::Down), Outcome::Moved);
  EXPECT_EQ(scroll, 3);
  for (int notch = 0; notch < 20; ++notch) session_.controls().OnWheel(KeyKind::Down);
  Frames(1);
  EXPECT_TRUE(OnScreen("Partnerships"));
  EXPECT_EQ(session_.controls().OnWheel(KeyKind::Down), Outcome::Ignored);
  for (int notch = 0; notch < 20; ++notch) session_.controls().OnWheel(KeyKind::Up);
  EXPECT_EQ(scroll, 0);
}

// The question takes the bottom row with its answers, which can be clicked.
TEST_F(KeyboardMatch, QuestionShowsOnTheBottomRowAndItsAnswersCanBeClicked) {
  Type("2bc");
  Type("m");
  EXPECT_EQ(lines_.back().rfind("Leave this match for the menu?   y: yes   n: no", 0), 0u)
      << lines_.back();
  EXPECT_EQ(Type(Char('s')), Outcome::Ignored);  // nothing but an answer
  const std::size_t no = lines_.back().find("n: no");
  EXPECT_EQ(session_.controls().OnClick(23, static_cast<int>(no)), Outcome::Moved);
  Frames(1);
  EXPECT_EQ(Scene(), "Scoreboard");
  EXPECT_EQ(lines_.back().find("Leave this match"), std::string::npos);
}

// One key plays simulate runs back to back to the end of the innings; any key stops them.
TEST_F(KeyboardMatch, SimInningsKeyPlaysToTheEndOfTheInningsAndAnyKeyStopsIt) {
  Type("2bc");
  EXPECT_TRUE(OnScreen("e: sim innings")) << lines_.back();
  Type("e");
  EXPECT_TRUE(OnScreen("Simulating to the end of the innings; any key stops"));
  Frames(30);
  EXPECT_EQ(Type(K(KeyKind::Tab)), Outcome::Moved);
  Frames(200);
  const std::string stopped =
      static_cast<platform::Label*>(session_.scene().FindByName("scoreline"))->text();
  EXPECT_TRUE(Shown("simulate")) << stopped;
  // Clicking the key hint starts it again, and this time it plays the innings out.
  const std::size_t hint = lines_.back().find("e: sim innings");
  ASSERT_NE(hint, std::string::npos) << lines_.back();
  EXPECT_EQ(session_.controls().OnClick(23, static_cast<int>(hint) + 1), Outcome::Acted);
  for (int i = 0; i < 100 && !Shown("next"); ++i) Frames(20);
  EXPECT_TRUE(Shown("next"));
  EXPECT_FALSE(Shown("simulate"));
  EXPECT_FALSE(OnScreen("e: sim innings"));
}

// The scorecard and the charts take the scoreboard's place and give it back with Esc or their
// own key; the arrows choose the innings and scroll, and the key line is clickable.
TEST_F(KeyboardMatch, ScorecardAndChartsOpenCloseAndChooseTheInnings) {
  Type("2bc");
  SimulateUntil("next");
  Type("n");
  Frames(40);
  // The ad between the innings is closed first: the pages wait for it.
  ASSERT_TRUE(Shown("ad.close"));
  EXPECT_FALSE(OnScreen("c: scorecard")) << lines_.back();
  EXPECT_EQ(Type(Char('c')), Outcome::Ignored);
  Type("x");
  Type("s");
  Frames(10);
  EXPECT_TRUE(OnScreen("c: scorecard")) << lines_.back();
  struct Step {
    Key key;
    std::string onScreen;
  };
  for (const Step& step :
       {Step{Char('c'), "Scorecard: 2nd innings"}, Step{K(KeyKind::Left), "Scorecard: 1st innings"},
        Step{K(KeyKind::Down), "Scorecard: 1st innings"}, Step{Char('2'), "Scorecard: 2nd innings"},
        Step{Char('g'), "Charts: 2nd innings"}, Step{K(KeyKind::Left), "Charts: 1st innings"},
        Step{Char('g'), "[b] Bowl"}, Step{Char('G'), "Charts: 2nd innings"},
        Step{K(KeyKind::Escape), "[b] Bowl"}, Step{Char('c'), "Batter"}}) {
    EXPECT_NE(Type(step.key), Outcome::Ignored) << step.onScreen;
    EXPECT_TRUE(OnScreen(step.onScreen)) << step.onScreen << "\n" << lines_[0];
  }
  EXPECT_EQ(Type(Char('3')), Outcome::Ignored);  // no third innings in a T20
  EXPECT_EQ(Type(Char('b')), Outcome::Ignored);  // the scoreboard's buttons wait
  // A click on the innings at the top right, then on "Esc: back".
  const std::size_t first = lines_[0].rfind(" 1 ");
  ASSERT_NE(first, std::string::npos) << lines_[0];
  session_.controls().OnClick(0, static_cast<int>(first) + 1);
  Frames(1);
  EXPECT_TRUE(OnScreen("Scorecard: 1st innings"));
  const std::size_t back = lines_.back().find("Esc: back");
  ASSERT_NE(back, std::string::npos) << lines_.back();
  EXPECT_EQ(session_.controls().OnClick(23, static_cast<int>(back)), Outcome::Moved);
  Frames(1);
  EXPECT_TRUE(OnScreen("[b] Bowl"));
}

}  // namespace
