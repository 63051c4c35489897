#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "headless/ScriptDriver.h"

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

}  // namespace
