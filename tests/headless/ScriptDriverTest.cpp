#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/SeasonMoves.h"
#include "headless/ScriptDriver.h"
#include "season/Campaign.h"
#include "season/Draws.h"
#include "season/SeasonCommand.h"
#include "session/Journal.h"
#include "session/Session.h"

namespace {

// The fuzzer's frame budget: frames past it are skipped, yet every line is still read and
// checked, so a bad line after the budget is still an error.
TEST(ScriptLimits, AFrameBudgetStopsFramesButNotTheChecks) {
  std::istringstream script("frame 3\nframe 10000000\ndump\nframe 0\n");
  std::ostringstream out, err;
  EXPECT_EQ(headless::RunScript(script, out, err, 1, headless::ScriptLimits{5}),
            headless::kScriptError);
  EXPECT_EQ(nlohmann::json::parse(out.str())["frame"], 5);
  EXPECT_EQ(err.str(), "dicecricket: line 4: the frame count must be from 1 to 10000000\n");
}

// The same for forecasts: past the budget a forecast line is checked but prints nothing.
TEST(ScriptLimits, AContinuationBudgetStopsForecastsButNotTheChecks) {
  std::istringstream script(
      "press t20\npress bbl\npress continue\nframe 2\nforecast 30\nforecast 30\nforecast 0\n");
  std::ostringstream out, err;
  headless::ScriptLimits limits;
  limits.continuationBudget = 40;
  EXPECT_EQ(headless::RunScript(script, out, err, 1, limits), headless::kScriptError);
  EXPECT_EQ(nlohmann::json::parse(out.str())["n"], 30);  // the one line printed
  EXPECT_EQ(err.str(),
            "dicecricket: line 7: the number of continuations must be from 1 to 100000\n");
}

// And for the hub's title races: past the budget the hub prints them as not worked out.
TEST(ScriptLimits, AContinuationBudgetLeavesTheTitleRaceOut) {
  const auto hub = [](long long budget) {
    std::istringstream script("season new bbl 3 5\nseason simulate\nseason hub\n");
    std::ostringstream out, err;
    headless::ScriptLimits limits;
    limits.continuationBudget = budget;
    EXPECT_EQ(headless::RunScript(script, out, err, 1, limits), 0) << err.str();
    return nlohmann::json::parse(out.str());
  };
  EXPECT_TRUE(hub(999)["odds"].is_null());
  EXPECT_EQ(hub(999)["race"], "");
  // The race from here comes first: its odds are out once the budget reaches one race.
  EXPECT_EQ(hub(1000)["odds"].size(), 8u);
  EXPECT_EQ(hub(1000)["race"], "");  // the one before the player's match is still to come
  EXPECT_NE(hub(1'000'000)["race"], "");
}

struct Ran {
  int status;
  std::string out, err;
};

Ran RunLines(const std::string& lines, std::uint64_t seed = 1) {
  std::istringstream script(lines);
  std::ostringstream out, err;
  const int status = headless::RunScript(script, out, err, seed);
  return {status, out.str(), err.str()};
}

std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

// Royals' IPL season of seed 7, every one of their matches simulated from the hub, is the
// season `dicecricket season ipl --seed 7 --json` prints.
TEST(ScriptSeason, AWholeSeasonOfSimulatedMatchesIsTheSeasonCommandsSeason) {
  season::SeasonCommandOptions options;
  options.seed = 7;
  options.json = true;
  std::ostringstream printed, printedErr;
  ASSERT_EQ(season::RunSeasonCommand("ipl", options, printed, printedErr), 0);
  const nlohmann::json expected = nlohmann::json::parse(printed.str());

  // Fourteen league matches, then as many play-offs as Royals reach.
  std::optional<nlohmann::json> season;
  for (int simulated = 14; simulated <= 18 && !season; ++simulated) {
    const Ran ran = RunLines("season new ipl Royals 7\n" + Repeated("season simulate", simulated) +
                             "season dump\n");
    if (ran.status != 0) continue;
    nlohmann::json dump = nlohmann::json::parse(ran.out);
    if (!dump["champion"].is_null()) season = std::move(dump);
  }
  ASSERT_TRUE(season.has_value());
  EXPECT_EQ((*season)["you"], "Royals");
  season->erase("you");
  // The race is run: the champion's title is certain, and no other side's.
  ASSERT_EQ((*season)["odds"].size(), 8u);
  for (const nlohmann::json& odds : (*season)["odds"]) {
    EXPECT_EQ(odds["title"], odds["team"] == expected["champion"] ? 1.0 : 0.0) << odds;
  }
  season->erase("odds");
  EXPECT_EQ(*season, expected);
  EXPECT_EQ(expected["matches"].size(), 60u);
}

TEST(ScriptSeason, TheDumpShowsWhatIsToPlayAndTheMatchIsPlayedWithTheUsualCommands) {
  // IPL seed 9: Capitals (1) lost the toss of their first match, match 2.
  const Ran ran = RunLines(
      "season new ipl Capitals 9\nseason dump\nseason next\nseason dump\ndump\nframe 3\n"
      "press simulate\nframe 20\nseason hub\n");
  ASSERT_EQ(ran.status, 0) << ran.err;
  std::istringstream lines(ran.out);
  const auto next = [&] {
    std::string line;
    std::getline(lines, line);
    return nlohmann::json::parse(line);
  };
  const nlohmann::json start = next();
  EXPECT_EQ(start["you"], "Capitals");
  EXPECT_TRUE(start["champion"].is_null());
  ASSERT_EQ(start["matches"].size(), 56u);  // the league; the play-offs are not known yet
  EXPECT_EQ(start["matches"][0]["result"], "to play");
  EXPECT_TRUE(start["matches"][0]["innings"].empty());
  // Opening the player's match plays the one before it.
  const nlohmann::json opened = next();
  EXPECT_EQ(opened["matches"][0]["result"], "won");
  EXPECT_EQ(opened["matches"][1]["result"], "to play");
  EXPECT_EQ(next()["scene"], "Scoreboard");
  const nlohmann::json hub = next();
  EXPECT_EQ(hub["step"], "playing");
  EXPECT_EQ(hub["next"]["number"], 2);
}

TEST(ScriptSeason, EveryBadSeasonLineIsOneErrorWithItsLineNumber) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"season next\n", "line 1: no season: start one with 'season new COMPETITION TEAM [SEED]'"},
      {"season\n", "line 1: 'season' is missing an argument"},
      {"season new cup 1\n", "line 1: unknown competition 'cup': test, odi, bbl or ipl"},
      {"season new ipl Nobody\n",
       "line 1: no team 'Nobody' in IPL; give 0-7 or one of Super "
       "Kings, Capitals, Punjab, Riders, Indians, Royals, "
       "Challengers, Hyderabad"},
      {"season new ipl 1 -3\n", "line 1: the season seed must not be negative"},
      {"season new ipl 1 7\nseason dance\n", "line 2: unknown season command 'dance'"},
      {"season new ipl 1 7\nseason toss bat\n", "line 2: cannot call the toss in the hub"},
      {"season new ipl 0 7\nseason next\nseason toss field\n",
       "line 3: the toss is not yours to call: Hyderabad won it and chose to bat"},
      {"season new ipl 1 7\nseason next\nseason toss sideways\n",
       "line 3: 'season toss' takes bat or field"},
      {"season new ipl 0 7\nseason next\nseason done\n", "line 3: the match is still on"},
      {"season new ipl 1 7\nseason next\nseason done\n",
       "line 3: cannot record the match at the toss"},
      {"season new ipl 0 7\nseason next\nseason next\n",
       "line 3: cannot start the next match while the match is on"},
      {"season new ipl 1 7\nseason bowl\n", "line 2: cannot bowl a super over ball in the hub"},
      {"season new ipl 1 7\nseason superover\n", "line 2: no super over is on"},
      {"season new ipl 1 7\nseason dump now\n", "line 2: 'season dump' takes no argument"},
      {"season captain on\n",
       "line 1: no season: start one with 'season new COMPETITION TEAM [SEED]'"},
      {"season new ipl 1 7\nseason captain maybe\n", "line 2: 'season captain' takes on or off"},
      {"season new ipl 1 7\nseason opponent\n",
       "line 2: 'season opponent' takes dice, steady or shrewd"},
      {"season new ipl 1 7\nseason opponent clever\n",
       "line 2: 'season opponent' takes dice, steady or shrewd"},
      {"season new ipl 1 7\nseason next\nseason opponent steady\n",
       "line 3: the Captain setting is made before the season's first match"},
      {"season new ipl 0 7\nseason next\ncaptain both\n",
       "line 3: Captain mode is set before the match starts"},
  };
  for (const auto& c : cases) {
    const Ran ran = RunLines(c.script);
    EXPECT_EQ(ran.status, headless::kScriptError) << c.script;
    EXPECT_EQ(ran.err, std::string("dicecricket: ") + c.error + "\n") << c.script;
  }
}

