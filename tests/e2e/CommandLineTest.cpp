// The command line's faults from outside: input that cannot be read, output that cannot be
// written, a seed given before the command, numbers, and bad words shown safely.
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

// A directory opens for reading but fails at the first read, so this path brings out the read
// error; a name that does not exist fails earlier, at the open, and has its own message.
const std::string kDirectory = std::filesystem::temp_directory_path().string();

// A failed read must not pass for the end of the script. If it did, the program would run whatever
// it had read so far, here nothing, and exit with 0.
TEST(CommandLine, AScriptThatCannotBeReadIsAnErrorNotAShortScript) {
  const struct {
    std::vector<std::string> arguments;
    // A shell redirection of standard input. "<&-" closes the descriptor, so reading it gives "Bad
    // file descriptor"; "<" with a directory opens but cannot be read.
    std::string stdinFrom;
    // The error line without its "dicecricket: " prefix and its newline.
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

// A failed write exits with 1, where the refusals of bad input in these tests exit with 2.
// /dev/full is a device that refuses every write for want of space; a system without it skips the
// test.
TEST(CommandLine, EveryCommandReportsOutputItCouldNotWrite) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::vector<std::string> commands[] = {{"script"},
                                               {"sim", "bbl", "0", "1", "--seed", "3"},
                                               {"teams", "odi"},
                                               {"--version"},
                                               {"--help"}};
  // Short output can wait in a buffer until it is flushed, so the failure may come to light only
  // at the last flush. Both a full device and a closed descriptor must still be reported, each
  // with the system's own reason.
  const struct {
    std::string stdoutTo;
    std::string reason;
  } outputs[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const auto& command : commands) {
    for (const auto& output : outputs) {
      // The last argument is the standard input: `script` without a file name reads its commands
      // there, and the two dumps give it something to write.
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
  // regex_match has to cover the whole output, newline included. "-modified" may follow only a
  // hash of twelve hex digits, never "unknown".
  EXPECT_TRUE(
      std::regex_match(version.out, std::regex("dicecricket [0-9]+\\.[0-9]+\\.[0-9]+ \\(commit "
                                               "([0-9a-f]{12}(-modified)?|unknown)\\)\n")))
      << version.out;
  const auto teams = RunProgram({"teams", "ipl"});
  EXPECT_EQ(teams.exitCode, 0);
  // The inner find gives the first newline and the outer one the second, so this is the first two
  // lines without the newline that ends them. Here the newlines are at 11 and 20, and substr(0,
  // 20) is kept.
  EXPECT_EQ(teams.out.substr(0, teams.out.find('\n', teams.out.find('\n') + 1)),
            "Super Kings\nCapitals");
  // One newline for each of the eight teams, the last one's included.
  EXPECT_EQ(std::count(teams.out.begin(), teams.out.end(), '\n'), 8);
  // "t20" is a button of the driver's first menu but not a competition, so it is refused here.
  const auto unknown = RunProgram({"teams", "t20"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err, "dicecricket: unknown competition 't20'; choose test, odi, bbl or ipl\n");
}

TEST(CommandLine, ASeedBeforeTheCommandAppliesToIt) {
  const auto before = RunProgram({"--seed", "5", "sim", "bbl", "0", "1"});
  const auto after = RunProgram({"sim", "bbl", "0", "1", "--seed", "5"});
  ASSERT_EQ(before.exitCode, 0) << before.err;
  // The heading names the seed in use. Without this check the comparison below would also pass if
  // both runs ignored their seed in the same way.
  EXPECT_EQ(before.out.substr(0, before.out.find('\n')), "BBL: Strikers v Heat (seed 5)");
  EXPECT_EQ(before.out, after.out);

  const std::string script =
      testing_support::T20Match().Line("press simulate").Line("frame 30").Line("dump").text();
  const auto scripted = RunProgram({"--seed", "9", "script"}, script);
  EXPECT_EQ(scripted.out, RunProgram({"script", "--seed", "9"}, script).out);
  // The run without a seed has to differ, or the equality above would prove nothing about the seed
  // reaching the match.
  EXPECT_NE(scripted.out, RunProgram({"script"}, script).out);

  // One seed on each side of the command still counts as two; neither place wins over the other.
  const auto twice = RunProgram({"--seed", "5", "sim", "bbl", "0", "1", "--seed", "6"});
  EXPECT_EQ(twice.exitCode, 2);
  EXPECT_EQ(twice.err, "dicecricket: --seed is given twice; give it once\n");
  // A command that has no use for a seed refuses it instead of dropping it silently.
  const auto idle = RunProgram({"--seed", "5", "teams", "bbl"});
  EXPECT_EQ(idle.exitCode, 2);
  EXPECT_EQ(idle.err, "dicecricket: --seed has no effect on 'teams'\n");
}

// Every number is read in decimal, and every refusal is one line in the program's own words.
TEST(CommandLine, NumbersAreDecimalAndRefusedInTheProgramsOwnWords) {
  // Read as octal, 010 would be 8; the heading shows 10.
  const auto leadingZero = RunProgram({"sim", "bbl", "0", "1", "--seed", "010"});
  EXPECT_EQ(leadingZero.out.substr(0, leadingZero.out.find('\n')),
            "BBL: Strikers v Heat (seed 10)");
  // 8 is no octal digit, so a reader that took the leading zero for octal would stop after the 0
  // and play seed 0.
  EXPECT_EQ(RunProgram({"sim", "bbl", "0", "1", "--seed", "08"}).out,
            RunProgram({"sim", "bbl", "0", "1", "--seed", "8"}).out);
  const auto counted = RunProgram(
      {"stats", "bbl", "0", "1", "--matches", "010", "--threads", "02", "--seed", "1", "--json"});
  // Only the match count is checked in the output; "02" for the threads just has to be accepted.
  EXPECT_EQ(nlohmann::json::parse(counted.out).at("matches"), 10) << counted.err;

  const std::string seedRange =
      "--seed: the seed must be a whole number from 0 to "
      "18446744073709551615, not ";
  // Twenty nines, which is more than 18446744073709551615, the largest unsigned 64-bit number, so
  // the value overflows whichever sign stands before it.
  const std::string twenty = "99999999999999999999";
  // 0300 must be refused as 300: in octal it would be 192 and fall within the 256 allowed. The
  // literals with \xBF are split because a hex escape swallows every hex digit after it, and the f
  // of "frame" and the d of "dump" are such digits.
  const struct {
    std::vector<std::string> arguments;
    // Standard input, left empty where the arguments alone are at fault.
    std::string script;
    std::string message;
  } cases[] = {
      {{"stats", "bbl", "0", "1", "--matches", "0x10"},
       "",
       "--matches must be from 1 to 10000000, not 0x10"},
      {{"stats", "bbl", "0", "1", "--matches", "1e9"},
       "",
       "--matches must be from 1 to 10000000, not 1e9"},
      {{"stats", "bbl", "0", "1", "--matches", twenty},
       "",
       "--matches must be from 1 to 10000000, not " + twenty},
      {{"stats", "bbl", "0", "1", "--matches", ""},
       "",
       "--matches must be from 1 to 10000000, not ''"},
      {{"stats", "bbl", "0", "1", "--threads", "0300"},
       "",
       "--threads must be from 1 to 256, not 0300"},
      {{"stats", "bbl", "0", "1", "--threads", "-" + twenty},
       "",
       "--threads must be from 1 to 256, not -" + twenty},
      {{"sim", "bbl", "0", "1", "--seed", twenty}, "", seedRange + "'" + twenty + "'"},
      {{"sim", "bbl", "0", "1", "--seed", "0x10"}, "", seedRange + "'0x10'"},
      {{"--seed", "-1", "script"}, "", seedRange + "'-1'"},
      {{"stats", "bbl", "0", "1", "--matches", "1", "--matches", "2"},
       "",
       "--matches is given twice; give it once"},
      {{"sim", "bbl", "0", "1", "--cricsheet", "a", "--cricsheet", "b"},
       "",
       "--cricsheet is given twice; give it once"},
      {{"sim", "bbl", "0", "1", "--seed"}, "", "--seed needs a value"},
      {{"stats", "bbl", "0", "1", "--json=maybe"}, "", "--json cannot be 'maybe'"},
      {{"dice"}, "", "unexpected argument: dice (see --help)"},
      {{"--matches", "5", "teams", "odi"}, "", "unexpected argument: --matches 5 (see --help)"},
      {{"script"}, "dice -9999999999\n", "line 1: die -9999999999 is outside every draw"},
      {{"script"}, "dice " + twenty + "\n", "line 1: die " + twenty + " is outside every draw"},
      {{"script"}, "frame " + twenty + "\n", "line 1: the frame count must be from 1 to 10000000"},
      {{"script"}, "frame 0x10\n", "line 1: the frame count must be an integer, not '0x10'"},
      {{"script"},
       "press test\nselect team1 " + twenty + "\n",
       "line 2: index " + twenty + " is outside the 8 options of 'team1'"},
      {{"script"},
       "press test\nselect team1 -" + twenty + "\n",
       "line 2: index -" + twenty + " is outside the 8 options of 'team1'"},
      {{"script"},
       "\xEF\xBB\xBF"
       "frame\n\xEF\xBB\xBF"
       "dump\n",
       "line 2: unknown command '\xEF\xBB\xBF"
       "dump'"},
  };
  // The whole of the error output is compared, so a second line or a library's own wording fails
  // the case too.
  for (const auto& c : cases) {
    const auto run = RunProgram(c.arguments, c.script);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err, "dicecricket: " + c.message + "\n");
  }

  // The mark some editors put at the start of a UTF-8 file is skipped, on the first line only.
  const auto marked = RunProgram({"script"},
                                 "\xEF\xBB\xBF"
                                 "dump\n");
  EXPECT_EQ(marked.exitCode, 0) << marked.err;
  // The one dump shows that the command behind the mark ran and that its line was not skipped with
  // it.
  EXPECT_EQ(marked.dumps.size(), 1u);
}

// --captain and --opponent set the Captain setting of a new season played in the terminal:
// anywhere else, or with a level there is none of, they are one line and exit 2.
TEST(CommandLine, TheSeasonsCaptainOptionsGoWithANewSeasonsTeam) {
  // Shared by three rows: one lacks the team, one lacks both competition and team, and one gives
  // --seasons in place of --team. The last row has both, so it gets as far as the check of the
  // level.
  const std::string alone =
      "--captain and --opponent set a new season's captains: give a COMPETITION and --team";
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"season", "ipl", "--captain"}, alone},
      {{"season", "--opponent", "steady"}, alone},
      {{"season", "ipl", "--seasons", "3", "--opponent", "dice"}, alone},
      {{"season", "ipl", "--team", "0", "--opponent", "clever"},
       "--opponent: unknown level 'clever'; choose dice, steady or shrewd"},
  };
  for (const auto& c : cases) {
    const auto run = RunProgram(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.err, "dicecricket: " + c.message + "\n");
  }
}

