#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "season/RecordStore.h"
#include "terminal/Canvas.h"
#include "terminal/SeasonFlow.h"
#include "terminal/StopSignals.h"
#include "terminal/TerminalShell.h"

namespace {

using terminal::Canvas;
using terminal::Key;
using terminal::KeyKind;
using terminal::Outcome;

Key Char(char c) { return {KeyKind::Char, c}; }
Key K(KeyKind kind) { return {kind, 0}; }

// What a front end shows at 80x24, as one text.
template <typename Front>
std::string Screen(Front& front) {
  Canvas canvas(24, 80);
  front.Draw(canvas);
  std::string text;
  for (const std::string& line : canvas.Lines()) text += line + "\n";
  return text;
}

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

// Runs frames, drawing each as the terminal does, until the screen shows the text; at least
// one, as the terminal runs them all along, and at most a few thousand.
template <typename Front>
std::string FramesUntil(Front& front, const std::string& text) {
  front.RunFrame();
  std::string screen = Screen(front);
  for (int i = 0; i < 5000 && !Shows(screen, text); ++i) {
    front.RunFrame();
    screen = Screen(front);
  }
  return screen;
}

// Simulates the season on the screen to its end: the hub heads with the champion.
template <typename Front>
std::string SimulateToTheEnd(Front& front) {
  std::string screen = Screen(front);
  for (int presses = 0; presses < 80 && !Shows(screen, "Champion: "); ++presses) {
    front.OnKey(Char('s'));
    screen = Screen(front);
  }
  return screen;
}

// The last results line of the player's newest match on the hub: marked ">", with a result.
std::string YourLastResult(const std::string& screen) {
  std::string mine;
  std::size_t from = 0;
  for (std::size_t at; (at = screen.find("\n > ", from)) != std::string::npos; from = at + 1) {
    const std::string line = screen.substr(at + 1, screen.find('\n', at + 1) - at - 1);
    if (line.find(" beat ") != std::string::npos || line.find(" tied ") != std::string::npos) {
      mine = line;
    }
  }
  return mine;
}

// A season in a folder of its own, Royals in the IPL.
class SeasonFlowTest : public testing::Test {
 protected:
  season::SeasonStore Store() {
    return season::SeasonStore(folder_.path().string(), "season.json");
  }
  terminal::NewSeason Royals() { return {session::Competition::IPL, 5, 42, {}}; }

  testing_support::TempFolder folder_;
};

TEST_F(SeasonFlowTest, SimulateMovesTheTableAndSaysWhatChanged) {
  terminal::SeasonFlow flow(Store(), Royals(), 42);
  std::string screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "IPL season, seed 42: you are Royals")) << screen;
  EXPECT_TRUE(Shows(screen, "Next: match")) << screen;
  EXPECT_EQ(flow.OnKey(Char('s')), Outcome::Acted);
  screen = Screen(flow);
  // His match is among the last results, marked, and the change is said in the table's terms.
  EXPECT_NE(YourLastResult(screen), "") << screen;
  EXPECT_TRUE(Shows(screen, "Royals ")) << screen;
  EXPECT_TRUE(Shows(screen, " points")) << screen;
}

// The hub never waits for the title race: it says it is being worked out, and shows the
// player's chances, then and before his last match, once they are back. t opens every side's
// chances and the season's story; Esc goes back.
TEST_F(SeasonFlowTest, TheHubShowsTheTitleRaceOnceWorkedOutAndTOpensIt) {
  terminal::SeasonFlow flow(Store(), Royals(), 42, terminal::LiveForecast::Run::ByHand);
  flow.RunFrame();
  EXPECT_TRUE(Shows(Screen(flow), "Title race: working it out")) << Screen(flow);
  flow.OnKey(Char('s'));
  flow.RunFrame();
  EXPECT_TRUE(Shows(Screen(flow), "Title race: working it out")) << Screen(flow);
  flow.WorkForecasts();
  std::string screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "Title ") && Shows(screen, "% (was ")) << screen;
  EXPECT_EQ(flow.OnKey(Char('t')), Outcome::Moved);
  screen = Screen(flow);
  for (const char* shown : {"Title race: Royals (marked >)", "% (was ", "Play-offs", "Round", "1st",
                            "8th", "Super Kings", "Esc: hub"}) {
    EXPECT_TRUE(Shows(screen, shown)) << shown << "\n" << screen;
  }
  EXPECT_FALSE(Shows(screen, "...")) << screen;
  EXPECT_EQ(flow.OnKey(K(KeyKind::Escape)), Outcome::Moved);
  EXPECT_TRUE(Shows(Screen(flow), "[t] Title race")) << Screen(flow);
}

