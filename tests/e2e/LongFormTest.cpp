/*
 * Plays ODI and Test matches through the driver program and checks the scene it dumps. A script
 * queues dice, presses buttons and advances frames; a press bowls a ball, while a frame settles
 * what the ball left pending, such as an over change, a dismissal or the end of an innings. Dice
 * are consumed in the order they were queued, so they must be in place before the press or frame
 * that draws them, and the seed supplies whatever the script leaves out. Helpers append whole
 * innings to a script, and the tests then read cards, labels and controller fields from the dumps.
 * The last suite runs the same two situations in all three formats.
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
using testing_support::LastDump;
using testing_support::MatchOf;
using testing_support::RunDriver;
using testing_support::Script;
using testing_support::TagOf;
using testing_support::Visible;

// The rolls that make one ball a wicket. Each string must hold exactly as many rolls as the ball
// consumes, since a spare one would stay queued and shift the next draw. In the ODI the last roll
// decides: "2 2 5 1" is a wicket where "2 2 5 2" is a six.
const char* const kODIWicket = "2 2 5 1";
const char* const kTestWicket = "3 2 3 2 1";

// Dumps the match before and after one ball and compares the idle controllers whole, so a change
// to any dumped field of theirs fails the test, not just a change to the score.
TEST(ODIInnings, OnlyTheODIControllerActsAndTheSimulateButtonIsOffered) {
  // The last argument of MatchOf names the opening bowler, here number 2.
  const auto run = RunDriver(
      MatchOf("odi", 0, 1, 2).Line("dump").Line("dice 2 1").Line("press bowl").Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Component(run.dumps[0], "scorer", "ODIScoring")["isODI"]);
  EXPECT_TRUE(Visible(run.dumps[0], "simulate"));
  for (const char* idle : {"Scoring", "TestScoring"}) {
    EXPECT_EQ(Component(run.dumps[0], "scorer", idle), Component(run.dumps[1], "scorer", idle));
  }
  // No team display names in an ODI: the side labels keep the scene's text.
  EXPECT_EQ(LabelText(run.dumps[1], "team.batting"), "Batting");
  EXPECT_EQ(LabelText(run.dumps[1], "team.bowling"), "Bowling");
}

// Nine over changes answer "2 2" and keep bowler 2 on. After his tenth over he is at the limit, so
// all ten queued 2s are refused and the ball falls to bowler 1.
TEST(ODIInnings, ABowlerWithTenOversIsNeverDrawnAgain) {
  Script script = MatchOf("odi", 0, 1, 2);
  // Bowler 2 bowls ten overs running: each over change's first draw asks for him (he is not
  // a candidate), the second gives him the ball again.
  for (int over = 1; over <= 10; ++over)
    script.Repeat(6, "dice 1\npress bowl")
        .Line(over < 10 ? "dice 2 2" : "dice 2 2 2 2 2 2 2 2 2 2")
        .Line("frame");
  const json dump = LastDump(script);
  EXPECT_EQ(BowlerCard(dump, 2)["oversBowled"], 10);
  EXPECT_EQ(TagOf(dump, "bowler2"), "Bowler");
  EXPECT_EQ(TagOf(dump, "bowler1"), "CurrentBowler");  // ten failed draws: the lowest other
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (10.0)");
}

// Covers both ways a run ends: after its full twelve balls, and early when the last wicket falls.
TEST(ODIInnings, SimulateRunsPlayTwelveBallsAndStopAtTheTenthWicket) {
  Script twelve = MatchOf("odi", 0, 1, 2);
  // Six dots, a 3 that names the bowler at the over change, then six more dots. The over change
  // shares a frame with the sixth ball, so twelve frames are enough for twelve balls.
  twelve.Line("dice 1 1 1 1 1 1 3 1 1 1 1 1 1")
      .Line("press simulate")
      .Line("frame 12")
      .Line("dump")
      .Line("frame");
  const auto run = RunDriver(twelve.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(LabelText(run.dumps[0], "scoreline"), "0/0 (2.0)");
  EXPECT_EQ(LabelText(run.dumps[1], "scoreline"), "0/0 (2.0)");  // no thirteenth ball
  EXPECT_FALSE(Component(run.dumps[1], "scorer", "ODIScoring")["isSimulating"]);

  // Nine wickets are down after nine balls (1.3) when the run starts.
  Script shortRun = MatchOf("odi", 0, 1, 2);
  for (int i = 0; i < 9; ++i)
    shortRun.Line(std::string("dice ") + kODIWicket).Line("press bowl").Line("frame");
  // Two dots and the tenth wicket bring the innings to 9 + 3 = 12 balls, or 2.0 overs. The rolls
  // queued after the wicket are there to be bowled if the run failed to stop, which would push the
  // scoreline past 2.0.
  shortRun.Line("dice 1 1")
      .Line(std::string("dice ") + kODIWicket)
      .Line("dice 2 1 2 1")
      .Line("press simulate")
      .Line("frame 12");
  const json dump = LastDump(shortRun);
  EXPECT_EQ(LabelText(dump, "scoreline"), "10/0 (2.0)");
  EXPECT_FALSE(Visible(dump, "bowl"));
  EXPECT_TRUE(Visible(dump, "next"));
  EXPECT_EQ(Component(dump, "winner", "Winning")["targetString"], "10/0 (2.0)");
}

// An ODI first innings of `sixes` sixes and then ten wickets; the seed picks the bowlers.
Script ODIFirstInnings(int sixes) {
  // Returns a script that stands at the first frame of the chase. The frame before "press next"
  // lets the innings finish, and the 3 queued after it is the draw for the chase's opening bowler.
  Script script = MatchOf("odi", 0, 1, 2);
  for (int i = 0; i < sixes; ++i) script.Line("dice 2 2 5 2").Line("press bowl").Line("frame");
  for (int i = 0; i < 10; ++i)
    script.Line(std::string("dice ") + kODIWicket).Line("press bowl").Line("frame");
  return script.Line("frame").Line("press next").Line("dice 3").Line("frame");
}

// The first innings makes 6, so the chase wins with two sixes (12), loses all out for 0 and ties
// all out for 6.
TEST(ODIMatch, ResultsNameNoTeamAndLevelIsATie) {
  struct Case {
    int chaseSixes;
    bool allOut;
    const char* message;
  };
  for (const Case& c : {Case{2, false, "Team Two Wins"}, Case{0, true, "Team One Wins"},
                        Case{1, true, "Match Tied"}}) {
    Script script = ODIFirstInnings(1);
    for (int i = 0; i < c.chaseSixes; ++i)
      script.Line("dice 2 2 5 2").Line("press bowl").Line("frame");
    if (c.allOut) {
      for (int i = 0; i < 10; ++i)
        script.Line(std::string("dice ") + kODIWicket).Line("press bowl").Line("frame");
    }
    script.Line("frame");
    const json dump = LastDump(script);
    // One six and ten wickets take eleven balls, hence 1.5 overs. The target label must still show
    // that scoreline once the result is known.
    EXPECT_EQ(LabelText(dump, "target"), "10/6 (1.5)");
    EXPECT_EQ(LabelText(dump, "result"), c.message);
    EXPECT_TRUE(Visible(dump, "result"));
    EXPECT_FALSE(Visible(dump, "bowl"));
    EXPECT_EQ(dump["log"].back(), c.message);
  }
}

// The chase ends on overs rather than wickets: 300 dots leave 0 against 6 with nobody out.
TEST(ODIMatch, FiftyOversWithWicketsInHandShortOfTheTargetLose) {
  Script script = ODIFirstInnings(1);
  // No dice are queued for the over changes, so the seed picks the bowlers. Six bowlers at ten
  // overs each could cover sixty, so the fifty can be filled without anyone passing the limit.
  for (int over = 1; over <= 50; ++over) script.Repeat(6, "dice 1\npress bowl").Line("frame");
  script.Line("frame");
  const json dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (50.0)");
  EXPECT_EQ(LabelText(dump, "result"), "Team One Wins");
  for (int pos = 1; pos <= 6; ++pos) EXPECT_LE(BowlerCard(dump, pos)["oversBowled"], 10);
}

// Differs from the ODI, where the second draw may return the ball to the same bowler; here a
// repeated 4 is refused as often as it comes.
TEST(TestInnings, TheOverChangeNeverGivesTheBallBackToTheBowlerWhoJustFinished) {
  Script script = MatchOf("test", 0, 1, 4);
  // Draws 4 and 4 name the bowler who has just finished: drawn again until 6 answers.
  script.Repeat(6, "dice 1\npress bowl").Line("dice 4 4 6").Line("frame");
  const json dump = LastDump(script);
  const json& test = Component(dump, "scorer", "TestScoring");
  EXPECT_EQ(TagOf(dump, "bowler6"), "CurrentBowler");
  EXPECT_EQ(TagOf(dump, "bowler4"), "Bowler");
  EXPECT_EQ(BowlerCard(dump, 4)["oversBowled"], 1);
  EXPECT_EQ(test["oversBowled"], 1);
  EXPECT_EQ(test["maxOver"], 0);
  EXPECT_EQ(test["chooseBowler"], 6);
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (1.0)");
  // Batter 1 faced six dots and took no run, so it is the change of ends that puts batter 2 on
  // strike.
  EXPECT_FALSE(BatterCard(dump, 1)["onStrike"]);
  EXPECT_TRUE(BatterCard(dump, 2)["onStrike"]);
  EXPECT_FALSE(Visible(dump, "target"));  // hidden in the first innings
}

TEST(TestInnings, SimulateRunsPlayThirtyBallsAndAnInningsHasNoOverLimit) {
  Script script = MatchOf("test", 0, 1, 4);
  // The second press arrives while the first run is under way and must not lengthen it.
  script.Line("press simulate")
      .Line("press simulate")
      .Line("frame 30")
      .Line("dump")
      .Line("frame 5");
  const auto run = RunDriver(script.Line("dump").text(), 7);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& test = Component(run.dumps[0], "scorer", "TestScoring");
  // Counts balls bowled in a way that holds on either side of an over change: four overs with 0
  // balls left give 24 + 6 - 0 = 30, and five overs with 6 left give 30 + 6 - 6 = 30.
  EXPECT_EQ(test["oversBowled"].get<int>() * 6 + 6 - test["ballsLeft"].get<int>(), 30);
  EXPECT_FALSE(test["isSimulating"]);
  // Five further frames must leave the whole controller as it was, which shows that the run really
  // ended at thirty balls.
  EXPECT_EQ(Component(run.dumps[1], "scorer", "TestScoring"), test);

  Script marathon = MatchOf("test", 0, 1, 4);
  // Thirty runs of thirty balls are 900 balls, at most 150 overs. Reaching 100 is far beyond the
  // ODI's fifty, and an all-out innings would have stopped the count sooner.
  marathon.Repeat(30, "press simulate\nframe 30");
  const json dump = LastDump(marathon);
  EXPECT_GE(Component(dump, "scorer", "TestScoring")["oversBowled"], 100);  // seed 1: no collapse
}

// A Test innings of `fours` fours and then ten wickets, ended by a frame and the next button.
Script& TestInnings(Script& script, int fours, bool pressNext = true) {
  // Appends to the caller's script and returns the same object, so calls can follow one another to
  // build a match. With pressNext it also adds a dump of the finished innings and leaves the
  // script on the first frame of the next one; callers that index the dumps must count that extra
  // one.
  for (int i = 0; i < fours; ++i) script.Line("dice 3 2 1").Line("press bowl").Line("frame");
  for (int i = 0; i < 10; ++i)
    script.Line(std::string("dice ") + kTestWicket).Line("press bowl").Line("frame");
  script.Line("frame");
  if (pressNext) script.Line("dump").Line("press next").Line("frame");
  return script;
}

// Follows the aggregates through 12, 8 and 4 runs: the second team trails by 12, then by 4, and
// the first team finally leads by 12 + 4 - 8 = 8.
TEST(TestMatch, TheFourInningsCarryTheirTotalsAndLeads) {
  Script script = MatchOf("test", 3, 7, 4);
  TestInnings(script, 3);  // New Zealand 12
  script.Line("dump");     // innings two, first frame
  TestInnings(script, 2);  // West Indies 8: 4 behind
  script.Line("dump");
  TestInnings(script, 1, /*pressNext=*/false);  // New Zealand 4: lead 8
  script.Line("dump").Line("press next").Line("frame");
  const auto run = RunDriver(script.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto& d = run.dumps;
  // Two dumps come from inside the helper (0 and 2) and four from this test. The count is asserted
  // first because the indexing below relies on it.
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0]["scene"], "Scoreboard");
  EXPECT_TRUE(Visible(d[0], "next"));
  // Three fours and ten wickets are thirteen balls, so 2.1 overs.
  EXPECT_EQ(Component(d[0], "winner", "Winning")["targetString"], "10/12 (2.1)");
  EXPECT_EQ(d[1]["scene"], "InningsTwo");
  EXPECT_EQ(LabelText(d[1], "target"), "Losing by: 12");
  EXPECT_EQ(LabelText(d[1], "team.batting"), "West Indies");
  EXPECT_EQ(LabelText(d[1], "team.bowling"), "New Zealand");
  EXPECT_EQ(LabelText(d[2], "target"), "Losing by: 4");
  EXPECT_EQ(d[3]["scene"], "InningsThree");
  EXPECT_TRUE(Component(d[3], "scorer", "TestScoring")["thirdInnings"]);
  EXPECT_EQ(LabelText(d[3], "team.batting"), "New Zealand");
  // The third innings belongs to the first team, so the same margin is worded as a lead here and
  // as a deficit once the second team bats again.
  EXPECT_EQ(LabelText(d[4], "target"), "Lead by: 8");
  const json& totals = Component(d[4], "winner", "Winning");
  EXPECT_EQ(totals["inningsOneRuns"], 12);
  EXPECT_EQ(totals["inningsTwoRuns"], 8);
  EXPECT_EQ(totals["inningsThreeRuns"], 4);
  EXPECT_EQ(totals["testOneRuns"], 16);
  EXPECT_EQ(totals["testTwoRuns"], 8);
  EXPECT_FALSE(totals["fourthInnings"]);
  EXPECT_EQ(d[5]["scene"], "InningsFour");
  EXPECT_TRUE(Component(d[5], "winner", "Winning")["fourthInnings"]);
  EXPECT_EQ(LabelText(d[5], "target"), "Losing by: 8");
  EXPECT_EQ(LabelText(d[5], "team.batting"), "West Indies");
}