// A bad word is shown escaped and cut, in the driver and on the command line alike.
TEST(CommandLine, BadWordsAreShownEscapedAndCut) {
  // A word of 1 MiB can only come through standard input, being larger than one argument may be.
  const std::string huge(1 << 20, 'x');
  const std::string longArgument(100'000, 'x');  // one argument may be at most 128 KiB
  // The form both long words must take: their first 60 characters, then three dots.
  const std::string cut = std::string(60, 'x') + "...";
  const struct {
    std::vector<std::string> arguments;
    // The row with a NUL passes the length, 7, because a string built from the bare literal would
    // end at the NUL.
    std::string input;
    // Only a part of the error line, so it is searched for and not compared.
    std::string message;
  } cases[] = {
      {{"script"}, std::string("fr\0ame\n", 7), "line 1: unknown command 'fr\\x00ame'"},
      {{"script"}, "press " + huge + "\n", "line 1: no widget '" + cut + "' in scene GameMode"},
      {{"script"},
       "frame \xff\xfe\n",
       "line 1: the frame count must be an integer, not '\\xff\\xfe'"},
      {{"sim", "bb\x01l", "0", "1"}, "", "unknown competition 'bb\\x01l'"},
      {{"sim", "bbl", longArgument, "1"}, "", "no team '" + cut + "' in BBL"},
      {{"\x1b[31m"}, "", "unexpected argument: \\x1b[31m (see --help)"},
      {{"script", "--seed", "4\t"}, "", "not '4\\x09'"},
      {{"stats", "bbl", "0", "1", "--matches=5\x02"}, "", "5\\x02"},
  };
  for (const auto& c : cases) {
    const auto run = RunProgram(c.arguments, c.input);
    EXPECT_EQ(run.exitCode, 2);
    // rfind from position 0 can match only at the start, which makes it a test for the prefix.
    EXPECT_EQ(run.err.rfind("dicecricket: ", 0), 0u) << run.err.substr(0, 200);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 200);
    // Control characters are shown as escapes such as \x1b, so the program's own newline is the
    // only one.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    // The limit holds for the 1 MiB word too, which proves the cut. The failure messages above
    // print at most 200 characters for the same reason.
    EXPECT_LT(run.err.size(), 300u);
  }
}

}  // namespace