// Play opens the toss or the match; the match's own menu button waits in the hub, and Play
// takes the player back to the match where it was.
TEST_F(SeasonFlowTest, PlayOpensTheMatchAndItsMenuButtonGoesToTheHubAndBack) {
  terminal::SeasonFlow flow(Store(), Royals(), 42, terminal::LiveForecast::Run::ByHand);
  Screen(flow);
  flow.OnKey(Char('p'));
  std::string screen = Screen(flow);
  if (Shows(screen, "[b] Bat")) {
    EXPECT_TRUE(Shows(screen, "[b] Bat")) << screen;
    EXPECT_TRUE(Shows(screen, "[f] Field")) << screen;
    flow.OnKey(Char('b'));
  }
  screen = FramesUntil(flow, "[b] Bowl");
  ASSERT_TRUE(Shows(screen, "[b] Bowl")) << screen;
  // The match starts by saying who won the toss and what they chose.
  const std::size_t said = screen.find(" won the toss and chose to ");
  ASSERT_NE(said, std::string::npos) << screen;
  const std::size_t from = screen.rfind('\n', said) + 1;
  const std::string toss = screen.substr(from, screen.find_first_of(" \n", said + 27) - from);
  EXPECT_EQ(flow.OnKey(Char('b')), Outcome::Acted);
  screen = FramesUntil(flow, "(0.1)");
  ASSERT_TRUE(Shows(screen, "(0.1)")) << screen;
  // Who wins from here, as in a single match, once it is worked out.
  EXPECT_FALSE(Shows(screen, "Win chance:")) << screen;
  flow.WorkForecasts();
  EXPECT_TRUE(Shows(Screen(flow), "Win chance:")) << Screen(flow);

  flow.OnKey(Char('m'));
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "Leave this match for the hub? It waits where it is")) << screen;
  flow.OnKey(Char('y'));
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "[p] Back to the match")) << screen;
  EXPECT_TRUE(Shows(screen, toss)) << toss << "\n" << screen;  // the hub says it too
  // A match begun is not simulated; the bottom row says so as a sentence.
  EXPECT_EQ(flow.OnKey(Char('s')), Outcome::Ignored);
  EXPECT_TRUE(Shows(Screen(flow), "\nCannot simulate a match already begun")) << Screen(flow);
  flow.OnKey(Char('p'));
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "(0.1)")) << screen;
  // Quitting loses nothing, and the question says so.
  EXPECT_EQ(flow.OnKey(Char('q')), Outcome::Moved);
  EXPECT_TRUE(Shows(Screen(flow), "Quit? This match is saved and waits where it is"));
  EXPECT_EQ(flow.OnKey(Char('y')), Outcome::Quit);
}