// The second team needs 9 to win. Three fours make 8 + 12 = 20 and end the match after three
// balls, one four leaves 12 against 16, and two fours level it at 16.
TEST(TestMatch, TheFourthInningsDecidesTheMatch) {
  struct Case {
    int fourthFours;
    bool allOut;
    const char* message;
    const char* scoreline;
  };
  // First team 12 + 4 = 16; second team 8 before the last innings.
  for (const Case& c :
       {Case{3, false, "Team Two Wins", "0/12 (0.3)"}, Case{1, true, "Team One Wins", "10/4 (1.5)"},
        Case{2, true, "Match Tied", "10/8 (2.0)"}}) {
    Script script = MatchOf("test", 3, 7, 4);
    TestInnings(script, 3);
    TestInnings(script, 2);
    TestInnings(script, 1);
    for (int i = 0; i < c.fourthFours; ++i)
      script.Line("dice 3 2 1").Line("press bowl").Line("frame");
    // Reuses the helper with no fours to add ten wickets, and without the next button, since the
    // match is over.
    if (c.allOut) TestInnings(script, 0, /*pressNext=*/false);
    // A simulate run after the winning boundary bowls nothing more.
    if (!c.allOut) script.Line("dice 3 2 1 3 2 1").Line("frame");
    script.Line("frame");
    const json dump = LastDump(script);
    EXPECT_EQ(LabelText(dump, "result"), c.message);
    EXPECT_EQ(LabelText(dump, "scoreline"), c.scoreline);
    EXPECT_FALSE(Visible(dump, "bowl"));
    EXPECT_FALSE(Visible(dump, "simulate"));
    EXPECT_FALSE(Visible(dump, "next"));  // no fifth innings
    EXPECT_EQ(dump["log"].back(), c.message);
    // A tie is level: no lead or deficit beside it.
    if (c.message == std::string("Match Tied")) {
      EXPECT_EQ(LabelText(dump, "target"), "");
    }
  }
}

