#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "common/TempFolder.h"
#include "platform/Platform.h"
#include "terminal/BigText.h"
#include "terminal/TerminalGame.h"

namespace {

using terminal::Key;
using terminal::KeyKind;

constexpr auto kPatience = std::chrono::seconds(30);

std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// A tmux server of its own with one pane running a command; the server is killed and its
// socket removed when this goes away, whatever the test did.
class TmuxPane {
 public:
  TmuxPane(int cols, int rows, const std::string& command) {
    static int counter = 0;
    socket_ = testing::TempDir() + "dicecricket-tmux-" + std::to_string(getpid()) + "-" +
              std::to_string(counter++);
    Tmux("new-session -d -s game -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
         Quote(command));
  }
  ~TmuxPane() {
    Tmux("kill-server");
    std::remove(socket_.c_str());
  }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Sends tmux key names ("Enter", "Down", "BTab", "C-c") or plain characters, in order.
  void Keys(const std::vector<std::string>& keys) {
    std::string line = "send-keys -t game";
    for (const auto& key : keys) line += " " + Quote(key);
    Tmux(line);
  }
  // A left click at the cell (from 0), as the terminal reports it: the X10 mouse sequences
  // of a press and a release.
  void Click(int row, int col) {
    const auto at = [&](int button) {
      return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(33 + col) +
             static_cast<char>(33 + row);
    };
    Tmux("send-keys -t game -l " + Quote(at(0) + at(3)));
  }
  void Resize(int cols, int rows) {
    Tmux("resize-window -t game -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }
  std::string Capture() { return Tmux("capture-pane -p -t game"); }
  // The same with every line the terminal wrapped joined again, as it was written.
  std::string CaptureJoined() { return Tmux("capture-pane -p -J -t game"); }
  int PanePid() { return std::atoi(Tmux("list-panes -t game -F '#{pane_pid}'").c_str()); }

  // Polls the screen until it shows the text and has stopped changing; fails the test and
  // returns the last screen when that does not happen in time.
  std::string WaitFor(const std::string& text) {
    return WaitUntil(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; },
        "'" + text + "'");
  }
  std::string WaitUntil(const std::function<bool(const std::string&)>& done,
                        const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::string screen = Capture();
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(screen)) {
        const std::string again = Capture();
        if (again == screen) return screen;
        screen = again;
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      screen = Capture();
    }
    ADD_FAILURE() << "the screen never showed " << what << "; it shows:\n" << screen;
    return screen;
  }

 private:
  std::string Tmux(const std::string& arguments) {
    const std::string command =
        "env -u TMUX tmux -f /dev/null -S " + Quote(socket_) + " " + arguments + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
      pclose(pipe);
    }
    return out;
  }

  std::string socket_;
};

std::string Game(const std::string& arguments) {
  return Quote(DICECRICKET_BINARY) + " " + arguments;
}

// The same keys played in-process, one a frame as the terminal loop plays them, and the
// screen that must result.
class Replica {
 public:
  explicit Replica(std::uint64_t seed)
      : session_(seed, Settings(), terminal::LiveForecast::Run::ByHand) {}

  void Type(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
      session_.RunFrame();
      session_.controls().OnKey(key);
    }
    for (int i = 0; i < 120; ++i) session_.RunFrame();
  }
  // The screen once the forecasts of the keys typed are back, as the worker's are in the end.
  std::vector<std::string> Screen(int rows, int cols) {
    session_.WorkForecasts();
    terminal::Canvas canvas(rows, cols);
    session_.Draw(canvas);
    auto lines = canvas.Lines();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
  std::string Label(const std::string& id) {
    const auto* object = session_.scene().FindByName(id);
    return object != nullptr && object->widgetKind() == platform::WidgetKind::Label
               ? static_cast<const platform::Label*>(object)->text()
               : std::string();
  }

 private:
  static session::Settings Settings() {
    std::ostringstream ignored;
    return session::Settings::FromEnvironment(ignored);
  }
  terminal::TerminalGame session_;
};

Key Char(char c) { return {KeyKind::Char, c}; }
Key K(KeyKind kind) { return {kind, 0}; }

// Waits for the pane to show, line by line, the screen of the same keys played in-process,
// then checks what a cricket fan looks for on it.
void ExpectScoreboard(TmuxPane& pane, Replica& replica, const std::string& sides,
                      const std::string& overs) {
  const auto expected = replica.Screen(32, 100);
  const std::string screen = pane.WaitUntil(
      [&](const std::string& s) { return SplitLines(s) == expected; }, "the in-process screen");
  EXPECT_EQ(SplitLines(screen), expected);
  EXPECT_NE(screen.find(sides), std::string::npos) << screen;
  const std::string scoreline = replica.Label("scoreline");
  ASSERT_NE(scoreline.find(overs), std::string::npos) << scoreline;
  const auto big = terminal::BigText(scoreline.substr(0, scoreline.find(' ')));
  ASSERT_TRUE(big.has_value()) << scoreline;
  for (std::string row : *big) {
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_NE(screen.find(row), std::string::npos) << row;
  }
  // The twelve balls, newest first, each in three columns; not yet bowled shows '.'.
  std::string balls = "Last 12 balls, newest first:";
  for (int i = 1; i <= 12; ++i) {
    std::string ball = replica.Label("timeline" + std::to_string(i));
    if (ball.empty()) ball = ".";
    balls += std::string(3 - ball.size(), ' ') + ball;
  }
  // The bars between overs aside.
  std::string strip = screen;
  std::erase(strip, '|');
  EXPECT_NE(strip.find(balls), std::string::npos) << balls << "\n" << screen;
  for (const char* id :
       {"batter1.name", "batter2.name", "batter11.name", "bowler1.name", "bowler6.name"}) {
    EXPECT_NE(screen.find(replica.Label(id)), std::string::npos) << id;
  }
}

// From the menu to the first ball of a BBL match between the first teams listed.
void StartBblMatch(TmuxPane& pane) {
  pane.WaitFor("Choose a competition");
  pane.Keys({"2"});
  pane.WaitFor("[i] IPL");
  pane.Keys({"b"});
  pane.WaitFor("BBL: choose the teams");
  pane.Keys({"c"});
}