// A new season is picked with the keys: a competition by its letter, Esc back, a side by
// the arrows and Enter; Esc from the competitions leaves the season.
TEST_F(SeasonFlowTest, PicksACompetitionAndASideWithTheKeys) {
  terminal::SeasonFlow flow(Store(), std::nullopt, 7);
  std::string screen = Screen(flow);
  ASSERT_TRUE(Shows(screen, "Season: choose a competition")) << screen;
  EXPECT_TRUE(Shows(screen, "[i] IPL")) << screen;
  flow.OnKey(Char('b'));
  EXPECT_TRUE(Shows(Screen(flow), "BBL season: choose your side"));
  flow.OnKey(K(KeyKind::Escape));
  EXPECT_TRUE(Shows(Screen(flow), "Season: choose a competition"));
  flow.OnKey(K(KeyKind::Down));
  flow.OnKey(K(KeyKind::Enter));  // the second: IPL
  screen = Screen(flow);
  ASSERT_TRUE(Shows(screen, "IPL season: choose your side")) << screen;
  flow.OnKey(K(KeyKind::Down));
  flow.OnKey(K(KeyKind::Enter));  // the second side: Capitals
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "IPL season, seed 7: you are Capitals")) << screen;
  EXPECT_FALSE(flow.Left());

  terminal::SeasonFlow leaving(Store(), std::nullopt, 7);
  Screen(leaving);
  // The season just begun is saved: it is offered first.
  if (Shows(Screen(leaving), "Continue")) leaving.OnKey(Char('n'));
  leaving.OnKey(K(KeyKind::Escape));
  EXPECT_TRUE(leaving.Left());
}

TEST_F(SeasonFlowTest, TheViewsOpenFromTheHubAndEscGoesBack) {
  terminal::SeasonFlow flow(Store(), Royals(), 42);
  Screen(flow);
  flow.OnKey(Char('c'));
  EXPECT_TRUE(Shows(Screen(flow), "None of your matches is played yet"));
  flow.OnKey(Char('s'));
  for (const auto& [key, shown] :
       {std::pair{'f', "Fixtures and results"}, std::pair{'l', "Leaders of the season"},
        std::pair{'c', "Scorecard: "}, std::pair{'g', "Charts: "}}) {
    SCOPED_TRACE(shown);
    flow.OnKey(Char(key));
    const std::string screen = Screen(flow);
    EXPECT_TRUE(Shows(screen, shown)) << screen;
    flow.OnKey(K(KeyKind::Escape));
    EXPECT_TRUE(Shows(Screen(flow), "[p] Play"));
  }
}

// A season simulated to its end enters the record book beside the save, once: its records
// open from the finished hub, and the same season loaded again is not counted twice.
TEST_F(SeasonFlowTest, AFinishedSeasonEntersTheRecordBookOnce) {
  const auto played = [&] {
    return season::LoadBook(Store().Beside(season::kRecordBookName, season::kRecordBookFile))
        .book.played();
  };
  {
    terminal::SeasonFlow flow(Store(), terminal::NewSeason{session::Competition::ODI, 2, 11, {}},
                              11);
    for (int match = 0; match < 10 && !Shows(Screen(flow), "[n] New season"); ++match) {
      flow.OnKey(Char('s'));
    }
    ASSERT_TRUE(Shows(Screen(flow), "[r] Records"));
    EXPECT_EQ(played(), 1);
    flow.OnKey(Char('r'));
    std::string screen = Screen(flow);
    EXPECT_TRUE(Shows(screen, "Records: 1 season")) << screen;
    EXPECT_TRUE(Shows(screen, "Season 1: ODI, seed 11")) << screen;
    flow.OnKey(K(KeyKind::Escape));
    EXPECT_TRUE(Shows(Screen(flow), "[n] New season"));
  }
  // Loaded again and its records opened, it is still the one season.
  terminal::SeasonFlow again(Store(), std::nullopt, 7);
  ASSERT_TRUE(Shows(Screen(again), "[r] Its records: the final table"));
  again.OnKey(Char('r'));
  EXPECT_TRUE(Shows(Screen(again), "Records: 1 season"));
  EXPECT_EQ(played(), 1);
}

