/*
 * Runs whole scripts through the program and checks what comes back: the JSON dumps, the exit
 * status and the error output. A script's commands act in order: `press` and `select` work the
 * widgets at once, `frame` lets time pass, and `dice` queues values that later draws take. Each
 * `dump` adds a snapshot, so the indexes into run.dumps follow the order of the dump lines. The
 * error cases share a script that leads to the scoreboard, and their expected line numbers count
 * on from its length.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/Driver.h"
#include "common/Script.h"

namespace {

using testing_support::RunDriver;
using testing_support::RunProgram;
using testing_support::Script;
using testing_support::Visible;

TEST(Driver, StartsAtTheModeMenuBeforeAnyFrame) {
  const auto run = RunDriver("# a comment\n\n   \ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  const auto& dump = run.dumps[0];
  EXPECT_EQ(dump["scene"], "GameMode");
  EXPECT_EQ(dump["frame"], 0);
  for (const char* id : {"test", "t20", "odi"}) {
    EXPECT_EQ(dump["widgets"][id]["kind"], "button");
    EXPECT_TRUE(Visible(dump, id));
  }
  EXPECT_TRUE(dump["log"].empty());
  EXPECT_TRUE(run.err.empty());
}

TEST(Driver, ReadsScriptsFromAFileOrStandardInput) {
  // The process id keeps test processes that run at the same time from writing to one another's
  // script.
  const std::string path =
      ::testing::TempDir() + "dicecricket-script-" + std::to_string(::getpid()) + ".txt";
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("press t20\ndump\n", f);
    // Closing the file writes out the buffered text, so it has to come before the program reads
    // the script.
    std::fclose(f);
  }
  const auto fromFile = RunProgram({"script", path});
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_EQ(fromFile.dumps.at(0)["scene"], "T20");
  const auto fromDash = RunProgram({"script", "-"}, "press odi\ndump\n");
  // at(0) throws if no dump came back, which matters here because the exit status is not checked
  // first.
  EXPECT_EQ(fromDash.dumps.at(0)["scene"], "ODI");
  std::remove(path.c_str());
  // This name was never created, so the failure is at the open.
  const auto missing = RunProgram({"script", path + ".absent"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("cannot open"), std::string::npos);
}

TEST(Driver, SelectionsShowInTheDumpAndTheScoreboardFollowsContinue) {
  const auto run = RunDriver(Script()
                                 .Line("press t20")
                                 .Line("press ipl")
                                 .Line("select team1 7")
                                 .Line("select team2 0")
                                 .Line("dump")
                                 .Line("press continue")
                                 .Line("dump")
                                 .text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The first dump is taken before `continue`, while the dropdowns are still in the scene.
  const auto& selection = run.dumps[0]["widgets"]["team1"];
  EXPECT_EQ(selection["kind"], "dropdown");
  EXPECT_EQ(selection["selected"], 7);
  EXPECT_EQ(selection["options"].size(), 8u);
  EXPECT_EQ(selection["options"][0], "Super Kings");
  // The press loaded the scoreboard and started it before the next command.
  EXPECT_EQ(run.dumps[1]["scene"], "Scoreboard");
  // No frame has run by now; the press alone changed the scene.
  EXPECT_EQ(run.dumps[1]["frame"], 0);
  // The choices outlive the scene they were made in: index 7 for team1 shows as isHyderabad, and
  // index 0 for team2, Super Kings, as isSuperKingsTwo.
  const auto& flags = testing_support::Component(run.dumps[1], "umpire", "IPLTeamSelect");
  EXPECT_TRUE(flags["isHyderabad"]);
  EXPECT_TRUE(flags["isSuperKingsTwo"]);
}

// A dump empties the log, so the third one, straight after the second, has nothing to show. The
// first ball takes two dice, 2 and then 4, and logs 2; the second ball is settled by its single
// die.
TEST(Driver, DumpsCarryTheLogLinesSinceTheLastDump) {
  const auto run = RunDriver(testing_support::T20Match()
                                 .Line("dice 2 4")
                                 .Line("press bowl")
                                 .Line("dump")
                                 .Line("dice 1")
                                 .Line("press bowl")
                                 .Line("dump")
                                 .Line("dump")
                                 .text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps[0]["log"], nlohmann::json::array({"2"}));
  EXPECT_EQ(run.dumps[1]["log"], nlohmann::json::array({"1"}));
  EXPECT_TRUE(run.dumps[2]["log"].empty());
  for (const auto& dump : run.dumps) EXPECT_EQ(dump["logDropped"], 0);
}

// After the innings ends the first-innings scoreline is logged every frame; past the cap the
// oldest lines are dropped, and the next dump says how many.
TEST(Driver, DumpsSayHowManyLogLinesWereDropped) {
  testing_support::Script script = testing_support::T20Match();
  // Dice 2 and 5 are a wicket without a run. Ten such balls end the innings at 10/0 after one over
  // of six and four balls more, hence the (1.4) below.
  for (int i = 0; i < 10; ++i) script.Line("dice 2 5").Line("press bowl").Line("frame");
  // The first dump empties the log, so the long run starts from nothing: 100050 frames log 100050
  // lines, the cap keeps 100000, and 50 are dropped. Without that dump the earlier lines would add
  // to the count.
  const auto run = RunDriver(script.Line("frame 5")
                                 .Line("dump")
                                 .Line("frame 100050")
                                 .Line("dump")
                                 .Line("frame")
                                 .Line("dump")
                                 .text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["logDropped"], 0);
  EXPECT_EQ(run.dumps[1]["log"].size(), 100000u);
  EXPECT_EQ(run.dumps[1]["log"].back(), "10/0 (1.4)");
  EXPECT_EQ(run.dumps[1]["logDropped"], 50);
  EXPECT_EQ(run.dumps[2]["log"], nlohmann::json::array({"10/0 (1.4)"}));
  // The count of dropped lines starts again with each dump, as the log itself does.
  EXPECT_EQ(run.dumps[2]["logDropped"], 0);
}

struct BadScript {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters and
  // digits.
  const char* name;
  std::string script;
  // Counted from 1, and the line where the fault shows, which need not be the one that wrote the
  // bad value.
  int line;
  // A part of the message, enough to tell the fault from others.
  const char* message;
};

class DriverErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(DriverErrors, ReportTheLineAndExitWithStatusTwo) {
  const auto run = RunDriver(GetParam().script);
  EXPECT_EQ(run.exitCode, 2);
  const std::string prefix = "dicecricket: line " + std::to_string(GetParam().line) + ": ";
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // with it the line number.
  EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
  // Commands before the bad line have already run, so their dumps may be on standard output, as in
  // the case that starts with `dump`.
  EXPECT_TRUE(run.out.empty() || run.out.find("\"scene\"") != std::string::npos);
}

// Ends with a newline, so a case can append its own commands directly.
const std::string kScoreboard = testing_support::T20Match().text();
const int kScoreboardLines = 7;

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverErrors,
    ::testing::Values(
        BadScript{"UnknownCommand", "dump\nbowl\n", 2, "unknown command 'bowl'"},
        BadScript{"FrameCountZero", "frame 0\n", 1, "from 1 to 10000000"},
        BadScript{"FrameCountTooLarge", "frame 10000001\n", 1, "from 1 to 10000000"},
        BadScript{"FrameCountNotANumber", "frame 3x\n", 1, "must be an integer"},
        BadScript{"FrameExtraArgument", "frame 1 2\n", 1, "at most 1 argument"},
        BadScript{"PressMissingId", "press\n", 1, "missing an argument"},
        BadScript{"PressUnknownWidget", "press bowl\n", 1, "no widget 'bowl'"},
        BadScript{"PressALabel", kScoreboard + "press scoreline\n", kScoreboardLines + 1,
                  "not a button"},
        BadScript{"PressHiddenButton", kScoreboard + "press next\n", kScoreboardLines + 1,
                  "'next' is not visible"},
        BadScript{"SelectOutsideOptions", "press odi\nselect team1 8\n", 2,
                  "outside the 8 options"},
        BadScript{"SelectNegative", "press odi\nselect team2 -1\n", 2, "outside the 8 options"},
        BadScript{"SelectAButton", "press odi\nselect continue 1\n", 2, "not a dropdown"},
        BadScript{"SelectMissingIndex", "press odi\nselect team1\n", 2, "missing an argument"},
        BadScript{"DiceEmpty", "dice\n", 1, "missing an argument"},
        BadScript{"DiceNotANumber", "dice 1 two\n", 1, "must be an integer"},
        BadScript{"DumpWithArgument", "dump now\n", 1, "at most 0 arguments"},
        // The die is queued on line 1 but taken by the first frame's bowler draw on line 7.
        BadScript{"DieOutsideItsDraw",
                  "dice 7\npress t20\npress bbl\nselect team1 0\n"
                  "select team2 1\npress continue\nframe\n",
                  7, "scripted die 7 is outside the draw [1, 7)"},
        BadScript{"DieOutsideTheHitDraw", kScoreboard + "dice 3\npress bowl\n",
                  kScoreboardLines + 2, "scripted die 3 is outside the draw [1, 3)"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CommandLine, HelpVersionAndBadOptions) {
  const auto help = RunProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("script"), std::string::npos);
  const auto version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.out.find("dicecricket"), std::string::npos);
  // The last seed is 2 to the power of 64, one more than the largest allowed. Only the first entry
  // spells out its type; the loop deduces the list's type from it, since bare inner braces give
  // none.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--bogus"},
                                              {"script", "--seed", "abc"},
                                              {"script", "--seed"},
                                              {"script", "--seed", "-5"},
                                              {"script", "--seed", "18446744073709551616"}}) {
    const auto run = RunProgram(bad);
    EXPECT_EQ(run.exitCode, 2) << bad[0];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(Driver, SameSeedSameMatch) {
  const std::string script =
      testing_support::T20Match().Line("press simulate").Line("frame 6").Line("dump").text();
  const auto a = RunDriver(script, 99), b = RunDriver(script, 99), c = RunDriver(script, 100);
  ASSERT_EQ(a.exitCode, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  // The opening bowler is scripted; the six simulated balls come from the seed.
  EXPECT_NE(a.out, c.out);
}

}  // namespace
