// The driver's `forecast N [SEED]`: who wins from here as one line of JSON, leaving the match
// and its dumps exactly as they were.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "headless/ScriptDriver.h"

namespace {

// One script run as the tests read it: the exit status, standard output split into lines, and
// standard error kept whole so that an error can be compared to the letter.
struct ScriptRun {
  int code = 0;
  std::vector<std::string> lines;
  std::string err;
};

// Runs the script from memory in a fresh call of the driver, so two runs share nothing but their
// text and seed. Splitting with getline drops the newlines, and a run that prints nothing gives an
// empty list rather than one empty line.
ScriptRun RunLines(const std::string& script, std::uint64_t seed = 5) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ScriptRun run;
  run.code = headless::RunScript(in, out, err, seed);
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) run.lines.push_back(line);
  run.err = err.str();
  return run;
}

std::vector<std::string> Dumps(const ScriptRun& run) {
  std::vector<std::string> dumps;
  for (const std::string& line : run.lines) {
    // A dump is told from a forecast by its first key: dumps open with "scene", forecasts with
    // "n". rfind with position 0 is a prefix test, so "scene" further along a line does not count.
    if (line.rfind("{\"scene\"", 0) == 0) dumps.push_back(line);
  }
  return dumps;
}

// Every golden script, whole matches of every competition by hand and by simulate runs, with
// a forecast after every line (before the match too, where it is refused and so left out).
TEST(ScriptForecast, InterleavedWithPlayLeavesEveryDumpAsItWas) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DICECRICKET_GOLDEN_DIR)) {
    if (entry.path().extension() != ".script") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream file(entry.path());
    std::string plain, interleaved, line;
    // A script without a "# seed " line is played with seed 0.
    std::uint64_t seed = 0;
    bool inMatch = false;
    while (std::getline(file, line)) {
      // The prefix is seven characters long, so substr(7) starts at the number.
      if (line.rfind("# seed ", 0) == 0) seed = std::stoull(line.substr(7));
      plain += line + "\n";
      interleaved += line + "\n";
      // The flag is updated before the forecast is added, so "press continue" is already followed
      // by one and "press back" is not. A forecast with no match on would end the script with an
      // error.
      if (line == "press continue") inMatch = true;
      if (line == "press back") inMatch = false;
      if (inMatch) interleaved += "forecast 20\n";
    }
    const ScriptRun without = RunLines(plain, seed);
    const ScriptRun with = RunLines(interleaved, seed);
    ASSERT_EQ(without.code, 0) << without.err;
    ASSERT_EQ(with.code, 0) << with.err;
    EXPECT_EQ(Dumps(with), Dumps(without));
    // Guards the comparison above: if no forecast had printed, the two runs would agree without
    // proving anything.
    EXPECT_GT(with.lines.size(), Dumps(with).size());
    ++scripts;
  }
  // An empty or half-filled golden directory would otherwise pass, since the loop would have
  // little or nothing to check.
  EXPECT_GE(scripts, 8);
}

TEST(ScriptForecast, PrintsOneLineOfJsonTheSameForTheSameStateAndSeed) {
  const std::string start =
      "press t20\npress ipl\nselect team1 1\nselect team2 3\npress continue\nframe 2\n";
  const ScriptRun run = RunLines(start +
                                 "forecast 400\nforecast 400\nforecast 400 77\nforecast 400 77\n"
                                 "press bowl\nforecast 400\n");
  ASSERT_EQ(run.code, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_EQ(run.lines[0], run.lines[1]);  // the default seed follows the match and the state
  EXPECT_EQ(run.lines[2], run.lines[3]);
  EXPECT_NE(run.lines[0], run.lines[2]);
  EXPECT_NE(run.lines[0], run.lines[4]);  // a ball later
  // The ordered kind keeps the keys as printed; plain nlohmann::json would sort them and hide a
  // change of order.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.lines[0]);
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"n", "teams", "win", "tie", "interval"}));
  EXPECT_EQ(json["n"], 400);
  EXPECT_EQ(json["teams"].size(), 2u);
  const double sum =
      json["win"][0].get<double>() + json["win"][1].get<double>() + json["tie"].get<double>();
  // Two wins and a tie are the whole of the outcomes, so the shares add up to one but for
  // rounding.
  EXPECT_NEAR(sum, 1.0, 1e-12);
  EXPECT_GT(json["interval"].get<double>(), 0.0);
  // Another match seed, another default forecast of the same state.
  EXPECT_NE(RunLines(start + "forecast 400\n", 6).lines[0], run.lines[0]);
}

// The name labels the case in the test output, and NoMatch is also read by the test body to choose
// the setup.
struct ErrorCase {
  const char* name;
  const char* line;
  const char* message;
};

class ForecastErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ForecastErrors, NameTheLineAndStopTheScript) {
  const ErrorCase& c = GetParam();
  const std::string start = "press t20\npress bbl\npress continue\nframe 2\n";
  const bool inMatch = std::string(c.name) != "NoMatch";
  const ScriptRun run = RunLines((inMatch ? start : "") + c.line + "\ndump\n");
  EXPECT_EQ(run.code, headless::kScriptError);
  EXPECT_TRUE(run.lines.empty());
  const int line = inMatch ? 5 : 1;
  EXPECT_EQ(run.err, "dicecricket: line " + std::to_string(line) + ": " + c.message + "\n");
}

// The large values sit one past their limits: 100001 against 100000, and 18446744073709551616,
// which is 2 to the 64th, against the largest unsigned 64-bit number. The lambda turns the names
// into test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForecastErrors,
    testing::Values(
        ErrorCase{"NoMatch", "forecast 10",
                  "no match to forecast: the forecast comes with a match"},
        ErrorCase{"NoCount", "forecast", "'forecast' is missing an argument"},
        ErrorCase{"TooMany", "forecast 10 1 2", "'forecast' takes at most 2 arguments"},
        ErrorCase{"Zero", "forecast 0", "the number of continuations must be from 1 to 100000"},
        ErrorCase{"Negative", "forecast -5",
                  "the number of continuations must be from 1 to 100000"},
        ErrorCase{"TooLarge", "forecast 100001",
                  "the number of continuations must be from 1 to 100000"},
        ErrorCase{"NotANumber", "forecast many",
                  "the number of continuations must be an integer, not 'many'"},
        ErrorCase{"NegativeSeed", "forecast 10 -3",
                  "the forecast seed must be a whole number from 0 to 18446744073709551615, not "
                  "'-3'"},
        ErrorCase{"SeedTooLarge", "forecast 10 18446744073709551616",
                  "the forecast seed must be a whole number from 0 to 18446744073709551615, not "
                  "'18446744073709551616'"}),
    [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });

}  // namespace