TEST(Tmux, BblMatchPickedAndBowledWithTheKeyboard) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(100, 32, Game("--seed 4242"));
  Replica replica(4242);
  pane.WaitFor("Choose a competition");
  pane.Keys({"2"});
  pane.WaitFor("[i] IPL");
  pane.Keys({"b"});
  pane.WaitFor("BBL: choose the teams");
  // First team: two down from the Strikers; second team: one down.
  pane.Keys({"Enter", "Down", "Down", "Enter", "Tab", "Enter", "Down", "Enter"});
  pane.WaitUntil(
      [](const std::string& s) {
        return s.find("[ Hurricanes") != std::string::npos && s.find("[ Heat") != std::string::npos;
      },
      "both teams picked");
  pane.Keys({"c"});
  pane.WaitFor("[b] Bowl");
  pane.Keys({"b", "b", "b", "b", "b", "b"});
  replica.Type({Char('2'), Char('b'), K(KeyKind::Enter), K(KeyKind::Down), K(KeyKind::Down),
                K(KeyKind::Enter), K(KeyKind::Tab), K(KeyKind::Enter), K(KeyKind::Down),
                K(KeyKind::Enter), Char('c'), Char('b'), Char('b'), Char('b'), Char('b'), Char('b'),
                Char('b')});
  ExpectScoreboard(pane, replica, "Hurricanes  v  Heat", "(1.0)");

  pane.Keys({"s"});
  replica.Type({Char('s')});
  ExpectScoreboard(pane, replica, "Hurricanes  v  Heat", "(2.0)");
}

TEST(Tmux, TestMatchPickedAndBowledWithTabAndEnter) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(100, 32, Game("play --seed 77"));
  Replica replica(77);
  pane.WaitFor("Choose a competition");
  pane.Keys({"Tab", "BTab", "Enter"});
  pane.WaitFor("Test: choose the teams");
  pane.Keys({"Enter", "Down", "Enter", "Tab", "Enter", "Down", "Down", "Down", "Down", "Enter"});
  pane.WaitUntil(
      [](const std::string& s) {
        return s.find("[ England") != std::string::npos &&
               s.find("[ South Africa") != std::string::npos;
      },
      "both teams picked");
  pane.Keys({"Tab", "Enter"});
  pane.WaitFor("[b] Bowl");
  pane.Keys({"Enter", "Enter", "Enter", "Enter", "Enter", "Enter"});
  const std::vector<Key> menus{K(KeyKind::Tab),   K(KeyKind::BackTab), K(KeyKind::Enter),
                               K(KeyKind::Enter), K(KeyKind::Down),    K(KeyKind::Enter),
                               K(KeyKind::Tab),   K(KeyKind::Enter),   K(KeyKind::Down),
                               K(KeyKind::Down),  K(KeyKind::Down),    K(KeyKind::Down),
                               K(KeyKind::Enter), K(KeyKind::Tab),     K(KeyKind::Enter)};
  replica.Type(menus);
  replica.Type(std::vector<Key>(6, K(KeyKind::Enter)));
  ExpectScoreboard(pane, replica, "England  v  South Africa", "(1.0)");

  // A Test simulate run is thirty balls: five overs.
  pane.Keys({"Tab", "Enter"});
  replica.Type({K(KeyKind::Tab), K(KeyKind::Enter)});
  ExpectScoreboard(pane, replica, "England  v  South Africa", "(6.0)");
}

TEST(Tmux, SmallTerminalAsksToBeEnlargedAndRecoversWhenResized) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(60, 20, Game("--seed 5"));
  std::string screen = pane.WaitFor("Please enlarge the terminal to 80x24 (now 60x20)");
  EXPECT_EQ(SplitLines(screen).size(), 11u);  // the message alone, on the middle row
  pane.Keys({"t"});                           // ignored while the screen is too small
  pane.Resize(100, 32);
  screen = pane.WaitFor("Choose a competition");
  EXPECT_EQ(screen.find("enlarge"), std::string::npos);
  pane.Keys({"2"});
  pane.WaitFor("[i] IPL");
  pane.Resize(80, 23);
  pane.WaitFor("Please enlarge the terminal to at least 80x24 (it is 80x23); q quits");
  pane.Resize(80, 24);
  pane.WaitFor("[b] BBL");
}

// At the smallest size: one key plays the innings out, the scorecard and the charts open and
// close with their keys and Esc, and leaving the match asks first.
TEST(Tmux, PlaysAnInningsOutShowsTheCardAndChartsAndAsksBeforeLeaving) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(Game("--seed 31") + "; echo \"exit status $?\"; exec cat"));
  StartBblMatch(pane);
  std::string screen = pane.WaitFor("e: sim innings");
  EXPECT_NE(screen.find("c: scorecard"), std::string::npos) << screen;
  EXPECT_NE(screen.find("q: quit"), std::string::npos) << screen;
  pane.Keys({"e"});
  screen = pane.WaitFor("[n] Next innings");
  EXPECT_EQ(screen.find("e: sim innings"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("[s] Simulate"), std::string::npos) << screen;

  pane.Keys({"c"});
  screen = pane.WaitFor("Scorecard: 1st innings, Strikers");
  EXPECT_NE(screen.find("Total 5/128 (20.0 ov, RR 6.40)"), std::string::npos) << screen;
  EXPECT_EQ(SplitLines(screen).size(), 24u);
  pane.Keys({"End"});  // the rest of the card, scrolled into view
  screen = pane.WaitFor("Partnerships");
  EXPECT_NE(screen.find("Fall of wickets"), std::string::npos) << screen;
  // Each page gives the scoreboard back, the innings over and waiting for the next.
  const auto backToPlay = [&pane](const char* page) {
    pane.WaitUntil(
        [page](const std::string& s) {
          return s.find("[n] Next innings") != std::string::npos &&
                 s.find(page) == std::string::npos;
        },
        std::string("the scoreboard in place of the ") + page);
  };
  pane.Keys({"c"});
  backToPlay("Scorecard");
  pane.Keys({"g"});
  screen = pane.WaitFor("Charts: 1st innings, Strikers");
  EXPECT_NE(screen.find("runs per over"), std::string::npos) << screen;
  pane.Keys({"Escape"});
  backToPlay("Charts");

  pane.Keys({"m"});
  pane.WaitFor("Leave this match for the menu?   y: yes   n: no");
  pane.Keys({"n"});
  pane.WaitUntil(
      [](const std::string& s) { return s.find("Leave this match") == std::string::npos; },
      "the question answered");
  pane.Keys({"q"});
  pane.WaitFor("Quit the game and lose this match?");
  pane.Keys({"y"});
  pane.WaitFor("exit status 0");
}