// A recorded match's charts gain its win chance after each over, worked out off the frame as
// the match's own was while it was on.
TEST_F(SeasonFlowTest, ARecordedMatchsChartsHaveItsWinChance) {
  terminal::SeasonFlow flow(Store(), Royals(), 42, terminal::LiveForecast::Run::ByHand);
  Screen(flow);
  flow.OnKey(Char('s'));
  flow.OnKey(Char('g'));
  flow.RunFrame();
  std::string screen = Screen(flow);
  ASSERT_TRUE(Shows(screen, "Win chance of ")) << screen;
  EXPECT_FALSE(Shows(screen, ", latest ")) << screen;  // nothing back yet
  flow.WorkForecasts();
  EXPECT_TRUE(flow.Changed());
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, " after each over, latest ")) << screen;
}

// The saved season is offered on the bottom row; yes brings back its hub, no picks a new one.
TEST_F(SeasonFlowTest, TheSavedSeasonIsOfferedAndContinues) {
  std::string played;
  {
    terminal::SeasonFlow first(Store(), Royals(), 42);
    Screen(first);
    first.OnKey(Char('s'));
    played = YourLastResult(Screen(first));
    ASSERT_NE(played, "");
  }
  terminal::SeasonFlow again(Store(), std::nullopt, 7);
  std::string screen = Screen(again);
  EXPECT_TRUE(Shows(screen, "Continue your saved IPL season with Royals?   y: yes   n: no"))
      << screen;
  EXPECT_EQ(again.OnKey(Char('x')), Outcome::Ignored);  // only an answer counts
  again.OnKey(Char('y'));
  screen = Screen(again);
  EXPECT_TRUE(Shows(screen, "IPL season, seed 42: you are Royals")) << screen;
  EXPECT_EQ(YourLastResult(screen), played) << screen;

  terminal::SeasonFlow declined(Store(), std::nullopt, 7);
  Screen(declined);
  declined.OnKey(Char('n'));
  EXPECT_TRUE(Shows(Screen(declined), "Season: choose a competition"));
}

// Whatever is wrong with the save (not JSON, a value of the wrong JSON type, a number beyond
// every range), it is set aside, said, and a new season can start.
TEST_F(SeasonFlowTest, ADamagedSaveIsKeptBesideAndSaidAndANewSeasonCanStart) {
  for (const char* damaged :
       {"{\"not\": \"a season\"", "{\"kind\":0}",
        "{\"kind\":\"dicecricket season\",\"format\":1,\"competition\":\"ipl\",\"team\":1e300}"}) {
    SCOPED_TRACE(damaged);
    std::filesystem::remove(folder_.path() / "season.json.damaged");
    { std::ofstream(folder_.path() / "season.json") << damaged; }
    terminal::SeasonFlow flow(Store(), std::nullopt, 7);
    const std::string screen = Screen(flow);
    EXPECT_TRUE(Shows(screen, "Season: choose a competition")) << screen;
    EXPECT_TRUE(Shows(screen, "\nThe saved season cannot be loaded")) << screen;
    // Said in full above the choices, the path where it is kept and all.
    EXPECT_TRUE(Shows(screen, (folder_.path() / "season.json.damaged").string())) << screen;
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "season.json.damaged"));
    flow.OnKey(Char('i'));
    flow.OnKey(Char('6'));
    EXPECT_TRUE(Shows(Screen(flow), "you are Royals"));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "season.json"));
  }
}