// Level aggregates are neither a lead nor a deficit, in the middle of an innings and at a tie.
TEST(TestMatch, LevelTotalsShowNoLeadOrDeficit) {
  Script script = MatchOf("test", 0, 1, 4);
  TestInnings(script, 1);  // first team 4
  script.Line("dice 3 2 1").Line("press bowl").Line("frame").Line("frame");
  json dump = LastDump(script);
  // The runs are checked first, so the empty label is known to come from level totals of 4 and 4
  // and not from a boundary that failed to count.
  EXPECT_EQ(Component(dump, "winner", "Winning")["inningsTwoRuns"], 4);
  EXPECT_EQ(LabelText(dump, "target"), "");
  EXPECT_EQ(Component(dump, "winner", "Winning")["targetString"], "");
  // One more four puts the second team ahead.
  script.Line("dice 3 2 1").Line("press bowl").Line("frame").Line("frame");
  dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "target"), "Lead by: 4");
}

// Totals of 0 and 4 after three innings leave nothing to chase. The result must appear on the
// fourth innings' first frame, with the scoreline still at 0/0 (0.0).
TEST(TestMatch, ASecondTeamAlreadyAheadWinsBeforeTheFourthInningsBowlsABall) {
  Script script = MatchOf("test", 0, 1, 4);
  TestInnings(script, 0);  // first team 0
  TestInnings(script, 1);  // second team 4
  TestInnings(script, 0);  // first team 0 again: the next innings' first frame has run
  const json dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "result"), "Team Two Wins");
  EXPECT_EQ(LabelText(dump, "target"), "Lead by: 4");
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (0.0)");
  EXPECT_FALSE(Visible(dump, "bowl"));
}

}  // namespace