// At the smallest size the forecast has its own line under the score, with the whole board
// still on the screen: it comes after the first ball and follows every ball after it, the
// worker's figures those of the same state worked out here.
TEST(Tmux, TheForecastLineShowsAndFollowsEachBallAt80x24) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(80, 24, Game("--seed 31"));
  StartBblMatch(pane);
  pane.WaitFor("[b] Bowl");
  std::vector<Key> keys{Char('2'), Char('b'), Char('c')};
  std::string before;
  for (int ball = 1; ball <= 2; ++ball) {
    pane.Keys({"b"});
    keys.push_back(Char('b'));
    Replica expected(31);
    expected.Type(keys);
    const auto lines = expected.Screen(24, 80);
    const std::string screen = pane.WaitUntil(
        [&](const std::string& s) { return SplitLines(s) == lines; }, "the in-process screen");
    const std::string forecast = expected.Label("forecast");
    EXPECT_EQ(forecast.rfind("Win chance: Strikers ", 0), 0u) << forecast;
    EXPECT_NE(screen.find(forecast), std::string::npos) << screen;
    EXPECT_NE(forecast, before);
    before = forecast;
    for (const char* whole : {"[b] Bowl", "q: quit", "Last 12 balls", "Dice:"}) {
      EXPECT_NE(screen.find(whole), std::string::npos) << whole << " on\n" << screen;
    }
    EXPECT_NE(screen.find(expected.Label("batter11.name")), std::string::npos) << screen;
  }
}

// The video ad between the innings covers the whole screen, but not the question of q: it
// reads on top, the ad's own key waits, and no keeps the match.
TEST(Tmux, QuitQuestionReadsOnTopOfTheAdBetweenTheInnings) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(Game("--seed 2024") + "; echo \"exit status $?\"; exec cat"));
  StartBblMatch(pane);
  pane.WaitFor("e: sim innings");
  pane.Keys({"e"});
  pane.WaitFor("[n] Next innings");
  pane.Keys({"n"});
  pane.WaitFor("[x] Close ad");
  pane.Keys({"q"});
  std::string screen = pane.WaitFor("Quit the game and lose this match?   y: yes   n: no");
  EXPECT_NE(screen.find("[x] Close ad"), std::string::npos) << screen;
  EXPECT_EQ(SplitLines(screen).back().rfind("Quit the game", 0), 0u) << screen;
  pane.Keys({"x"});  // only an answer counts
  pane.Keys({"n"});
  screen = pane.WaitUntil(
      [](const std::string& s) {
        return s.find("Quit the game") == std::string::npos &&
               s.find("[x] Close ad") != std::string::npos;
      },
      "the question answered, the ad still up");
  pane.Keys({"x"});
  pane.WaitFor("[b] Bowl");
  pane.Keys({"q"});
  pane.WaitFor("Quit the game and lose this match?");
  pane.Keys({"y"});
  pane.WaitFor("exit status 0");
}

// Each match of a launch shows its own seed: after the menu the note names a new one, and a
// launch with that seed plays the same match ball for ball.
TEST(Tmux, TheSeedShownAfterTheMenuReplaysItsMatch) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  // The menu's banner comes some frames after the menu, so the seed is read off the menu that
  // stays, banner and all, on a pane wide enough for both.
  TmuxPane first(100, 24, Game("--seed 31"));
  StartBblMatch(first);
  first.WaitFor("[b] Bowl");
  first.Keys({"b", "b", "b", "m"});
  first.WaitFor("Leave this match for the menu?");
  first.Keys({"y"});
  std::string screen = first.WaitUntil(
      [](const std::string& s) {
        return s.find("Choose a competition") != std::string::npos &&
               SplitLines(s).back().find("Test ad: ") != std::string::npos;
      },
      "the menu with its banner");
  const std::string bottom = SplitLines(screen).back();
  const std::size_t at = bottom.rfind("seed ");
  ASSERT_NE(at, std::string::npos) << screen;
  // The note stands just left of the banner.
  const std::string seed = bottom.substr(at + 5, bottom.find(' ', at + 5) - (at + 5));
  ASSERT_FALSE(seed.empty());
  EXPECT_EQ(seed.find_first_not_of("0123456789"), std::string::npos) << seed;
  EXPECT_NE(seed, "31");
  StartBblMatch(first);
  first.WaitFor("[b] Bowl");
  first.Keys({"b", "b", "b", "b", "b", "b", "b"});
  // Once the ball's forecast is back, the screen that stays.
  screen = first.WaitUntil(
      [](const std::string& s) {
        return s.find("(1.1)") != std::string::npos && s.find("Win chance:") != std::string::npos;
      },
      "the seventh ball and its forecast");

  TmuxPane replay(100, 24, Game("--seed " + seed));
  StartBblMatch(replay);
  replay.WaitFor("[b] Bowl");
  replay.Keys({"b", "b", "b", "b", "b", "b", "b"});
  const std::string again =
      replay.WaitUntil([&](const std::string& s) { return SplitLines(s) == SplitLines(screen); },
                       "the first launch's screen:\n" + screen);
  EXPECT_NE(again.find("seed " + seed), std::string::npos) << again;
}

// A launch without a seed rolls one short enough to read on the scoreboard's bottom row at
// 80x24, beside all its keys.
TEST(Tmux, AFreshSeedIsShownBesideTheKeysAt80x24) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(80, 24, Game(""));
  StartBblMatch(pane);
  const std::string screen = pane.WaitFor("[b] Bowl");
  const std::string bottom = SplitLines(screen).back();
  EXPECT_NE(bottom.find("q: quit"), std::string::npos) << bottom;
  std::smatch seed;
  EXPECT_TRUE(std::regex_search(bottom, seed, std::regex(R"(  seed \d{1,6}$)"))) << bottom;
}