// The recorded Captain mode match (the player's fielding plans, his bowler and his batting
// intents against a Steady captain) played by the driver with its journal printed at every
// dump: the journal played again on a new session of the script's seed comes to each dump.
TEST(ScriptJournal, ACaptainedMatchPlaysAgainFromItsJournalDumpForDump) {
  std::ifstream file(std::filesystem::path(DICECRICKET_GOLDEN_DIR) / "bbl_captain.script");
  std::string script;
  for (std::string line; std::getline(file, line);) {
    script += line + "\n";
    if (line == "dump") script += "journal\n";
  }
  constexpr std::uint64_t kSeed = 7;  // the golden's
  const Ran ran = RunLines(script, kSeed);
  ASSERT_EQ(ran.status, 0) << ran.err;
  std::istringstream lines(ran.out);
  session::Session again(kSeed, {}, session::Session::Log::Kept);
  std::size_t replayed = 0;
  int dumps = 0;
  for (std::string dump, journal; std::getline(lines, dump) && std::getline(lines, journal);) {
    const nlohmann::json entries = nlohmann::json::parse(journal);
    ASSERT_GE(entries.size(), replayed);
    const nlohmann::json since(entries.begin() + static_cast<std::ptrdiff_t>(replayed),
                               entries.end());
    session::Journal::FromJson(since).ReplayOn(again);
    replayed = entries.size();
    EXPECT_EQ(nlohmann::json::parse(again.Dump().dump()), nlohmann::json::parse(dump))
        << "dump " << dumps;
    ++dumps;
  }
  EXPECT_EQ(dumps, 7);
  EXPECT_FALSE(again.Captains().ChoicesMade().empty());
}