// Ctrl-C while the saved season loads stops the load at once: the season is neither loaded
// nor set aside nor replaced by the one asked for, and the flow is left for the program to end.
TEST_F(SeasonFlowTest, CtrlCWhileTheSaveLoadsLeavesItAsItWas) {
  {
    terminal::SeasonFlow first(Store(), Royals(), 42);
    first.OnKey(Char('s'));
  }
  std::string saved;
  {
    std::ifstream in(folder_.path() / "season.json");
    saved.assign(std::istreambuf_iterator<char>(in), {});
  }
  const terminal::StopSignals signals;
  std::raise(SIGINT);
  ASSERT_EQ(terminal::CaughtStopSignal(), SIGINT);
  terminal::SeasonFlow flow(Store(), terminal::NewSeason{session::Competition::BBL, 0, 9, {}}, 9);
  EXPECT_TRUE(flow.Left());
  std::ifstream in(folder_.path() / "season.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "season.json.damaged"));
}

// A store that refuses to write is said once on the bottom row, and the season plays on.
TEST_F(SeasonFlowTest, AStoreThatCannotWriteIsSaidOnceAndPlayGoesOn) {
  { std::ofstream(folder_.path() / "file") << "a file, not a folder"; }
  season::SeasonStore store((folder_.path() / "file" / "dicecricket").string(), "season.json");
  terminal::SeasonFlow flow(store, Royals(), 42);
  std::string screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "\nCannot save the season")) << screen;
  EXPECT_EQ(flow.OnKey(Char('s')), Outcome::Acted);
  screen = Screen(flow);
  EXPECT_FALSE(Shows(screen, "Cannot save")) << screen;
  EXPECT_NE(YourLastResult(screen), "") << screen;
}

// Simulated to its end, the season's hub heads with the champion and the player's finish,
// and offers a new season in place of the matches.
TEST_F(SeasonFlowTest, AtTheEndTheChampionTheFinishAndANewSeason) {
  terminal::SeasonFlow flow(Store(), terminal::NewSeason{session::Competition::ODI, 0, 9, {}}, 9);
  const std::string screen = SimulateToTheEnd(flow);
  ASSERT_TRUE(Shows(screen, "Champion: ")) << screen;
  EXPECT_TRUE(Shows(screen, "Leaders")) << screen;
  EXPECT_TRUE(Shows(screen, "[n] New season")) << screen;
  EXPECT_FALSE(Shows(screen, "[p] Play")) << screen;
  EXPECT_FALSE(Shows(screen, "Next: match")) << screen;
  flow.OnKey(Char('n'));
  EXPECT_TRUE(Shows(Screen(flow), "Season: choose a competition"));
}

// A saved season that is over is not offered to continue: its records (the final hub), or a
// new season.
TEST_F(SeasonFlowTest, AFinishedSeasonOffersItsRecordsOrANewOne) {
  {
    terminal::SeasonFlow first(Store(), terminal::NewSeason{session::Competition::ODI, 0, 9, {}},
                               9);
    ASSERT_TRUE(Shows(SimulateToTheEnd(first), "Champion: "));
  }
  terminal::SeasonFlow again(Store(), std::nullopt, 7);
  std::string screen = Screen(again);
  for (const char* shown : {"Your ODI season with Australia is over", "Australia: ", "Champion: ",
                            "[r] Its records: the final table", "[n] New season"}) {
    EXPECT_TRUE(Shows(screen, shown)) << shown << "\n" << screen;
  }
  EXPECT_FALSE(Shows(screen, "Continue")) << screen;
  // Its records are the record book, this season's final table first; back, its final hub.
  again.OnKey(Char('r'));
  screen = Screen(again);
  for (const char* shown : {"Records: 1 season", "Season 1: ODI, seed 9", "Champion: ", " >  "}) {
    EXPECT_TRUE(Shows(screen, shown)) << shown << "\n" << screen;
  }
  again.OnKey(K(KeyKind::Escape));
  screen = Screen(again);
  EXPECT_TRUE(Shows(screen, "ODI season, seed 9: you are Australia")) << screen;
  EXPECT_TRUE(Shows(screen, "Champion: ")) << screen;
  EXPECT_TRUE(Shows(screen, "[n] New season")) << screen;

  terminal::SeasonFlow fresh(Store(), std::nullopt, 7);
  Screen(fresh);
  fresh.OnKey(Char('n'));
  EXPECT_TRUE(Shows(Screen(fresh), "Season: choose a competition"));
}