// With a ten-digit seed at 80x24 the bottom row still shows the keys and the whole message of
// a key that does nothing: the ad and the seed give way.
TEST(Tmux, BottomRowKeepsKeysAndMessagesWholeWithATenDigitSeed) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(80, 24, Game("--seed 4294967296"));
  std::string screen = pane.WaitFor("Choose a competition");
  EXPECT_NE(SplitLines(screen).back().find("q: quit"), std::string::npos) << screen;
  pane.Keys({"z"});
  screen = pane.WaitFor("Key 'z' does nothing here; the keys are shown in [ ], q quits");
  pane.Keys({"2", "b", "c"});
  screen = pane.WaitFor("[b] Bowl");
  const std::string bottom = SplitLines(screen).back();
  for (const char* key : {"e: sim innings", "c: scorecard", "g: charts", "q: quit"}) {
    EXPECT_NE(bottom.find(key), std::string::npos) << key << " on\n" << bottom;
  }
}

struct QuitCase {
  std::string name;
  std::function<void(TmuxPane&)> quit;
  int status;
};

class TmuxQuit : public testing::TestWithParam<QuitCase> {};

// Whichever way the game ends, the shell gets its screen back and the terminal echoes again.
TEST_P(TmuxQuit, RestoresTheTerminal) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(100, 32,
                "sh -c " + Quote(Game("--seed 1") + "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("Choose a competition");
  GetParam().quit(pane);
  const std::string screen = pane.WaitFor("exit status " + std::to_string(GetParam().status));
  EXPECT_EQ(screen.find("Choose a competition"), std::string::npos) << screen;
  pane.Keys({"echo-check", "Enter"});
  pane.WaitUntil([](const std::string& s) { return Count(s, "echo-check") == 2; },
                 "the typed line echoed and then printed by cat");
}

// The game's process id: the one child of the shell in the pane.
int GamePid(TmuxPane& pane) {
  const int shell = pane.PanePid();
  std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) +
                         "/children");
  int pid = 0;
  children >> pid;
  return pid;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TmuxQuit,
    testing::Values(QuitCase{"q", [](TmuxPane& pane) { pane.Keys({"q"}); }, 0},
                    QuitCase{"ctrlC", [](TmuxPane& pane) { pane.Keys({"C-c"}); }, 0},
                    QuitCase{"sigterm",
                             [](TmuxPane& pane) {
                               const int pid = GamePid(pane);
                               ASSERT_GT(pid, 0);
                               ::kill(pid, SIGTERM);
                             },
                             128 + SIGTERM}),
    [](const testing::TestParamInfo<QuitCase>& way) { return way.param.name; });

// A terminal the game cannot draw on is refused at once, saying what is wrong and what to do,
// before anything reaches the screen.
TEST(Tmux, UnknownOrCursorlessTerminalTypesAreRefusedWithAHint) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const struct {
    std::string term;
    std::string message;
  } cases[] = {
      {"no-such-terminal",
       "dicecricket: the terminal type 'no-such-terminal' is unknown here; install ncurses-term "
       "or use TERM=xterm-256color"},
      {"dumb", "dicecricket: the terminal type 'dumb' cannot move the cursor; use a full-screen"},
      {"", "dicecricket: TERM is not set; set it to the terminal's type"},
  };
  for (const auto& c : cases) {
    TmuxPane pane(200, 10,
                  "sh -c " + Quote("TERM=" + Quote(c.term) + " " + Game("--seed 1") +
                                   "; echo \"exit status $?\"; exec cat"));
    const std::string screen = pane.WaitFor("exit status 2");
    EXPECT_NE(screen.find(c.message), std::string::npos) << c.term << ":\n" << screen;
  }
}

// Presses the scoreboard's Simulate, an over a press, until the innings or the match is over:
// each press waits for its over's end, or for Simulate to go.
void SimulateInnings(TmuxPane& pane) {
  for (int over = 1; over <= 20; ++over) {
    pane.Keys({"s"});
    const std::string end = "(" + std::to_string(over) + ".0)";
    const std::string screen = pane.WaitUntil(
        [&](const std::string& s) {
          return s.find(end) != std::string::npos || s.find("[s] Simulate") == std::string::npos;
        },
        "over " + std::to_string(over) + " simulated");
    if (screen.find("[s] Simulate") == std::string::npos) return;
  }
}

// The newest result the hub lists for the player's side: the line marked ">".
std::string YourLastResult(const std::string& hub) {
  std::string mine;
  for (const std::string& line : SplitLines(hub)) {
    if (line.rfind(" > ", 0) == 0 && line.find(" beat ") != std::string::npos) mine = line;
  }
  return mine;
}

// A season from the menu at 80x24: the hub, a match played by simulate presses, quit; the
// relaunch offers the saved season and its hub shows the match played.
TEST(Tmux, SeasonMatchPlayedIsThereAfterARelaunch) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempFolder data;
  ASSERT_FALSE(data.path().empty());
  const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(env + Game("--seed 42") + "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("[s] Season");
  pane.Keys({"s"});
  pane.WaitFor("Season: choose a competition");
  pane.Keys({"i"});
  pane.WaitFor("IPL season: choose your side");
  pane.Keys({"6"});
  std::string screen = pane.WaitFor("IPL season, seed 42: you are Royals");
  EXPECT_EQ(SplitLines(screen).size(), 24u) << screen;
  for (const char* shown : {"Next: match", "NRR", "Leaders", " >  ", "[p] Play", "[s] Simulate",
                            "[f] Fixtures/results", "[l] Leaders", "[q] Quit"}) {
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }

  pane.Keys({"p"});
  screen = pane.WaitUntil(
      [](const std::string& s) {
        return s.find("[b] Bat") != std::string::npos || s.find("[b] Bowl") != std::string::npos;
      },
      "the toss or the match");
  if (screen.find("[b] Bat") != std::string::npos) {
    pane.Keys({"b"});
    pane.WaitFor("[b] Bowl");
  }
  SimulateInnings(pane);
  pane.WaitFor("[n] Next innings");
  pane.Keys({"n"});
  pane.WaitFor("[x] Close ad");
  pane.Keys({"x"});
  pane.WaitFor("[b] Bowl");
  SimulateInnings(pane);
  screen = pane.WaitUntil(
      [](const std::string& s) {
        return s.find(" won by ") != std::string::npos || s.find("tied") != std::string::npos;
      },
      "the result");
  pane.Keys({"m"});
  screen = pane.WaitFor("[p] Play");
  const std::string played = YourLastResult(screen);
  ASSERT_NE(played, "") << screen;
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");

  TmuxPane again(80, 24, env + Game("season"));
  again.WaitFor("Continue your saved IPL season with Royals?");
  again.Keys({"y"});
  screen = again.WaitFor("IPL season, seed 42: you are Royals");
  EXPECT_EQ(YourLastResult(screen), played) << screen;
}