// BBL seed 27: Thunder's first match, played as the engine plays it, is tied. Played here by
// the driver's own commands (the presses a player made, from his match's save), its super
// over is then scripted by queued dice: six dots, then a four to win it.
TEST(ScriptSeason, ATiedMatchsSuperOverIsPlayedByQueuedDice) {
  season::Campaign played(session::Competition::BBL, 7, 27);
  played.Next();
  std::string script = "season new bbl Thunder 27\nseason next\n";
  if (played.step() == season::Step::Toss) {
    const bool bat = season::TossOf({session::Competition::BBL, 27}, 1).bat;
    played.CallToss(bat);
    script += std::string("season toss ") + (bat ? "bat" : "field") + "\n";
  }
  ASSERT_TRUE(testing_support::PlayToResult(played.game()));
  const nlohmann::json save = nlohmann::json::parse(played.Save());
  for (const nlohmann::json& entry : save["matches"][0]["journal"]) {
    const std::string kind = entry[0];
    script += kind == "f" ? "frame " + std::to_string(entry[1].get<long long>()) + "\n"
                          : "press " + entry[1].get<std::string>() + "\n";
  }
  // Who wins from here, after the first over of the pair and once the chase has won it.
  script += "season done\ndice 1 1 1 1 1 1\n" + Repeated("season bowl", 6) +
            "forecast 200 5\ndice 2 4\nseason bowl\nforecast 10\nseason superover\n"
            "season done\nseason dump\n";
  const Ran ran = RunLines(script);
  ASSERT_EQ(ran.status, 0) << ran.err;
  std::istringstream lines(ran.out);
  std::string line;
  std::getline(lines, line);
  const nlohmann::json open = nlohmann::json::parse(line);
  EXPECT_EQ(open["n"], 200);
  EXPECT_GT(open["win"][1].get<double>(), open["win"][0].get<double>());  // one to get in six
  std::getline(lines, line);
  EXPECT_EQ(nlohmann::json::parse(line)["win"][1], 1.0);
  std::getline(lines, line);
  const nlohmann::json over = nlohmann::json::parse(line);
  EXPECT_EQ(open["teams"][1], over["battingTeam"]);
  // The side batting first in the pair is named first.
  EXPECT_EQ(over["forecast"], "Win chance: " + over["bowlingTeam"].get<std::string>() + " 0%, " +
                                  over["battingTeam"].get<std::string>() + " 100%");
  EXPECT_EQ(over["label"], "Super over");
  EXPECT_TRUE(over["over"]);
  EXPECT_EQ(over["runs"], 4);
  EXPECT_EQ(over["lastBalls"], nlohmann::json::array({"4"}));
  std::getline(lines, line);
  const nlohmann::json match = nlohmann::json::parse(line)["matches"][0];
  EXPECT_EQ(match["superOvers"][0][0]["runs"], 0);
  EXPECT_EQ(match["superOvers"][0][1]["runs"], 4);
  EXPECT_EQ(match["winner"], over["battingTeam"]);
}

}  // namespace