namespace {

// Presses that reach the dice when no ball may be bowled change nothing, in every format.
TEST(EveryFormat, PressesWhileAnOverChangeOrTheInningsEndIsPendingBowlNothing) {
  struct Case {
    const char* button;
    const char* controller;
    const char* dot;
    const char* wicket;
  };
  for (const Case& c :
       {Case{"t20", "Scoring", "1", "2 5"}, Case{"odi", "ODIScoring", "1", "2 2 5 1"},
        Case{"test", "TestScoring", "1", "3 2 3 2 1"}}) {
    // Builds a fresh match in the format under test, as a T20 also needs its competition chosen.
    // The button name is wrapped in std::string so that == compares the text and not the pointers.
    const auto start = [&c] {
      return std::string(c.button) == "t20" ? testing_support::T20Match("bbl", 0, 1, 1)
                                            : MatchOf(c.button, 0, 1, 1);
    };
    Script overChange = start();
    // Eight presses with no frame between them: six balls complete the over, and the last two find
    // the over change still pending.
    overChange.Repeat(8, std::string("dice ") + c.dot + "\npress bowl");
    const auto pending = RunDriver(overChange.Line("dump").text());
    ASSERT_EQ(pending.exitCode, 0) << pending.err;
    EXPECT_EQ(Component(pending.dumps[0], "scorer", c.controller)["ballsLeft"], 0) << c.button;
    // Dots keep batter 1 on strike, so his count alone would show a seventh ball.
    EXPECT_EQ(BatterCard(pending.dumps[0], 1)["ballsFaced"], 6) << c.button;

    Script allOut = start();
    for (int w = 0; w < 9; ++w)
      allOut.Line(std::string("dice ") + c.wicket).Line("press bowl").Line("frame");
    // The tenth wicket gets no frame, so the dot pressed next arrives before the end of the
    // innings has been settled. Had it been bowled, the scoreline would read 1.5 instead of 1.4.
    allOut.Line(std::string("dice ") + c.wicket).Line("press bowl");
    allOut.Line(std::string("dice ") + c.dot).Line("press bowl").Line("frame").Line("frame");
    const auto over = RunDriver(allOut.Line("dump").text());
    ASSERT_EQ(over.exitCode, 0) << over.err;
    const json& dump = over.dumps[0];
    EXPECT_EQ(Component(dump, "scorer", c.controller)["wickets"], 10) << c.button;
    EXPECT_EQ(LabelText(dump, "scoreline"), "10/0 (1.4)") << c.button;
    EXPECT_FALSE(Visible(dump, "bowl")) << c.button;
  }
}

}  // namespace