// The hub's title race comes from the forecast's thread while the hub goes on answering keys:
// a new user's season at 80x24, two matches simulated, the player's chances then and before his
// last match on the hub, and t opening every side's chances and the season's story.
TEST(Tmux, TheForecastThreadWorksOutTheHubsTitleRace) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempFolder data;
  ASSERT_FALSE(data.path().empty());
  const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(env + Game("season bbl --team 3 --seed 5") +
                                 "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("BBL season, seed 5: you are Renegades");
  pane.Keys({"s"});
  pane.WaitFor("Renegades ");
  pane.Keys({"s"});
  std::string screen = pane.WaitUntil(
      [](const std::string& s) {
        return s.find("Title ") != std::string::npos && s.find("% (was ") != std::string::npos &&
               s.find("working it out") == std::string::npos;
      },
      "the title race");
  EXPECT_EQ(SplitLines(screen).size(), 24u) << screen;
  EXPECT_NE(screen.find("[t] Title race"), std::string::npos) << screen;
  pane.Keys({"t"});
  screen = pane.WaitFor("Title race: Renegades (marked >)");
  for (const char* shown : {"Play-offs", "Round   0   1   2", "1st", "8th", "Ren", "Esc: hub"}) {
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }
  pane.Keys({"Escape"});
  pane.WaitFor("[t] Title race");
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");
}

// `season COMPETITION --team T --captain --opponent LEVEL` starts the season with that Captain
// setting: its hub shows, and the save it keeps from the start carries the setting.
TEST(Tmux, ASeasonStartedWithItsCaptainsSavesThem) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempFolder data;
  ASSERT_FALSE(data.path().empty());
  const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(env +
                                 Game("season ipl --team Royals --seed 42 --captain "
                                      "--opponent steady") +
                                 "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("IPL season, seed 42: you are Royals");
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");
  std::ifstream file(data.path() / "dicecricket" / "season.json");
  std::stringstream saved;
  saved << file.rdbuf();
  const nlohmann::json save = nlohmann::json::parse(saved.str());
  EXPECT_EQ(save["format"], 3);
  EXPECT_EQ(save["captains"], nlohmann::json::parse(R"({"captain": true, "opponent": "steady"})"));
}

// A long run on a terminal shows its progress on standard error, in place, while its standard
// output goes to a file that never sees it; Ctrl-C stops it.
TEST(Tmux, ALongRunShowsItsProgressOnTheTerminalOnly) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  struct Run {
    std::string words, progress;
  };
  for (const Run& run :
       {Run{"stats bbl 0 5 --matches 10000000 --seed 1 --threads 2", "/10000000 matches, "},
        Run{"season bbl --seasons 1000000 --seed 1 --threads 2", "/1000000 seasons, "}}) {
    testing_support::TempFolder folder;
    const std::string out = (folder.path() / "out.txt").string();
    TmuxPane pane(80, 24,
                  "sh -c " + Quote("trap 'echo stopped' INT; " + Game(run.words) + " >" +
                                   Quote(out) + "; echo \"exit status $?\"; exec cat"));
    const std::string screen = pane.WaitUntil(
        [&run](const std::string& s) {
          return s.find(run.progress) != std::string::npos &&
                 s.find(" s left") != std::string::npos;
        },
        "the progress line");
    EXPECT_NE(screen.find(" a second, "), std::string::npos) << screen;
    pane.Keys({"C-c"});
    const std::string after = pane.WaitFor("exit status 130");
    const std::string printed = testing_support::ReadFile(out);
    EXPECT_EQ(printed.find('\r'), std::string::npos) << printed;
    EXPECT_EQ(printed.find(run.progress), std::string::npos) << printed;
    if (run.words.rfind("stats", 0) == 0) {
      // The report of what was played, and the line cleared before it.
      EXPECT_NE(printed.find("Stopped early: "), std::string::npos) << printed;
      EXPECT_EQ(after.find(run.progress), std::string::npos) << after;
    }
  }
}

// A save with a value of the wrong JSON type or out of every range never locks the player out
// of either way into the season: it is set aside, said, and a new season is offered (or, with
// a side asked for, started).
TEST(Tmux, ASaveOfTheWrongTypeIsSetAsideAndANewSeasonOffered) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const std::string header =
      R"({"kind":"dicecricket season","format":1,"competition":"ipl","teamName":"x","seed":"5",)";
  const struct {
    std::string save;
    std::string command;
    std::string shown;
  } cases[] = {
      {R"({"kind":0})", "season", "Season: choose a competition"},
      {header + R"("team":4294967296,"matches":[]})", "season ipl --team 0", "you are Super Kings"},
      {header + R"("team":0,"matches":[{"number":1e300}]})", "season", "Season: choose"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save);
    testing_support::TempFolder data;
    ASSERT_FALSE(data.path().empty());
    std::filesystem::create_directory(data.path() / "dicecricket");
    std::ofstream(data.path() / "dicecricket" / "season.json") << c.save;
    const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
    TmuxPane pane(80, 24,
                  "sh -c " + Quote(env + Game(c.command) + "; echo \"exit status $?\"; exec cat"));
    const std::string screen = pane.WaitFor("The saved season cannot be loaded");
    EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
    pane.Keys({"q"});
    pane.WaitFor("exit status 0");
    std::ifstream aside(data.path() / "dicecricket" / "season.json.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.save);
  }
}