TEST(ScriptDaily, EveryBadDailyLineIsOneErrorWithItsLineNumber) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"daily\n", "line 1: 'daily' is missing an argument"},
      {"daily dump\n", "line 1: no match of the day: open one with 'daily new YYYY-MM-DD'"},
      {"daily new\n", "line 1: 'daily new' takes a date, YYYY-MM-DD"},
      {"daily new 2025-02-29\n",
       "line 1: '2025-02-29' is not a date: give one as YYYY-MM-DD, from 1970-01-01 to "
       "9999-12-31"},
      {"daily new tomorrow\n",
       "line 1: 'tomorrow' is not a date: give one as YYYY-MM-DD, from 1970-01-01 to "
       "9999-12-31"},
      {"daily play\n", "line 1: unknown daily command 'play'"},
      {"daily new 2025-06-01\ndaily share\n",
       "line 2: the match of the day is still to be decided"},
      {"daily new 2025-06-01\ndaily dump now\n", "line 2: 'daily dump' takes no argument"},
      {"daily new 2025-06-01\nseason new ipl 1\n",
       "line 2: the match of the day is open: 'daily close' goes back first"},
      {"daily new 2025-06-01\nplan attack\n",
       "line 2: the player does not captain the fielding side"},
      {"daily new 2025-06-01\npress next\n", "line 2: button 'next' is not visible"},
      {"daily replay http://127.0.0.1:8000/?seed=4\n",
       "line 1: the link names no match of the day: it has no daily=YYYY-MM-DD"},
      {"daily replay ?daily=2025-06-01&m=A\n", "line 1: the link's actions are cut short"},
      {"daily new 2025-06-01\ndaily close\ndaily share\n",
       "line 3: no match of the day: open one with 'daily new YYYY-MM-DD'"},
  };
  for (const auto& c : cases) {
    const Ran ran = RunLines(c.script);
    EXPECT_EQ(ran.status, headless::kScriptError) << c.script;
    EXPECT_EQ(ran.err, std::string("dicecricket: ") + c.error + "\n") << c.script;
  }
}

// The match of the day played through the driver with the player's choices: its share line's
// link, replayed, is the same match dump for dump, and the driver's own game is as it was.
TEST(ScriptDaily, TheShareLinkReplaysTheMatchTheDriverPlayed) {
  const Ran played =
      RunLines("daily new 2025-06-02\nintent attack\npress simulate\nframe 8\nintent defend\n" +
               Repeated("press bowl\nframe 2", 6) + "intent normal\n" +
               Repeated("press simulate\nframe 10", 2) + "daily share\ndump\ndaily close\ndump\n");
  ASSERT_EQ(played.status, 0) << played.err;
  std::istringstream lines(played.out);
  std::string share, dump, menu;
  std::getline(lines, share);
  std::getline(lines, dump);
  std::getline(lines, menu);
  EXPECT_EQ(share.rfind("Dice Cricket, match of the day 2025-06-02 (BBL): Scorchers v Stars, ", 0),
            0U)
      << share;
  const std::string link = share.substr(share.rfind(' ') + 1);
  const Ran again = RunLines("daily replay " + link + "\ndump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  const auto frameless = [](const std::string& text) {
    auto json = nlohmann::json::parse(text);
    json.erase("log");
    return json;
  };
  EXPECT_EQ(frameless(again.out), frameless(dump));
  EXPECT_EQ(nlohmann::json::parse(menu).at("scene"), "GameMode");
}
