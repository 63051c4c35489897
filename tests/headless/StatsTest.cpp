// `dicecricket stats` run as a player runs it: the report, its repeatability on any number
// of threads, its agreement with `sim`, bad arguments and an early stop.
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Driver.h"
#include "headless/StatsRun.h"

namespace {

using nlohmann::json;
using testing_support::RunProgram;

// The command line shared by most tests here: teams 0 and 5 with seed 77. TallySims repeats the
// same teams and seed by hand, so a change here must be made there too.
std::vector<std::string> Stats(const std::string& competition, int matches, int threads,
                               bool asJson = true) {
  std::vector<std::string> words{"stats",     competition,
                                 "0",         "5",
                                 "--matches", std::to_string(matches),
                                 "--seed",    "77",
                                 "--threads", std::to_string(threads)};
  if (asJson) words.push_back("--json");
  return words;
}

TEST(Stats, TheSameSeedGivesTheSameReportOnOneThreeAndEightThreads) {
  for (const std::string competition : {"bbl", "test"}) {
    const int matches = competition == "test" ? 12 : 60;
    const auto one = RunProgram(Stats(competition, matches, 1, /*json=*/false));
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_TRUE(one.err.empty()) << "no progress line when standard error is not a terminal";
    for (int threads : {3, 8}) {
      // The text is compared whole, so the report cannot mention the thread count or the time
      // taken.
      EXPECT_EQ(RunProgram(Stats(competition, matches, threads, false)).out, one.out)
          << competition << " on " << threads << " threads";
    }
    const auto report = json::parse(RunProgram(Stats(competition, matches, 3)).out);
    const auto& results = report["results"];
    // Each match ends in exactly one of these four ways, so the counts must add up to the matches
    // asked for.
    EXPECT_EQ(results["firstTeamWon"]["matches"].get<int>() +
                  results["secondTeamWon"]["matches"].get<int>() +
                  results["tied"]["matches"].get<int>() + results["noResult"]["matches"].get<int>(),
              matches);
    int wins = 0;
    // The kinds of win split the wins of both teams; ties and matches with no result belong to
    // none of them.
    for (const auto& kind : report["wins"]) wins += kind["matches"].get<int>();
    EXPECT_EQ(wins, results["firstTeamWon"]["matches"].get<int>() +
                        results["secondTeamWon"]["matches"].get<int>());
    EXPECT_EQ(report["innings"][0]["matches"], matches);
  }
}

// What the stats report is checked against: `sim` run on each derived seed, read back.
struct SimTally {
  std::map<std::string, int> results;  // by the result line
  // Starting values beyond any real total, so the first match replaces them all.
  int firstLowest = 1 << 30, firstHighest = -1, topScore = -1;
  long long firstSum = 0;
};

// Plays match i of the stats run as a single `sim` on DerivedSeed(77, i) and reads the figures
// back from the printed scorecard. It returns a value, so a failure in here is recorded with
// EXPECT and the loop goes on.
SimTally TallySims(int matches) {
  SimTally tally;
  static const std::regex score(R"(\n  Total: \d+/(\d+) )");
  // A batter's row: how out, then runs, balls, fours, sixes and strike rate.
  static const std::regex figures(R"((?:b .+?|not out) +(\d+) +\d+ +\d+ +\d+ +\S+\n)");
  for (int i = 0; i < matches; ++i) {
    const std::string seed = std::to_string(headless::DerivedSeed(77, static_cast<unsigned>(i)));
    const auto sim = RunProgram({"sim", "bbl", "0", "5", "--seed", seed});
    EXPECT_EQ(sim.exitCode, 0) << sim.err;
    const std::string& text = sim.out;
    // The last "Result: " in the text is the one taken, and 8 is its length. The key keeps its
    // closing newline, as in "Strikers Wins\n", and the lookups in the test must spell it the same
    // way.
    const std::size_t result = text.rfind("Result: ") + 8;
    ++tally.results[text.substr(result, text.find('\n', result) + 1 - result)];
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, score));
    // The search stops at the first Total line, which is the first innings; the number after the
    // slash is the runs.
    const int first = std::stoi(m[1]);
    tally.firstSum += first;
    tally.firstLowest = std::min(tally.firstLowest, first);
    tally.firstHighest = std::max(tally.firstHighest, first);
    // Goes through the batters of both innings, since the highest score may come from either team.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), figures);
         it != std::sregex_iterator(); ++it) {
      tally.topScore = std::max(tally.topScore, std::stoi((*it)[1]));
    }
  }
  return tally;
}