// Presses Simulate in the hub until the season is over.
std::string SimulateSeason(TmuxPane& pane) {
  std::string screen = pane.WaitFor("[s] Simulate");
  for (int match = 0; match < 20 && screen.find("[n] New season") == std::string::npos; ++match) {
    pane.Keys({"s"});
    screen = pane.WaitUntil(
        [](const std::string& s) {
          return s.find(" points, NRR ") != std::string::npos ||
                 s.find("[n] New season") != std::string::npos ||
                 s.find(" the ") != std::string::npos;
        },
        "the hub after a match");
  }
  return pane.WaitFor("[n] New season");
}

// A career of two seasons at 80x24 as a new user plays it: each season simulated to its end
// from the hub, its records from the finished hub, a second season, and the book from the
// mode menu of a new launch, from the finished season's offer and from `dicecricket records`.
TEST(Tmux, ACareerOfTwoSeasonsIsInTheRecordsFromTheHubAndTheMenu) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempFolder data;
  ASSERT_FALSE(data.path().empty());
  const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(env + Game("--seed 42") + "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("[r] Records");
  pane.Keys({"s"});
  pane.WaitFor("Season: choose a competition");
  pane.Keys({"o"});
  pane.WaitFor("ODI season: choose your side");
  pane.Keys({"3"});
  std::string screen = SimulateSeason(pane);
  EXPECT_NE(screen.find("[r] Records"), std::string::npos) << screen;
  pane.Keys({"r"});
  screen = pane.WaitFor("Records: 1 season");
  EXPECT_EQ(SplitLines(screen).size(), 24u) << screen;
  for (const char* shown :
       {" Seasons   ODI", "Season 1: ODI, seed 42", "Champion: ", " >  ", "Esc: back"}) {
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }
  pane.Keys({"Right"});
  screen = pane.WaitFor("ODI: 1 season");
  for (const char* shown :
       {"Titles: ", "Your sides against each opponent", "Most runs", "dicecricket sim odi "}) {
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }
  // Further down, the averages with their rules.
  for (int page = 0; page < 6; ++page) pane.Keys({"NPage"});
  screen = pane.WaitFor("(at least 20 overs)");
  pane.Keys({"Escape"});
  pane.WaitFor("[n] New season");

  pane.Keys({"n"});
  pane.WaitFor("Season: choose a competition");
  pane.Keys({"o"});
  pane.WaitFor("ODI season: choose your side");
  pane.Keys({"6"});
  SimulateSeason(pane);
  pane.Keys({"r"});
  screen = pane.WaitFor("Records: 2 seasons");
  EXPECT_NE(screen.find("Season 2: ODI, seed "), std::string::npos) << screen;
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");

  // A new launch: the book from the mode menu.
  TmuxPane again(80, 24, env + Game(""));
  screen = again.WaitFor("[r] Records");
  again.Keys({"r"});
  screen = again.WaitFor("Records: 2 seasons");
  EXPECT_NE(screen.find("Season 1: ODI, seed 42"), std::string::npos) << screen;
  again.Keys({"Escape"});
  again.WaitFor("[s] Season");

  // The finished season offered again: its records are the book, and back, its final hub.
  TmuxPane offered(80, 24, env + Game("season"));
  offered.WaitFor("[r] Its records: the final table");
  offered.Keys({"r"});
  screen = offered.WaitFor("Records: 2 seasons");
  EXPECT_NE(screen.find("Season 2: ODI, seed "), std::string::npos) << screen;
  offered.Keys({"Escape"});
  screen = offered.WaitFor("[n] New season");
  EXPECT_NE(screen.find("Champion: "), std::string::npos) << screen;

  TmuxPane printed(80, 24, "sh -c " + Quote(env + Game("records") + " | head -1; exec cat"));
  printed.WaitFor("Records: 2 seasons played");
}

}  // namespace

namespace captain {

// Where the text first shows on the screen: its row and column, or (-1, -1).
std::pair<int, int> Where(const std::string& screen, const std::string& text) {
  const auto lines = SplitLines(screen);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    if (const auto c = lines[r].find(text); c != std::string::npos) {
      return {static_cast<int>(r), static_cast<int>(c)};
    }
  }
  return {-1, -1};
}

// Clicks the first place the text shows, failing the test where it does not.
void ClickOn(TmuxPane& pane, const std::string& screen, const std::string& text) {
  const auto [row, col] = Where(screen, text);
  ASSERT_NE(row, -1) << text << " is not on\n" << screen;
  pane.Click(row, col + 1);
}

// Waits for the chance beside the option of that key: "[6] Contain 71%".
std::string WaitForAdvice(TmuxPane& pane, const std::string& button) {
  const std::regex advised(std::regex_replace(button, std::regex(R"([\[\]])"), R"(\$&)") +
                           R"( \d+%)");
  return pane.WaitUntil([&](const std::string& s) { return std::regex_search(s, advised); },
                        button + " with its chance");
}

// The bowlers on the bowling card who may be held for the next over: every one but the bowler
// with the ball ('*'), each as the card shows his name.
std::vector<std::string> OtherBowlers(const std::string& screen) {
  const auto lines = SplitLines(screen);
  const auto [heading, col] = Where(screen, "Bowler  ");
  std::vector<std::string> names;
  if (heading < 0) return names;
  for (int r = heading + 1; r <= heading + 6 && r < static_cast<int>(lines.size()); ++r) {
    const std::string& line = lines[static_cast<std::size_t>(r)];
    if (static_cast<int>(line.size()) <= col ||
        line.compare(static_cast<std::size_t>(col) - 2, 2, "  ") != 0) {
      continue;
    }
    const std::string rest = line.substr(static_cast<std::size_t>(col));
    names.push_back(rest.substr(0, rest.find("  ")));
  }
  return names;
}

