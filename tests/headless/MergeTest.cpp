// Shards of one `stats` or `season --seasons` run, each with its tally, merged by
// `dicecricket merge` into the report of the whole run, byte for byte, however the run was cut
// and in whatever order the tallies are given; and every tally that merge refuses.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/Driver.h"
#include "common/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::DriverRun;
using testing_support::ReadFile;
using testing_support::RunProgram;

using Words = std::vector<std::string>;

// Takes the first list by value, so the caller's words stay as they were and one Command can serve
// many runs. The order is kept: the added options come after the subcommand and its own words.
Words Joined(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// One run's words, as a list to which the shard's range is added.
struct Command {
  // ExpectTheSame reads the second word as the competition, so the subcommand has to come first
  // and the competition right after it.
  Words words;        // "stats bbl 0 5 --seed 9" or "season odi --seed 9"
  std::string count;  // "--matches" or "--seasons"
};

// Each test gets its own fixture and so its own empty folder. Shard plays part of a run through
// the real program, and Edited and Written make the damaged files from which the refusals are
// tested.
class Merge : public testing::Test {
 protected:
  // Plays items first to first + count - 1 of the run and returns its tally file.
  std::string Shard(const Command& run, int first, int count, int threads = 2) {
    // The running number keeps two shards of one range apart: the first shard of a test with
    // matches 0 to 9 is "0-10-0.tally", and the same range played again later gets another last
    // number. Without it a second play would write over a file a test still holds by name.
    const std::string tally = (folder_ / (std::to_string(first) + "-" + std::to_string(count) +
                                          "-" + std::to_string(shards_++) + ".tally"))
                                  .string();
    // The range, the threads and the tally's path go after the run's own words, so the same
    // Command can be cut in any way.
    const DriverRun played = RunProgram(
        Joined(run.words, {"--first", std::to_string(first), run.count, std::to_string(count),
                           "--threads", std::to_string(threads), "--tally", tally}));
    // EXPECT is used since the ASSERT macros return without a value and so cannot stand in a
    // method that returns a string. A failed shard is reported here and the test goes on with the
    // path.
    EXPECT_EQ(played.exitCode, 0) << played.err;
    // Even a successful shard has to keep quiet on the error stream; a warning there fails the
    // test.
    EXPECT_EQ(played.err, "");
    return tally;
  }
  // A copy of a tally file with `edit` made to its JSON.
  std::string Edited(const std::string& tally, const std::function<void(json&)>& edit) {
    // The edit works on parsed JSON and the whole is written out again, so the copy is still
    // well-formed and a refusal comes from the changed value, not from broken syntax. The file
    // given is left untouched.
    json file = json::parse(ReadFile(tally));
    edit(file);
    return Written(file.dump());
  }
  std::string Written(const std::string& text) {
    const std::string path = (folder_ / ("edited-" + std::to_string(shards_++))).string();
    // The stream is a temporary that closes at the end of this statement, so the text is fully on
    // disk before the path is handed to another process.
    std::ofstream(path) << text;
    return path;
  }

  testing_support::TempFolder temp_;
  // It has to stay below temp_, since members are initialised in the order of declaration and this
  // one refers into it.
  const fs::path& folder_ = temp_.path();
  // Shared by Shard and Written, and it only grows, so no name comes up twice within a test.
  int shards_ = 0;
};

// The report of the whole run in one, and of its shards merged in the order given.
void ExpectTheSame(const Command& run, int first, int count,
                   const std::vector<std::string>& tallies) {
  // Both the text and the JSON report are compared, since a merge could get one right and the
  // other wrong.
  for (const bool asJson : {false, true}) {
    const Words asked = asJson ? Words{"--json"} : Words{};
    // The whole run plays on three threads while shards use two unless told otherwise, so equal
    // output also shows that the number of threads leaves no trace in the report.
    Words whole = Joined(run.words, {run.count, std::to_string(count), "--threads", "3"});
    // The option is left out when the run starts at 0, so the merge is held against the report of
    // a plain run, without any word of a range.
    if (first != 0) whole = Joined(whole, {"--first", std::to_string(first)});
    const DriverRun one = RunProgram(Joined(whole, asked));
    // A failure here leaves only this function, not the test that called it. The merge is not
    // tried, as there would be nothing sound to compare it with.
    ASSERT_EQ(one.exitCode, 0) << one.err;
    const DriverRun merged = RunProgram(Joined(Joined({"merge"}, asked), tallies));
    EXPECT_EQ(merged.exitCode, 0) << merged.err;
    EXPECT_EQ(merged.err, "");
    // The output is compared as one string, so a difference in spacing or in the order of JSON
    // keys fails too.
    EXPECT_EQ(merged.out, one.out) << run.words[1] << (asJson ? " as JSON" : "");
  }
}

TEST_F(Merge, ShardsOfAnySizeInAnyOrderMergeIntoTheWholeRunInEveryCompetition) {
  // Teams are given both by index and by name, so a tally has to come out the same way from either
  // form.
  for (const Words& fixture : {Words{"bbl", "0", "5"}, Words{"ipl", "super kings", "2"},
                               Words{"odi", "3", "1"}, Words{"test", "6", "4"}}) {
    const Command run{Joined(Joined({"stats"}, fixture), {"--seed", "9"}), "--matches"};
    // Uneven shards, one of a single match, played on different numbers of threads.
    const std::string a = Shard(run, 0, 1, 1), b = Shard(run, 1, 37, 3), c = Shard(run, 38, 23);
    // The shards hold match 0, matches 1 to 37 and matches 38 to 60: 1 + 37 + 23 = 61. Neither
    // order given here is the order of play, so the merge has to sort the ranges itself.
    ExpectTheSame(run, 0, 61, {c, a, b});
    ExpectTheSame(run, 0, 61, {b, c, a});
    // A single tally is a run of its own; shards from a later match are the run from there.
    ExpectTheSame(run, 1, 37, {b});
    // Without the first shard the run starts at match 1 and has 37 + 23 = 60 matches.
    ExpectTheSame(run, 1, 60, {c, b});
  }
  for (const char* competition : {"bbl", "ipl", "odi", "test"}) {
    const Command run{{"season", competition, "--seed", "5"}, "--seasons"};
    // Seasons 0 to 2, season 3 alone, and seasons 4 and 5, six in all. The last two shards
    // together are the three seasons from season 3.
    const std::string a = Shard(run, 0, 3), b = Shard(run, 3, 1, 1), c = Shard(run, 4, 2);
    ExpectTheSame(run, 0, 6, {b, c, a});
    ExpectTheSame(run, 3, 3, {c, b});
  }
}

// A run with computer captains merges into its report, captains' line and all.
TEST_F(Merge, ShardsOfARunWithCaptainsMergeIntoItsReport) {
  const Command run{
      {"stats", "bbl", "0", "5", "--seed", "9", "--captain1", "steady", "--captain2", "attack"},
      "--matches"};
  // Matches 0 to 6 and 7 to 11, twelve in all, given to the merge last part first.
  const std::string a = Shard(run, 0, 7), b = Shard(run, 7, 5);
  ExpectTheSame(run, 0, 12, {b, a});
}

TEST_F(Merge, AShardStartsItsReportWithItsRangeAndDashPrintsTheTallyAlone) {
  // The seed and range are the same as for the tally below, so the heading and the tally speak of
  // the same ten matches.
  const DriverRun shard =
      RunProgram({"stats", "bbl", "0", "5", "--seed", "9", "--first", "40", "--matches", "10"});
  ASSERT_EQ(shard.exitCode, 0) << shard.err;
  // Only the text before the first blank line is compared, which is the heading. The last match is
  // first + count - 1, here 40 + 10 - 1 = 49.
  EXPECT_EQ(shard.out.substr(0, shard.out.find("\n\n")),
            "BBL: Strikers v Scorchers, 10 matches (seed 9)\n"
            "Matches 40 to 49 of the run (--first 40)");
  const DriverRun seasons =
      RunProgram({"season", "ipl", "--seasons", "2", "--seed", "9", "--first", "7", "--json"});
  EXPECT_EQ(json::parse(seasons.out)["first"], 7);

  const DriverRun alone = RunProgram({"stats", "bbl", "0", "5", "--seed", "9", "--first", "40",
                                      "--matches", "10", "--tally", "-"});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  // The parser throws on anything before or after the JSON, so this also proves that no report is
  // mixed into the output.
  const json tally = json::parse(alone.out);
  EXPECT_EQ(tally["format"], "dicecricket tally 1");
  EXPECT_EQ(tally["kind"], "stats");
  EXPECT_EQ(tally["competition"], "BBL");
  EXPECT_EQ(tally["teams"], json({0, 5}));
  EXPECT_EQ(tally["captains"], json({"dice", "dice"}));
  // The seed is held as text. The same seed as a JSON number is refused in the test of refusals
  // below.
  EXPECT_EQ(tally["seed"], "9");
  EXPECT_EQ(tally["first"], 40);
  EXPECT_EQ(tally["count"], 10);
  // The tally's version and commit are put back into the line that --version prints, so the test
  // needs no change when either of them does.
  const std::string version = RunProgram({"--version"}).out;
  EXPECT_EQ("dicecricket " + tally["version"].get<std::string>() + " (commit " +
                tally["commit"].get<std::string>() + ")\n",
            version);
  // The same tally as a file holds.
  const std::string file = Shard({{"stats", "bbl", "0", "5", "--seed", "9"}, "--matches"}, 40, 10);
  // The bytes agree although Shard asks for two threads and the run above leaves the number to the
  // program.
  EXPECT_EQ(ReadFile(file), alone.out);
}

// Every refusal is one line naming what is wrong, with nothing printed and status 2.
struct Refusal {
  std::string name;
  // A function and not a list, so that shards are played and files written only when the row's
  // turn comes. It is called once for each output form, which makes the files anew each time.
  std::function<std::vector<std::string>()> tallies;
  std::string says;
};

TEST_F(Merge, RefusesTalliesOfDifferentRunsRangesThatOverlapOrLeaveAGapAndUnsoundFiles) {
  const Command run{{"stats", "bbl", "0", "5", "--seed", "3"}, "--matches"};
  // Matches 0 to 9 and 10 to 19, which fit together without a gap. Paired with a, an edited copy
  // of b keeps its place in the run, so the changed field is what merge has to complain of.
  const std::string a = Shard(run, 0, 10), b = Shard(run, 10, 10);
  const auto edited = [&](const std::function<void(json&)>& edit) { return Edited(b, edit); };
  // Sets a field at the top level of b's tally. The inner function holds its own copies of the key
  // and value.
  const auto set = [&](const std::string& key, json value) {
    return edited([key, value](json& file) { file[key] = value; });
  };
  // Sets a value deeper down, by a path that starts inside the "tally" object: "/outcomes/0" is
  // the first of its outcomes.
  const auto setTally = [&](const json::json_pointer& at, json value) {
    return edited([at, value](json& file) { file["tally"][at] = value; });
  };
  const std::string shard = "'" + b + "'";
  // A plain open of a FIFO for reading waits for a writer, and none comes here. A merge that
  // treated it as an ordinary file would hang and not answer.
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  // The first rows pair tallies that are sound alone but do not belong together; the later ones
  // hold something that is not a tally, or a tally at odds with itself. A row that gives one file
  // shows that it is refused even with nothing to merge it with.
  const std::vector<Refusal> refusals = {
      {"another build",
       [&] {
         return Words{a, set("commit", "0123456789ab")};
       },
       "are tallies of different runs: different builds"},
      {"another version",
       [&] {
         return Words{a, set("version", "0.0.1")};
       },
       "different builds, "},
      {"another seed",
       [&] {
         return Words{a, Shard({{"stats", "bbl", "0", "5", "--seed", "4"}, "--matches"}, 10, 10)};
       },
       "different seeds, 3 and 4"},
      {"another competition",
       [&] {
         // The shard starts at 10, right after a, so its range fits and only the competition
         // differs. Five matches are enough for that.
         return Words{a, Shard({{"stats", "ipl", "0", "5", "--seed", "3"}, "--matches"}, 10, 5)};
       },
       "different competitions, BBL and IPL"},
      {"other teams",
       [&] {
         return Words{a, Shard({{"stats", "bbl", "0", "6", "--seed", "3"}, "--matches"}, 10, 5)};
       },
       "different teams, Strikers v Scorchers and Strikers v Sixers"},
      {"other captains",
       [&] {
         return Words{a, set("captains", {"dice", "steady"})};
       },
       "different captains' policies, dice/dice and dice/steady"},
      {"another kind of run",
       [&] {
         return Words{a, Shard({{"season", "bbl", "--seed", "3"}, "--seasons"}, 10, 1)};
       },
       "different kinds of run, stats and seasons"},
      {"an overlap",
       [&] {
         // The added shard holds matches 5 to 14 and so overlaps both others. The message names
         // the overlap that comes first in the run, 5 to 9, whatever the order of the files.
         return Words{b, a, Shard(run, 5, 10)};
       },
       "overlap: both hold matches 5 to 9"},
      {"the same tally twice",
       [&] {
         return Words{a, b, a};
       },
       "overlap: both hold matches 0 to 9"},
      {"a gap",
       [&] {
         // The tallies hold 12 to 14 and 0 to 9, so the gap is 10 to 11, with both ends named
         // inclusively.
         return Words{Shard(run, 12, 3), a};
       },
       "matches 10 to 11 are missing: no tally holds them"},
      {"no such file",
       [&] {
         return Words{a, (folder_ / "none").string()};
       },
       "it cannot be opened: No such file or directory"},
      {"a folder", [&] { return Words{folder_.string()}; }, "it is not a regular file"},
      {"a FIFO", [&] { return Words{fifo}; }, "it is not a regular file"},
      {"an empty file", [&] { return Words{Written("")}; }, "it is not JSON"},
      {"a scorecard", [&] { return Words{Written("BBL: Strikers v Scorchers\n")}; },
       "it is not JSON"},
      {"JSON of another kind", [&] { return Words{Written(R"({"kind":"stats"})")}; },
       "it is not a dicecricket tally"},
      {"a huge file", [&] { return Words{Written(std::string(5 << 20, ' '))}; },
       "it is bigger than any tally"},
      {"deep nesting", [&] { return Words{Written(std::string(100000, '['))}; },
       "it is nested deeper than any tally"},
      {"a seed that is a number",
       [&] {
         // The number is the same as the true seed, so only its JSON type can be the reason for
         // the refusal.
         return Words{a, set("seed", 3)};
       },
       "its \"seed\" is not a seed"},
      {"an unknown competition", [&] { return Words{set("competition", "County")}; },
       "its \"competition\" is unknown"},
      {"a team out of range",
       [&] {
         return Words{set("teams", {0, 8})};
       },
       "its \"teams\" holds what is not a whole number from 0 to 7"},
      {"a range past the longest run", [&] { return Words{set("first", 999999999999ull)}; },
       "its \"count\" reaches past the longest run"},
      {"a count unlike its matches",
       [&] {
         // The range becomes 10 to 18 and still follows a without a gap, but the tally inside has
         // ten matches.
         return Words{a, set("count", 9)};
       },
       "its \"tally.matches\" is not the count of its range"},
      {"outcomes that do not add up",
       [&] { return Words{setTally(json::json_pointer("/outcomes/0"), 0)}; },
       "its \"tally.outcomes\" do not add up to its matches"},
      {"a negative count", [&] { return Words{setTally(json::json_pointer("/totals/0/0"), -1)}; },
       "its \"tally.totals\" holds what is not a whole number"},
      {"three innings",
       [&] { return Words{edited([](json& f) { f["tally"]["totals"].erase(3); })}; },
       "its \"tally.totals\" is not one list for each of four innings"},
      {"margins unlike the wins",
       [&] { return Words{edited([](json& f) { f["tally"]["margins"][0][0].push_back(1); })}; },
       "its \"tally.margins\" do not match the side's wins"},
      {"a best score from another match",
       [&] { return Words{setTally(json::json_pointer("/topScore/match"), 3)}; },
       "its \"tally.topScore.match\" is not a match of the tally's range"},
      {"a third innings in a T20",
       [&] { return Words{setTally(json::json_pointer("/bestBowling/innings"), 3)}; },
       "its \"tally.bestBowling.innings\" is not a whole number from 0 to 2"},
      {"a name with a control character",
       [&] { return Words{setTally(json::json_pointer("/topScore/name"), "A\x1b[2J")}; },
       "its \"tally.topScore.name\" is not a printable text"},
  };
  for (const Refusal& refusal : refusals) {
    // Asking for JSON does not change a refusal: the message stays plain text on the error stream.
    for (const bool asJson : {false, true}) {
      const DriverRun merged =
          RunProgram(Joined(asJson ? Words{"merge", "--json"} : Words{"merge"}, refusal.tallies()));
      EXPECT_EQ(merged.exitCode, 2) << refusal.name;
      EXPECT_EQ(merged.out, "") << refusal.name;
      // One newline in all means one line, so a refusal cannot bring a usage text or a second
      // message with it.
      EXPECT_EQ(std::count(merged.err.begin(), merged.err.end(), '\n'), 1)
          << refusal.name << ": " << merged.err;
      EXPECT_NE(merged.err.find(refusal.says), std::string::npos)
          << refusal.name << ": " << merged.err;
      EXPECT_EQ(merged.err.rfind("dicecricket: ", 0), 0u) << refusal.name;
    }
  }
  // What is refused names the file it is in.
  EXPECT_NE(RunProgram({"merge", a, set("count", 9)}).err.find("tally '"), std::string::npos);
}

// A run stopped by Ctrl-C has played only part of its range: it writes no tally and leaves
// the one already there as it was, and the merge of the others names the matches it lacks.
TEST_F(Merge, AStoppedShardWritesNoTallyAndTheMergeNamesWhatItLacks) {
  // The shards around it hold matches 0 to 19 and 40 to 59, which leaves 20 to 39 to the one that
  // is stopped.
  const Command run{{"stats", "bbl", "0", "5", "--seed", "3"}, "--matches"};
  const std::string a = Shard(run, 0, 20), c = Shard(run, 40, 20);
  const std::string b = (folder_ / "b.tally").string();
  // The text stands for a tally from before. It is not JSON, so any write over it would show in
  // the comparison below.
  std::ofstream(b) << "an earlier tally\n";
  // The program started next inherits this variable and stops itself after five matches, which
  // takes the timing of a real key press out of the test. It is unset right after, or the later
  // runs of this test would stop early too.
  setenv("DICECRICKET_STATS_INTERRUPT_AFTER", "5", 1);
  const DriverRun stopped = RunProgram(
      Joined(run.words, {"--first", "20", "--matches", "20", "--threads", "1", "--tally", b}));
  unsetenv("DICECRICKET_STATS_INTERRUPT_AFTER");
  // By the shell's convention a program ended by signal n gives 128 + n, and Ctrl-C is signal 2.
  EXPECT_EQ(stopped.exitCode, 130);
  EXPECT_EQ(stopped.err,
            "dicecricket: stopped early, so no tally is written: a tally holds every match of its "
            "range\n");
  // The report of what was played is still printed; it is only the tally that is withheld.
  EXPECT_NE(stopped.out.find("Stopped early: 5 of 20 matches played"), std::string::npos);
  EXPECT_EQ(ReadFile(b), "an earlier tally\n");
  // The two shards and the earlier tally, and nothing else: no half-written file is left beside
  // them.
  EXPECT_EQ(temp_.Names().size(), 3u);

  // The tallies are given in reverse, yet the message names them by their place in the run, the
  // one before the gap first.
  const DriverRun merged = RunProgram({"merge", c, a});
  EXPECT_EQ(merged.exitCode, 2);
  EXPECT_EQ(merged.err,
            "dicecricket: matches 20 to 39 are missing: no tally holds them (between '" + a +
                "' and '" + c + "')\n");
  // Played again, the shard completes the run.
  ExpectTheSame(run, 0, 60, {c, Shard(run, 20, 20), a});
}

TEST_F(Merge, ShardOptionsThatCannotBeUsedGiveOneLineBeforeAnythingIsPlayed) {
  const std::string folder = folder_.string();
  // The highest number an item can have is 999999999999. One more is refused as a first item, and
  // so is a range that starts there and holds two. For a season, --first and --tally are refused
  // without --seasons.
  const std::vector<Words> bad = {
      {"stats", "bbl", "0", "5", "--first", "-1"},
      {"stats", "bbl", "0", "5", "--first", "x"},
      {"stats", "bbl", "0", "5", "--first", "1000000000000"},
      {"stats", "bbl", "0", "5", "--first", "999999999999", "--matches", "2"},
      {"stats", "bbl", "0", "5", "--tally", folder},
      {"stats", "bbl", "0", "5", "--tally", folder + "/no/such/folder/x.tally"},
      {"season", "bbl", "--seasons", "2", "--tally", folder},
      {"season", "bbl", "--seasons", "2", "--first", "999999999999"},
      {"season", "bbl", "--first", "3"},
      {"season", "bbl", "--tally", "x.tally"},
      {"season", "bbl", "--team", "0", "--first", "2"},
      {"--seed", "3", "merge", "x.tally"},
      {"merge"},
  };
  for (const Words& words : bad) {
    const DriverRun run = RunProgram(words);
    std::string line;
    // The command is put together only to tell which one failed.
    for (const auto& w : words) line += w + " ";
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_EQ(run.out, "") << line;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << line << run.err;
  }
  // A refused tally path must leave nothing behind, not even an empty file made to see whether the
  // folder can be written to.
  EXPECT_TRUE(temp_.Names().empty());
}

}  // namespace
