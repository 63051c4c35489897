/*
 * Bowls one ball per table row and checks that its result reaches the timeline, the batter's and
 * bowler's cards, the controller's totals and the scoreline alike. Each row names a format, the
 * dice to queue and the outcome they must give. The test turns the row into a script, runs it
 * through the driver and reads the last dump. The dice must be queued before the press, because
 * the press draws them.
 */
#include <gtest/gtest.h>

#include "common/Driver.h"
#include "common/Script.h"

namespace {

using nlohmann::json;
using testing_support::BatterCard;
using testing_support::BowlerCard;
using testing_support::Component;
using testing_support::LabelText;
using testing_support::RunDriver;
using testing_support::Script;
using testing_support::TagOf;

struct DieCase {
  const char* name;
  const char* format;      // "t20", "odi" or "test"
  const char* controller;  // the class in charge
  // Space-separated, in the order they are drawn. The first must be a single digit, because the
  // test compares that character with hitRoll and the log.
  const char* dice;
  const char* timeline;
  int runs;
  bool wicket;
  // True in the table for one and three runs, when the batters swap ends. Rows with a wicket set
  // it to false and do not use it.
  bool changesEnds;
};

class Dice : public ::testing::TestWithParam<DieCase> {};

// Every face of every format's dice, bowled by the fourth bowler to the openers.
TEST_P(Dice, EachFaceCreditsStrikerBowlerAndInnings) {
  const DieCase& c = GetParam();
  const std::string format = c.format;
  Script script = format == "t20" ? testing_support::T20Match("bbl", 2, 5, 4)
                                  : testing_support::MatchOf(format, 2, 5, 4);
  script.Line(std::string("dice ") + c.dice).Line("press bowl").Line("frame");
  const auto run = RunDriver(script.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& dump = run.dumps.back();
  const json& controller = Component(dump, "scorer", c.controller);
  EXPECT_EQ(LabelText(dump, "timeline1"), c.timeline);
  EXPECT_EQ(BatterCard(dump, 1)["runs"], c.runs);
  EXPECT_EQ(BatterCard(dump, 1)["ballsFaced"], 1);
  EXPECT_EQ(BowlerCard(dump, 4)["runsAgainst"], c.runs);  // singles too
  EXPECT_EQ(BowlerCard(dump, 4)["wickets"], c.wicket ? 1 : 0);
  EXPECT_EQ(BowlerCard(dump, 4)["ballsLeft"], 5);
  EXPECT_EQ(controller["wickets"], c.wicket ? 1 : 0);
  EXPECT_EQ(controller["totalRuns"], c.runs);
  EXPECT_EQ(controller["ballsLeft"], 5);
  // Only the first die counts as the hit roll: "2 5" gives 2, although the 5 decides the wicket.
  EXPECT_EQ(controller["hitRoll"], c.dice[0] - '0');
  // Wickets come before runs, then overs and balls: a four reads "0/4 (0.1)" and a wicket "1/0
  // (0.1)".
  EXPECT_EQ(LabelText(dump, "scoreline"),
            std::string(c.wicket ? "1/" : "0/") + std::to_string(c.runs) + " (0.1)");
  if (c.wicket) {
    // The opener is out; number three comes in on strike and number two stays off it.
    EXPECT_EQ(TagOf(dump, "batter1"), "OutBatter");
    EXPECT_EQ(TagOf(dump, "batter3"), "CurrentBatter");
    EXPECT_TRUE(BatterCard(dump, 3)["onStrike"]);
    EXPECT_FALSE(BatterCard(dump, 2)["onStrike"]);
  } else {
    EXPECT_EQ(BatterCard(dump, 1)["onStrike"], !c.changesEnds);
    EXPECT_EQ(BatterCard(dump, 2)["onStrike"], c.changesEnds);
  }
  // The T20 and ODI dice log their first die; the Test dice log nothing.
  EXPECT_EQ(dump["log"],
            format == "test" ? json::array() : json::array({std::string(1, c.dice[0])}));
}

// The rows walk each format's chain of draws, where some faces settle the ball and others call for
// another die. In the ODI rows a third die of 5 leads to a fourth, 1 for a wicket or 2 for six; in
// the Test rows "3 2 3 2" leads to a fifth die that decides the same way. The row's name becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faces, Dice,
    ::testing::Values(DieCase{"T20Dot", "t20", "Scoring", "1", "-", 0, false, false},
                      DieCase{"T20Single", "t20", "Scoring", "2 1", "1", 1, false, true},
                      DieCase{"T20Two", "t20", "Scoring", "2 2", "2", 2, false, false},
                      DieCase{"T20Three", "t20", "Scoring", "2 3", "3", 3, false, true},
                      DieCase{"T20Four", "t20", "Scoring", "2 4", "4", 4, false, false},
                      DieCase{"T20Wicket", "t20", "Scoring", "2 5", "W", 0, true, false},
                      DieCase{"T20Six", "t20", "Scoring", "2 6", "6", 6, false, false},
                      DieCase{"ODIDot", "odi", "ODIScoring", "1", "-", 0, false, false},
                      DieCase{"ODISingle", "odi", "ODIScoring", "2 1", "1", 1, false, true},
                      DieCase{"ODITwo", "odi", "ODIScoring", "2 2 2", "2", 2, false, false},
                      DieCase{"ODIThree", "odi", "ODIScoring", "2 2 3", "3", 3, false, true},
                      DieCase{"ODIFour", "odi", "ODIScoring", "2 2 4", "4", 4, false, false},
                      DieCase{"ODIWicket", "odi", "ODIScoring", "2 2 5 1", "W", 0, true, false},
                      DieCase{"ODISix", "odi", "ODIScoring", "2 2 5 2", "6", 6, false, false},
                      DieCase{"TestDotOne", "test", "TestScoring", "1", "-", 0, false, false},
                      DieCase{"TestDotTwo", "test", "TestScoring", "2", "-", 0, false, false},
                      DieCase{"TestSingle", "test", "TestScoring", "3 1", "1", 1, false, true},
                      DieCase{"TestFour", "test", "TestScoring", "3 2 1", "4", 4, false, false},
                      DieCase{"TestTwo", "test", "TestScoring", "3 2 2", "2", 2, false, false},
                      DieCase{"TestThree", "test", "TestScoring", "3 2 3 1", "3", 3, false, true},
                      DieCase{"TestWicket", "test", "TestScoring", "3 2 3 2 1", "W", 0, true,
                              false},
                      DieCase{"TestSix", "test", "TestScoring", "3 2 3 2 2", "6", 6, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