// Holds a bowler for the next over with a click on his row, simulates the over and sees him
// take the ball.
void HoldABowlerByClickAndSeeHimBowl(TmuxPane& pane) {
  std::string screen = pane.WaitFor("[v] Next over: dice");
  pane.Keys({"v"});
  screen = pane.WaitUntil(
      [](const std::string& s) {
        return s.find("[v] Next over: ") != std::string::npos &&
               s.find("[v] Next over: dice") == std::string::npos;
      },
      "a bowler held by v");
  const std::vector<std::string> others = OtherBowlers(screen);
  ASSERT_GE(others.size(), 2u) << screen;
  const std::string pick = others.back();
  ClickOn(pane, screen, "  " + pick);
  screen = pane.WaitFor("> " + pick);
  EXPECT_NE(screen.find("Next over: " + pick.substr(0, 10)), std::string::npos) << screen;
  pane.Keys({"s"});
  pane.WaitFor("* " + pick);
}

// Plays the innings out with e and waits for its end: the next innings or the result.
std::string PlayOut(TmuxPane& pane) {
  pane.Keys({"e"});
  return pane.WaitUntil(
      [](const std::string& s) {
        return s.find("[n] Next innings") != std::string::npos ||
               s.find(" won by ") != std::string::npos || s.find("Match tied") != std::string::npos;
      },
      "the innings played out");
}

}  // namespace captain