TEST(Stats, ASmallRunAgreesWithSimOnEveryDerivedSeed) {
  constexpr int kMatches = 10;
  // Not const, because operator[] adds a missing result with a count of 0, which is the right
  // answer when, say, no match was tied.
  SimTally sims = TallySims(kMatches);
  const auto run = RunProgram(Stats("bbl", kMatches, 2));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto report = json::parse(run.out);
  EXPECT_EQ(report["results"]["firstTeamWon"]["matches"], sims.results["Strikers Wins\n"]);
  EXPECT_EQ(report["results"]["secondTeamWon"]["matches"], sims.results["Scorchers Wins\n"]);
  EXPECT_EQ(report["results"]["tied"]["matches"], sims.results["Match Tied\n"]);
  const auto& first = report["innings"][0];
  EXPECT_EQ(first["lowest"], sims.firstLowest);
  EXPECT_EQ(first["highest"], sims.firstHighest);
  EXPECT_DOUBLE_EQ(first["mean"].get<double>(), static_cast<double>(sims.firstSum) / kMatches);
  EXPECT_EQ(report["highestScore"]["runs"], sims.topScore);
  // The replay named for the highest score is a sim run that shows it.
  const auto& top = report["highestScore"];
  const auto replay = RunProgram(
      {"sim", "bbl", "0", "5", "--seed", std::to_string(top["seed"].get<std::uint64_t>())});
  // The space before the runs matters: without it a score of 5 would also match the end of 105.
  // Runs and balls must stand side by side in the row of the named batter.
  const std::regex row("  " + top["name"].get<std::string>() + " .+ " +
                       std::to_string(top["runs"].get<int>()) + " +" +
                       std::to_string(top["balls"].get<int>()) + " ");
  EXPECT_TRUE(std::regex_search(replay.out, row)) << replay.out;
}