// A book that cannot be read when a finished season's records are asked for is set aside,
// the season entered in a new one, and that is said over the book, not left for the hub.
TEST_F(SeasonFlowTest, ItsRecordsSayABookSetAside) {
  {
    terminal::SeasonFlow first(Store(), terminal::NewSeason{session::Competition::ODI, 0, 9, {}},
                               9);
    ASSERT_TRUE(Shows(SimulateToTheEnd(first), "Champion: "));
  }
  const std::filesystem::path book = folder_.path() / "records.json";
  std::ofstream(book) << "{ not a book";
  terminal::SeasonFlow again(Store(), std::nullopt, 7);
  Screen(again);
  again.OnKey(Char('r'));
  std::string screen = Screen(again);
  EXPECT_TRUE(Shows(screen, "Records: 1 season")) << screen;
  EXPECT_TRUE(Shows(screen, "The record book cannot be read: it is not JSON")) << screen;
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "records.json.damaged"));
  again.OnKey(K(KeyKind::Escape));
  screen = Screen(again);
  EXPECT_TRUE(Shows(screen, "[n] New season")) << screen;
  EXPECT_FALSE(Shows(screen, "cannot be read")) << screen;  // said once
}

TEST_F(SeasonFlowTest, ASmallTerminalAsksToBeEnlargedAndOnlyQCounts) {
  terminal::SeasonFlow flow(Store(), Royals(), 42);
  const std::string hub = Screen(flow);
  Canvas small(20, 60);
  flow.Draw(small);
  EXPECT_EQ(small.Line(10).find("Please enlarge the terminal"),
            small.Line(10).find_first_not_of(' '));
  EXPECT_EQ(flow.OnKey(Char('s')), Outcome::Ignored);
  EXPECT_EQ(flow.OnClick(10, 30), Outcome::Ignored);
  EXPECT_EQ(Screen(flow), hub);  // nothing was simulated
  EXPECT_EQ(flow.OnKey(Char('q')), Outcome::Quit);
}

// A season asked for on the command line replaces a saved one only after a yes; no keeps
// the saved season and plays it on.
TEST_F(SeasonFlowTest, ANewSeasonReplacesTheSavedOneOnlyAfterAYes) {
  { terminal::SeasonFlow first(Store(), Royals(), 42); }
  const terminal::NewSeason capitals{session::Competition::IPL, 1, 43, {}};
  terminal::SeasonFlow kept(Store(), capitals, 43);
  std::string screen = Screen(kept);
  EXPECT_TRUE(Shows(screen, "Start the new season in place of your saved IPL season with Royals?"))
      << screen;
  kept.OnKey(Char('n'));
  EXPECT_TRUE(Shows(Screen(kept), "you are Royals"));

  terminal::SeasonFlow replaced(Store(), capitals, 43);
  Screen(replaced);
  replaced.OnKey(Char('y'));
  EXPECT_TRUE(Shows(Screen(replaced), "IPL season, seed 43: you are Capitals"));
  terminal::SeasonFlow after(Store(), std::nullopt, 7);
  EXPECT_TRUE(Shows(Screen(after), "Continue your saved IPL season with Capitals?"));
}

// In the fixtures a match is chosen with the keys or a click; a second click, or Enter, opens
// a played one's scorecard, and one still to play says so.
TEST_F(SeasonFlowTest, TheFixturesChooseAMatchByKeyOrClick) {
  terminal::SeasonFlow flow(Store(), Royals(), 42);
  Screen(flow);
  flow.OnKey(Char('s'));
  flow.OnKey(Char('f'));
  Canvas canvas(24, 80);
  flow.Draw(canvas);
  int first = -1;  // the row of match 1, played before the player's
  for (int row = 0; row < canvas.rows(); ++row) {
    if (canvas.Line(row).rfind("    1  ", 0) == 0) first = row;
  }
  ASSERT_NE(first, -1) << Screen(flow);
  EXPECT_EQ(flow.OnClick(first, 10), Outcome::Moved);
  EXPECT_EQ(flow.OnClick(first, 10), Outcome::Moved);
  EXPECT_TRUE(Shows(Screen(flow), "Scorecard: ")) << Screen(flow);
  flow.OnKey(K(KeyKind::Escape));
  EXPECT_TRUE(Shows(Screen(flow), "Fixtures and results (Royals marked >)"));
  flow.OnKey(K(KeyKind::End));
  flow.OnKey(K(KeyKind::Enter));
  EXPECT_TRUE(Shows(Screen(flow), "is not played yet")) << Screen(flow);
}

