// The command line's faults from outside: input that cannot be read, output that cannot be
// written, a seed given before the command, and bad words shown safely.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Driver.h"
#include "common/Script.h"

namespace {

using testing_support::RunProgram;
using testing_support::RunRedirected;

const std::string kDirectory = std::filesystem::temp_directory_path().string();

TEST(CommandLine, AScriptThatCannotBeReadIsAnErrorNotAShortScript) {
  const struct {
    std::vector<std::string> arguments;
    std::string stdinFrom;
    std::string message;
  } cases[] = {
      {{"script", kDirectory}, "", "cannot read script '" + kDirectory + "': Is a directory"},
      {{"script"}, "<&-", "cannot read the script from standard input: Bad file descriptor"},
      {{"script", "-"},
       "<" + kDirectory,
       "cannot read the script from standard input: Is a directory"},
      {{"script", kDirectory + "/no-such-script"},
       "",
       "cannot open script '" + kDirectory + "/no-such-script': No such file or directory"},
  };
  for (const auto& c : cases) {
    const auto run = RunRedirected(c.arguments, c.stdinFrom, "");
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err, "dicecricket: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(CommandLine, EveryCommandReportsOutputItCouldNotWrite) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::vector<std::string> commands[] = {{"script"},
                                               {"sim", "bbl", "0", "1", "--seed", "3"},
                                               {"teams", "odi"},
                                               {"--version"},
                                               {"--help"}};
  const struct {
    std::string stdoutTo;
    std::string reason;
  } outputs[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const auto& command : commands) {
    for (const auto& output : outputs) {
      const auto run = RunRedirected(command, "", output.stdoutTo, "dump\ndump\n");
      EXPECT_EQ(run.exitCode, 1) << command[0] << output.stdoutTo;
      EXPECT_EQ(run.err, "dicecricket: cannot write the output: " + output.reason + "\n")
          << command[0];
    }
  }
}

TEST(CommandLine, VersionNamesTheBuildsCommitAndTeamsListsACompetition) {
  const auto version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(
      std::regex_match(version.out, std::regex("dicecricket [0-9]+\\.[0-9]+\\.[0-9]+ \\(commit "
                                               "([0-9a-f]{12}(-modified)?|unknown)\\)\n")))
      << version.out;
  const auto teams = RunProgram({"teams", "ipl"});
  EXPECT_EQ(teams.exitCode, 0);
  EXPECT_EQ(teams.out.substr(0, teams.out.find('\n', teams.out.find('\n') + 1)),
            "Super Kings\nCapitals");
  EXPECT_EQ(std::count(teams.out.begin(), teams.out.end(), '\n'), 8);
  const auto unknown = RunProgram({"teams", "t20"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err, "dicecricket: unknown competition 't20'; choose test, odi, bbl or ipl\n");
}

TEST(CommandLine, ASeedBeforeTheCommandAppliesToIt) {
  const auto before = RunProgram({"--seed", "5", "sim", "bbl", "0", "1"});
  const auto after = RunProgram({"sim", "bbl", "0", "1", "--seed", "5"});
  ASSERT_EQ(before.exitCode, 0) << before.err;
  EXPECT_EQ(before.out.substr(0, before.out.find('\n')), "BBL: Strikers v Heat (seed 5)");
  EXPECT_EQ(before.out, after.out);

  const std::string script =
      testing_support::T20Match().Line("press simulate").Line("frame 30").Line("dump").text();
  const auto scripted = RunProgram({"--seed", "9", "script"}, script);
  EXPECT_EQ(scripted.out, RunProgram({"script", "--seed", "9"}, script).out);
  EXPECT_NE(scripted.out, RunProgram({"script"}, script).out);

  const auto twice = RunProgram({"--seed", "5", "sim", "bbl", "0", "1", "--seed", "6"});
  EXPECT_EQ(twice.exitCode, 2);
  EXPECT_EQ(twice.err, "dicecricket: --seed is given twice; give it once\n");
  const auto idle = RunProgram({"--seed", "5", "teams", "bbl"});
  EXPECT_EQ(idle.exitCode, 2);
  EXPECT_EQ(idle.err, "dicecricket: --seed has no effect on 'teams'\n");
}

// A bad word is shown escaped and cut, in the driver and on the command line alike.
TEST(CommandLine, BadWordsAreShownEscapedAndCut) {
  const std::string huge(1 << 20, 'x');
  const std::string longArgument(100'000, 'x');  // one argument may be at most 128 KiB
  const std::string cut = std::string(60, 'x') + "...";
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string message;
  } cases[] = {
      {{"script"}, std::string("fr\0ame\n", 7), "line 1: unknown command 'fr\\x00ame'"},
      {{"script"}, "press " + huge + "\n", "line 1: no widget '" + cut + "' in scene GameMode"},
      {{"script"},
       "frame \xff\xfe\n",
       "line 1: the frame count must be an integer, not '\\xff\\xfe'"},
      {{"sim", "bb\x01l", "0", "1"}, "", "unknown competition 'bb\\x01l'"},
      {{"sim", "bbl", longArgument, "1"}, "", "no team '" + cut + "' in BBL"},
      {{"\x1b[31m"}, "", "The following argument was not expected: \\x1b[31m"},
      {{"script", "--seed", "4\t"}, "", "not '4\\x09'"},
      {{"stats", "bbl", "0", "1", "--matches=5\x02"}, "", "5\\x02"},
  };
  for (const auto& c : cases) {
    const auto run = RunProgram(c.arguments, c.input);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("dicecricket: ", 0), 0u) << run.err.substr(0, 200);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 200);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_LT(run.err.size(), 300u);
  }
}

}  // namespace