// Runs on adjacent seeds play unrelated matches: no match of one run is a match of the other,
// so their reports differ by more than one match could make them.
TEST(Stats, AdjacentSeedsPlayUnrelatedSamples) {
  // The last seed is one below the largest 64-bit value, so seed + 1 still does not wrap round to
  // 0.
  for (const std::uint64_t seed : {0ull, 1ull, 77ull, ~0ull - 1}) {
    std::set<std::uint64_t> first;
    for (std::uint64_t i = 0; i < 10000; ++i) first.insert(headless::DerivedSeed(seed, i));
    for (std::uint64_t i = 0; i < 10000; ++i) {
      // Deriving a match seed as seed + i would fail at once: match 0 of seed 1 would be match 1
      // of seed 0.
      ASSERT_EQ(first.count(headless::DerivedSeed(seed + 1, i)), 0u)
          << "seeds " << seed << " and " << seed + 1 << " share match " << i;
    }
  }
  // Two runs that shared all but one match would have win counts within one of each other.
  std::vector<int> wins;
  for (const char* seed : {"1", "2", "3"}) {
    const auto run = RunProgram(
        {"stats", "bbl", "0", "5", "--matches", "400", "--seed", seed, "--threads", "4", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    wins.push_back(json::parse(run.out)["results"]["firstTeamWon"]["matches"].get<int>());
  }
  // The seeds are fixed, so these counts are the same on every run; other seeds could by chance
  // give counts this close.
  EXPECT_GT(std::abs(wins[0] - wins[1]), 1);
  EXPECT_GT(std::abs(wins[1] - wins[2]), 1);
}

// A Test won by an innings has no fourth innings to count: its totals are of the fourth
// innings played, as `sim` shows them on the same seeds.
TEST(Stats, AFourthInningsNeverPlayedIsNotCounted) {
  constexpr int kMatches = 12;
  const auto run = RunProgram({"stats", "test", "0", "1", "--matches", std::to_string(kMatches),
                               "--seed", "4", "--threads", "3", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json report = json::parse(run.out);
  int byInnings = 0;
  for (const auto& kind : report["wins"]) {
    if (kind["by"] == "an innings") byInnings += kind["matches"].get<int>();
  }
  // Three figures taken from `sim` alone, to be held against the report: wins by an innings,
  // fourth innings played, and the lowest total among those.
  int simByInnings = 0, fourths = 0, lowest = 1 << 30;
  static const std::regex total(R"(\n  Total: \d+/(\d+) )");
  for (int i = 0; i < kMatches; ++i) {
    const auto sim = RunProgram(
        {"sim", "test", "0", "1", "--seed", std::to_string(headless::DerivedSeed(4, i))});
    ASSERT_EQ(sim.exitCode, 0) << sim.err;
    if (sim.out.find(" won by an innings and ") != std::string::npos) ++simByInnings;
    std::vector<int> totals;
    for (auto it = std::sregex_iterator(sim.out.begin(), sim.out.end(), total);
         it != std::sregex_iterator(); ++it) {
      totals.push_back(std::stoi((*it)[1]));
    }
    // A scorecard has one Total line for each innings played, so four of them mean that the fourth
    // was begun, and totals[3] is its score.
    if (totals.size() == 4) {
      ++fourths;
      lowest = std::min(lowest, totals[3]);
    }
  }
  ASSERT_GE(simByInnings, 1) << "the sample must hold a win by an innings";
  EXPECT_EQ(byInnings, simByInnings);
  const json& fourth = report["innings"][3];
  // Holds because, in this sample, a win by an innings is the one way a match ends without a
  // fourth innings. A new seed or match count must keep that true, as a draw in the third innings
  // would break it.
  EXPECT_EQ(fourth["matches"], kMatches - byInnings);
  EXPECT_EQ(fourth["matches"], fourths);
  EXPECT_EQ(fourth["lowest"], lowest);
}

TEST(Stats, BadArgumentsGiveOneLineAndStatusTwo) {
  // Counts just outside their range, a negative count, too many threads, an unknown team, an
  // unknown competition, a negative seed and a missing second team.
  const std::vector<std::vector<std::string>> bad{
      {"stats", "bbl", "0", "5", "--matches", "0"},
      {"stats", "bbl", "0", "5", "--matches", "10000001"},
      {"stats", "bbl", "0", "5", "--matches", "-4"},
      {"stats", "bbl", "0", "5", "--threads", "0"},
      {"stats", "bbl", "0", "5", "--threads", "100000"},
      {"stats", "bbl", "0", "nobody"},
      {"stats", "t20", "0", "5"},
      {"stats", "bbl", "0", "5", "--seed", "-1"},
      {"stats", "bbl", "0"}};
  for (const auto& words : bad) {
    const auto run = RunProgram(words);
    std::string line;
    for (const auto& w : words) line += w + " ";
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_TRUE(run.out.empty()) << line;
    // One newline exactly: the error is a single finished line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << line << run.err;
  }
}

TEST(Stats, CtrlCStopsEarlyAndReportsWhatWasPlayed) {
  // Makes the run interrupt itself after seven matches, so the stop comes at a known point instead
  // of depending on timing. The variable is cleared straight after the run, or the full
  // seven-match run below and later tests would see it too.
  setenv("DICECRICKET_STATS_INTERRUPT_AFTER", "7", 1);
  const auto stopped = RunProgram(Stats("bbl", 1000, 1));
  unsetenv("DICECRICKET_STATS_INTERRUPT_AFTER");
  // 130 is the shell's usual status for a program ended by Ctrl-C: 128 plus 2, the number of
  // SIGINT.
  EXPECT_EQ(stopped.exitCode, 130) << stopped.err;
  const auto report = json::parse(stopped.out);
  EXPECT_TRUE(report["stoppedEarly"]);
  EXPECT_EQ(report["matchesAsked"], 1000);
  EXPECT_EQ(report["matches"], 7);
  // The same as a run of those seven matches, but for the count asked and the stop.
  auto whole = json::parse(RunProgram(Stats("bbl", 7, 1)).out);
  // With these two fields set by hand the reports must be equal in full, so the shares, intervals
  // and totals are worked out from the matches played and not from the thousand asked for.
  whole["matchesAsked"] = 1000;
  whole["stoppedEarly"] = true;
  EXPECT_EQ(report, whole);

  // The text report has its own wording for an early stop, so it is checked in a run of its own.
  setenv("DICECRICKET_STATS_INTERRUPT_AFTER", "3", 1);
  const auto text = RunProgram(Stats("bbl", 1000, 1, /*json=*/false));
  unsetenv("DICECRICKET_STATS_INTERRUPT_AFTER");
  EXPECT_EQ(text.exitCode, 130);
  EXPECT_NE(text.out.find("Stopped early: 3 of 1000 matches played"), std::string::npos)
      << text.out;
}

}  // namespace