// Plays the match on by the scoreboard's own buttons, a simulate run at a time, as a player
// pressing s, n and x would, until its result shows.
std::string PlayBySimulate(terminal::SeasonFlow& flow) {
  std::string screen = Screen(flow);
  for (int frame = 0; frame < 20000; ++frame) {
    if (Shows(screen, "[s] Simulate")) {
      flow.OnKey(Char('s'));
    } else if (Shows(screen, "[n] Next innings")) {
      flow.OnKey(Char('n'));
    } else if (Shows(screen, "[x] Close ad")) {
      flow.OnKey(Char('x'));
    } else if (Shows(screen, "[m] Menu") && !Shows(screen, "[b] Bowl")) {
      return screen;
    }
    flow.RunFrame();
    screen = Screen(flow);
  }
  return screen;
}

// Match 1 of the BBL season of seed 27 is tied when its overs are simulated, the Strikers
// batting first as they chose at the toss: the match goes on to its super over, ball by ball,
// then back to the hub with its result.
TEST_F(SeasonFlowTest, ATiedMatchGoesOnToItsSuperOverBallByBall) {
  terminal::SeasonFlow flow(Store(), terminal::NewSeason{session::Competition::BBL, 0, 27, {}}, 27,
                            terminal::LiveForecast::Run::ByHand);
  Screen(flow);
  flow.OnKey(Char('p'));
  ASSERT_TRUE(Shows(Screen(flow), "Strikers won the toss")) << Screen(flow);
  flow.OnKey(Char('b'));
  std::string screen = PlayBySimulate(flow);
  ASSERT_TRUE(Shows(screen, "Match Tied")) << screen;
  // A super over follows: the forecast is of it, not "tie 100%", and the same as the super
  // over's own board gives before its first ball.
  flow.WorkForecasts();
  screen = Screen(flow);
  const std::size_t at = screen.find("Win chance: Thunder ");
  ASSERT_NE(at, std::string::npos) << screen;
  const std::string tied = screen.substr(at, screen.find('\n', at) - at);
  EXPECT_FALSE(Shows(tied, "tie 100%")) << tied;
  flow.OnKey(Char('m'));
  screen = Screen(flow);
  ASSERT_TRUE(Shows(screen, "Super over")) << screen;
  EXPECT_TRUE(Shows(screen, "(0.0)")) << screen;
  EXPECT_TRUE(Shows(screen, tied)) << tied << "\n" << screen;
  // Quitting a super over still to be decided asks first, as in a match.
  EXPECT_EQ(flow.OnKey(Char('q')), Outcome::Moved);
  EXPECT_TRUE(Shows(Screen(flow), "Quit? This match is saved and waits where it is"));
  EXPECT_EQ(flow.OnKey(Char('b')), Outcome::Ignored);  // only an answer counts
  EXPECT_EQ(flow.OnKey(Char('n')), Outcome::Moved);
  EXPECT_FALSE(Shows(Screen(flow), "Quit?"));
  EXPECT_EQ(flow.OnKey(Char('b')), Outcome::Acted);
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "(0.1)")) << screen;
  EXPECT_TRUE(Shows(screen, "This over: ")) << screen;
  flow.OnKey(Char('s'));
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "won the super over")) << screen;
  ASSERT_TRUE(Shows(screen, "[h] Back to the hub")) << screen;
  flow.OnKey(Char('h'));
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "[p] Play")) << screen;
  EXPECT_TRUE(Shows(screen, " > 1  Strikers 6/157 (20.0) tied with Thunder")) << screen;
}