// The match of the day at 80x24 as a new user plays it, from a fresh data folder: the
// situation at the handover, Play by a click, the intent by its key, an over simulated and the
// rest played out, the result with the share line and the streak, the share line printed whole as
// the program ends, and its link played again by the driver to the same match. Then the same date
// again: a replay that counts for nothing; and a match begun and left, resumed on the next launch.
TEST(Tmux, TheMatchOfTheDayPlayedSharedAndCountedOnceAt80x24) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempFolder data;
  ASSERT_FALSE(data.path().empty());
  const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(env + Game("daily --date 2025-06-02") +
                                 "; echo \"exit status $?\"; exec cat"));
  std::string screen = pane.WaitFor("[p] Play");
  for (const char* shown :
       {"Match of the day, 2025-06-02", "BBL: Scorchers 9/144 (20.0 ov) v Stars 7/110 (16.0 ov)",
        "Stars need 35 runs from 24 balls with 3 wickets in hand.", "You captain Stars",
        "Your first match of the day"}) {
    EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
  }
  EXPECT_EQ(SplitLines(screen).size(), 24u) << screen;
  captain::ClickOn(pane, screen, "[p] Play");
  screen = pane.WaitFor("[1] Attack");
  EXPECT_NE(screen.find("Stars bat"), std::string::npos) << screen;
  EXPECT_NE(screen.find("(Shrewd captain)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Target 145: need 35 runs from 24 balls"), std::string::npos) << screen;
  pane.Keys({"1"});
  pane.WaitFor("* [1] Attack");
  pane.Keys({"s"});
  pane.WaitFor("This over: ");
  captain::PlayOut(pane);
  screen = pane.WaitFor("The match is decided: m shows your share line and streak");
  pane.Keys({"m"});
  screen = pane.WaitFor("[r] Replay from the handover");
  EXPECT_NE(screen.find("Match of the day, 2025-06-02: you "), std::string::npos) << screen;
  EXPECT_NE(screen.find("Played 1, won "), std::string::npos) << screen;
  EXPECT_NE(screen.find("Dice Cricket, match of the day 2025-06-02 (BBL)"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("http://127.0.0.1:8000/?daily=2025-06-02&m="), std::string::npos) << screen;
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");

  // The share line, whole, and its link played again by the driver: the same balls, the same
  // result.
  std::string share;
  for (const std::string& line : SplitLines(pane.CaptureJoined())) {
    if (line.rfind("Dice Cricket, match of the day", 0) == 0) share = line + "\n";
  }
  ASSERT_EQ(share.rfind("Dice Cricket, match of the day 2025-06-02 (BBL): Scorchers v Stars", 0),
            0U)
      << pane.CaptureJoined();
  const std::string link = share.substr(share.rfind(' ') + 1, share.size() - share.rfind(' ') - 2);
  const std::string replayed = data.path() / "replayed.json";
  ASSERT_EQ(std::system(("printf 'daily replay %s\\ndaily share\\n' " + Quote(link) + " | " +
                         Game("script") + " >" + Quote(replayed))
                            .c_str()),
            0);
  EXPECT_EQ(testing_support::ReadFile(replayed), share);

  // The same date again is a replay; the book holds the day once.
  TmuxPane again(80, 24, env + Game("daily --date 2025-06-02"));
  screen = again.WaitFor("[p] Play");
  EXPECT_NE(screen.find("this one is a replay and"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Played 1, won "), std::string::npos) << screen;
  again.Keys({"q"});

  // Another date, begun and left mid-over, resumes where it was.
  TmuxPane begun(80, 24, env + Game("daily --date 2025-06-03"));
  begun.WaitFor("[p] Play");
  begun.Keys({"p"});
  begun.WaitFor("[b] Bowl");
  begun.Keys({"3", "b"});
  begun.WaitFor("* [3] Defend");
  screen = begun.WaitFor("(16.1)");
  const std::string thisOver = screen.substr(screen.find("This over:"), 14);
  begun.Keys({"q", "y"});
  TmuxPane resumed(80, 24, env + Game("daily --date 2025-06-03"));
  resumed.WaitFor("[p] Continue");
  resumed.Keys({"p"});
  // The ball pressed before the quit is bowled at the board's first frame.
  resumed.WaitFor("* [3] Defend");
  screen = resumed.WaitFor("(16.1)");
  const std::string book = testing_support::ReadFile(data.path() / "dicecricket" / "daily.json");
  EXPECT_NE(screen.find(thisOver), std::string::npos) << thisOver << "\n" << screen << book;
  EXPECT_NE(book.find(R"("days":[["2025-06-02",")"), std::string::npos) << book;
  EXPECT_NE(book.find(R"("open":{"date":"2025-06-03")"), std::string::npos) << book;
}

// A whole match in Captain mode at 80x24, as a new user plays it: the setting on the team
// selection, the intent by its key and by a click while his side bats, the plan by key and
// click and a bowler held by v and by a click while it fields, each option's chance beside
// it, and the result in the choices' rows at the end, the buttons where they always were.
TEST(Tmux, CaptainModeMatchPlayedByKeysAndClicksAt80x24) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  using namespace captain;
  TmuxPane pane(80, 24,
                "sh -c " + Quote(Game("--seed 2024") + "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("Choose a competition");
  pane.Keys({"2"});
  pane.WaitFor("[i] IPL");
  pane.Keys({"b"});
  pane.WaitFor("You captain          neither side");
  pane.Keys({"Tab", "Enter", "Down", "Enter"});  // the Heat second
  pane.WaitFor("[ Heat");
  pane.Keys({"p"});
  std::string screen = pane.WaitFor("Beside each option");
  EXPECT_NE(screen.find("You captain          Strikers (bats first)"), std::string::npos) << screen;
  ClickOn(pane, screen, "[o] Computer captains");
  pane.WaitFor("Steady, a rule of thumb");
  pane.Keys({"c"});

  screen = WaitForAdvice(pane, "[1] Attack");
  EXPECT_NE(screen.find("Heat field"), std::string::npos) << screen;
  EXPECT_NE(screen.find("(Steady captain)"), std::string::npos) << screen;
  EXPECT_EQ(SplitLines(screen).size(), 24u) << screen;
  const int bar = Where(screen, "[b] Bowl").first;
  const int choices = Where(screen, "Strikers bat").first;
  EXPECT_EQ(choices, bar - 2) << "in the result's rows\n" << screen;
  pane.Keys({"1"});
  pane.WaitFor("Strikers bat: Attack, from the next ball");
  screen = pane.WaitFor("* [1] Attack");
  ClickOn(pane, screen, "[3] Defend");
  pane.WaitFor("* [3] Defend");
  pane.Keys({"b", "b", "2"});
  // The keys are taken in order: Normal marked means both balls are bowled, and then Defend's
  // chance is worked out for the state they left.
  pane.WaitFor("* [2] Normal");
  screen = WaitForAdvice(pane, "[3] Defend");
  EXPECT_NE(screen.find("* [2] Normal"), std::string::npos) << screen;
  EXPECT_EQ(Where(screen, "[b] Bowl").first, bar);
  screen = PlayOut(pane);
  ASSERT_NE(screen.find("[n] Next innings"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Strikers bat"), std::string::npos) << "no choice between the innings";
  pane.Keys({"n"});
  pane.WaitFor("[x] Close ad");
  pane.Keys({"x"});

  screen = WaitForAdvice(pane, "[6] Contain");
  EXPECT_NE(screen.find("Heat bat"), std::string::npos) << screen;
  pane.Keys({"6"});
  screen = pane.WaitFor("* [6] Contain");
  ClickOn(pane, screen, "[4] Attack");
  pane.WaitFor("* [4] Attack");
  HoldABowlerByClickAndSeeHimBowl(pane);

  screen = PlayOut(pane);
  ASSERT_EQ(screen.find("[n] Next innings"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Heat bat"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("[v] Next over"), std::string::npos) << screen;
  const int result = std::max(Where(screen, " won by ").first, Where(screen, "Match tied").first);
  EXPECT_TRUE(result == choices || result == choices + 1) << screen;
  EXPECT_EQ(Where(screen, "[m] Menu").first, bar) << screen;
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");
}

// A season match in Captain mode: the setting on the screen that picks the side (the side
// picked by a click), the player's choices on the match's board by key and by click, a bowler
// held while his side fields, the computer's Shrewd captain on the other side, and the match
// recorded on the hub.
TEST(Tmux, CaptainModeSeasonMatchPlayedByKeysAndClicks) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  using namespace captain;
  testing_support::TempFolder data;
  ASSERT_FALSE(data.path().empty());
  const std::string env = "XDG_DATA_HOME=" + Quote(data.path().string()) + " ";
  TmuxPane pane(80, 24,
                "sh -c " + Quote(env + Game("--seed 42") + "; echo \"exit status $?\"; exec cat"));
  pane.WaitFor("[s] Season");
  pane.Keys({"s"});
  pane.WaitFor("Season: choose a competition");
  pane.Keys({"b"});
  pane.WaitFor("[p] You captain your side: no");
  pane.Keys({"p", "o", "o"});
  std::string screen = pane.WaitFor("[o] Computer captains: Shrewd");
  EXPECT_NE(screen.find("[p] You captain your side: yes"), std::string::npos) << screen;
  ClickOn(pane, screen, "[6] Scorchers");
  pane.WaitFor("BBL season, seed 42: you are Scorchers");
  pane.Keys({"p"});
  screen = pane.WaitUntil(
      [](const std::string& s) {
        return s.find("[b] Bat") != std::string::npos || s.find("[b] Bowl") != std::string::npos;
      },
      "the toss or the match");
  if (screen.find("[b] Bat") != std::string::npos) pane.Keys({"f"});
  for (int innings = 1; innings <= 2; ++innings) {
    screen = pane.WaitUntil(
        [](const std::string& s) {
          return std::regex_search(s, std::regex(R"(\[[14]\] Attack \d+%)"));
        },
        "the player's options with their chances");
    EXPECT_NE(screen.find("(Shrewd captain)"), std::string::npos) << screen;
    const bool fielding = screen.find("Scorchers field  ") != std::string::npos &&
                          screen.find("[4] Attack") != std::string::npos;
    pane.Keys({fielding ? "5" : "3"});
    screen = pane.WaitFor(fielding ? "* [5] Normal" : "* [3] Defend");
    ClickOn(pane, screen, fielding ? "[6] Contain" : "[2] Normal");
    pane.WaitFor(fielding ? "* [6] Contain" : "* [2] Normal");
    if (fielding) HoldABowlerByClickAndSeeHimBowl(pane);
    screen = PlayOut(pane);
    if (innings == 1) {
      ASSERT_NE(screen.find("[n] Next innings"), std::string::npos) << screen;
      pane.Keys({"n"});
      pane.WaitFor("[x] Close ad");
      pane.Keys({"x"});
    }
  }
  ASSERT_NE(screen.find(" won by "), std::string::npos) << "seed 42 plays no tie\n" << screen;
  pane.Keys({"m"});
  screen = pane.WaitFor("[p] Play");
  EXPECT_NE(YourLastResult(screen), "") << screen;
  pane.Keys({"q"});
  pane.WaitFor("exit status 0");
}