// The mode menu keeps its own buttons and gains the season entry under them; the entry's key
// and a click on it open the season, and Esc from the competitions gives the menu back.
TEST(SeasonEntry, TheMenuOffersTheSeasonByKeyAndClick) {
  testing_support::TempFolder folder;
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  terminal::TerminalShell shell(5, session::Settings{}, false);
  shell.RunFrame();
  Canvas canvas(24, 80);
  shell.Draw(canvas);
  const auto lines = canvas.Lines();
  int entryRow = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("[s] Season") != std::string::npos) entryRow = static_cast<int>(i);
  }
  ASSERT_NE(entryRow, -1) << Screen(shell);
  for (const char* button :
       {"[t] Test match", "[2] T20 leagues", "[o] One-day international", "[c] Community"}) {
    EXPECT_TRUE(Shows(Screen(shell), button)) << button;
  }
  const std::string menu = Screen(shell);
  EXPECT_EQ(shell.OnKey(Char('s')), Outcome::Acted);
  EXPECT_TRUE(Shows(Screen(shell), "Season: choose a competition"));
  shell.OnKey(K(KeyKind::Escape));
  EXPECT_EQ(Screen(shell), menu);

  const int col = static_cast<int>(lines[static_cast<std::size_t>(entryRow)].find("[s]"));
  EXPECT_EQ(shell.OnClick(entryRow, col + 2), Outcome::Acted);
  EXPECT_TRUE(Shows(Screen(shell), "Season: choose a competition"));
  ::unsetenv("XDG_DATA_HOME");
}

// Opened from the menu, where the terminal reads Ctrl-C as a key, the season's load asks the
// shell's check as it goes: once that says stop, the program quits and the save is as it was.
TEST(SeasonEntry, CtrlCWhileTheSaveLoadsFromTheMenuQuits) {
  testing_support::TempFolder folder;
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  {
    terminal::TerminalShell first(5, session::Settings{}, true,
                                  terminal::NewSeason{session::Competition::IPL, 5, 42, {}});
    first.OnKey(Char('s'));
  }
  const std::filesystem::path save = folder.path() / "dicecricket" / "season.json";
  const auto read = [&] {
    std::ifstream in(save);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string saved = read();
  ASSERT_NE(saved, "");
  terminal::TerminalShell shell(5, session::Settings{}, false);
  int looks = 0;
  shell.SetStopCheck([&] { return ++looks > 0; });
  shell.RunFrame();
  Screen(shell);
  EXPECT_EQ(shell.OnKey(Char('s')), Outcome::Quit);
  EXPECT_EQ(looks, 1);
  EXPECT_EQ(read(), saved);
  EXPECT_FALSE(std::filesystem::exists(save.string() + ".damaged"));
  ::unsetenv("XDG_DATA_HOME");
}

// The launch's seed plays the first season begun from the menu; a new season begun from the menu
// once it is over has a seed of its own, not the same season again.
TEST(SeasonEntry, ANewSeasonFromTheMenuAfterOneEndsHasASeedOfItsOwn) {
  testing_support::TempFolder folder;
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  terminal::TerminalShell shell(5, session::Settings{}, false);
  shell.RunFrame();
  Screen(shell);
  for (char key : {'s', 'o', '1'}) shell.OnKey(Char(key));
  ASSERT_TRUE(Shows(Screen(shell), "ODI season, seed 5: you are Australia")) << Screen(shell);
  ASSERT_TRUE(Shows(SimulateToTheEnd(shell), "[n] New season"));
  shell.OnKey(Char('n'));
  shell.OnKey(K(KeyKind::Escape));
  ASSERT_TRUE(Shows(Screen(shell), "[s] Season")) << Screen(shell);
  for (char key : {'s', 'n', 'o', '1'}) shell.OnKey(Char(key));
  const std::string screen = Screen(shell);
  EXPECT_TRUE(Shows(screen, "ODI season, seed ")) << screen;
  EXPECT_FALSE(Shows(screen, "seed 5:")) << screen;
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
