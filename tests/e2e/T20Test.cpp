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
using testing_support::RunDriver;
using testing_support::Script;
using testing_support::T20Match;
using testing_support::TagOf;
using testing_support::Visible;

const json& Scoring(const json& dump) { return Component(dump, "scorer", "Scoring"); }

// Six dot balls bowled by button, then the frame that changes the over with `draws`.
Script& DotOver(Script& script, const std::string& draws) {
  script.Repeat(6, "dice 1\npress bowl");
  return script.Line("dice " + draws).Line("frame");
}

TEST(T20Innings, BeforeTheFirstFrameOnlyTheOpenersAreInAndNobodyBowls) {
  const json dump = LastDump(Script().Line("press t20").Line("press bbl").Line("press continue"));
  EXPECT_EQ(TagOf(dump, "batter1"), "CurrentBatter");
  EXPECT_TRUE(BatterCard(dump, 1)["onStrike"]);
  EXPECT_EQ(TagOf(dump, "batter2"), "CurrentBatter");
  EXPECT_FALSE(BatterCard(dump, 2)["onStrike"]);
  for (int pos = 3; pos <= 11; ++pos)
    EXPECT_EQ(TagOf(dump, "batter" + std::to_string(pos)), "Batter");
  for (int pos = 1; pos <= 6; ++pos)
    EXPECT_EQ(TagOf(dump, "bowler" + std::to_string(pos)), "Bowler");
  EXPECT_TRUE(Scoring(dump)["startBowler"]);
}

TEST(T20Innings, FirstFrameChoosesTheOpeningBowlerAndOnlyTheT20ControllerActs) {
  const json dump = LastDump(T20Match("bbl", 4, 6, 5));
  EXPECT_EQ(TagOf(dump, "bowler5"), "CurrentBowler");
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (0.0)");
  EXPECT_EQ(Scoring(dump)["ballsLeft"], 6);
  EXPECT_TRUE(Scoring(dump)["isT20"]);
  EXPECT_FALSE(Component(dump, "scorer", "ODIScoring")["isODI"]);
  EXPECT_FALSE(Component(dump, "scorer", "TestScoring")["isTest"]);
  EXPECT_TRUE(Visible(dump, "bowl"));
  EXPECT_TRUE(Visible(dump, "simulate"));
  EXPECT_FALSE(Visible(dump, "next"));
  EXPECT_FALSE(Visible(dump, "target"));
  EXPECT_FALSE(Visible(dump, "result"));
}

TEST(T20Innings, ABowlPressReachesAllThreeControllersButChangesOnlyTheT20One) {
  const auto run =
      RunDriver(T20Match().Line("dump").Line("dice 2 4").Line("press bowl").Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* idle : {"ODIScoring", "TestScoring"}) {
    EXPECT_EQ(Component(run.dumps[0], "scorer", idle), Component(run.dumps[1], "scorer", idle));
  }
  EXPECT_EQ(Scoring(run.dumps[1])["ballsLeft"], 5);
}

TEST(T20Innings, TheTimelineShowsTheLastTwelveBallsNewestFirst) {
  Script script = T20Match();
  // Balls: 4, dot, 6, then eleven dots across the over change.
  script.Line("dice 2 4").Line("press bowl").Line("dice 1").Line("press bowl");
  script.Line("dice 2 6")
      .Line("press bowl")
      .Line("dice 1 1 1")
      .Line("press bowl")
      .Line("press bowl")
      .Line("press bowl");
  script.Line("dice 1").Line("frame");
  const json before = LastDump(Script(script));
  EXPECT_EQ(LabelText(before, "timeline1"), "-");
  EXPECT_EQ(LabelText(before, "timeline4"), "6");
  EXPECT_EQ(LabelText(before, "timeline5"), "-");
  EXPECT_EQ(LabelText(before, "timeline6"), "4");
  EXPECT_EQ(LabelText(before, "timeline7"), "");
  script.Repeat(6, "dice 1\npress bowl").Line("dice 2").Line("frame");
  const json after = LastDump(script);
  EXPECT_EQ(LabelText(after, "timeline12"), "4");
  EXPECT_EQ(LabelText(after, "timeline10"), "6");
}

TEST(T20Innings, TheOverChangeCreditsTheOverSwapsTheStrikeAndNeverRedrawsTheFirstBowlerFirst) {
  Script script = T20Match("bbl", 4, 6, 3);
  // Draw 1 asks for the bowler who has just finished: he is not a candidate then; draw 2
  // may give him the ball again.
  DotOver(script, "3 3");
  const json dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (1.0)");
  EXPECT_EQ(TagOf(dump, "bowler3"), "CurrentBowler");
  EXPECT_EQ(BowlerCard(dump, 3)["oversBowled"], 1);
  EXPECT_FALSE(BatterCard(dump, 1)["onStrike"]);
  EXPECT_TRUE(BatterCard(dump, 2)["onStrike"]);
  EXPECT_TRUE(Visible(dump, "bowl"));

  Script other = T20Match("bbl", 4, 6, 3);
  DotOver(other, "5");
  const json next = LastDump(other);
  EXPECT_EQ(TagOf(next, "bowler5"), "CurrentBowler");
  EXPECT_EQ(TagOf(next, "bowler3"), "Bowler");
  EXPECT_EQ(BowlerCard(next, 5)["oversBowled"], 0);
}

TEST(T20Innings, ASingleOffTheLastBallKeepsTheSameBatterOnStrikeForTheNextOver) {
  Script script = T20Match("bbl", 4, 6, 3);
  script.Repeat(5, "dice 1\npress bowl")
      .Line("dice 2 1")
      .Line("press bowl")
      .Line("dice 4")
      .Line("frame");
  const json dump = LastDump(script);
  EXPECT_TRUE(BatterCard(dump, 1)["onStrike"]);
  EXPECT_FALSE(BatterCard(dump, 2)["onStrike"]);
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/1 (1.0)");
}

TEST(T20Innings, BowlersWithFourOversAreNeverDrawnAndTenFailedDrawsFallBackToTheLowestPosition) {
  Script script = T20Match("bbl", 4, 6, 3);
  DotOver(script, "3 3");  // bowler 3: second over
  DotOver(script, "3 3");  // third
  DotOver(script, "3 3");  // fourth
  const json three = LastDump(Script(script));
  EXPECT_EQ(TagOf(three, "bowler3"), "CurrentBowler");
  EXPECT_EQ(BowlerCard(three, 3)["oversBowled"], 3);
  // Bowler 3 has bowled his four: ten draws for him all fail, and the ball goes to bowler 1.
  DotOver(script, "3 3 3 3 3 3 3 3 3 3");
  const json dump = LastDump(script);
  EXPECT_EQ(BowlerCard(dump, 3)["oversBowled"], 4);
  EXPECT_EQ(TagOf(dump, "bowler3"), "Bowler");
  EXPECT_EQ(TagOf(dump, "bowler1"), "CurrentBowler");
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (4.0)");
}

TEST(T20Innings, AWicketOffTheLastBallLeavesThePartnerToFaceTheNextOver) {
  Script script = T20Match("bbl", 4, 6, 3);
  script.Repeat(5, "dice 1\npress bowl")
      .Line("dice 2 5")
      .Line("press bowl")
      .Line("dice 4")
      .Line("frame")
      .Line("frame");
  const json dump = LastDump(script);
  EXPECT_EQ(TagOf(dump, "batter1"), "OutBatter");
  EXPECT_EQ(TagOf(dump, "batter3"), "CurrentBatter");
  // Exactly one striker: the batters crossed at the over's end, so number two faces.
  EXPECT_TRUE(BatterCard(dump, 2)["onStrike"]);
  EXPECT_FALSE(BatterCard(dump, 3)["onStrike"]);
  EXPECT_EQ(LabelText(dump, "scoreline"), "1/0 (1.0)");
}

TEST(T20Innings, NoBallIsBowledWhileAnOverChangeOrADismissalIsPending) {
  // Seven presses without a frame: the seventh finds the over change pending.
  Script overChange = T20Match();
  overChange.Repeat(7, "dice 1\npress bowl");
  const auto run = RunDriver(overChange.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Scoring(run.dumps[0])["ballsLeft"], 0);
  EXPECT_EQ(BatterCard(run.dumps[0], 1)["ballsFaced"], 6);

  // A second press before the dismissed batter's card has shown the wicket bowls nothing.
  Script dismissal = T20Match();
  dismissal.Line("dice 2 5").Line("press bowl").Line("press bowl").Line("frame");
  const json dump = LastDump(dismissal);
  EXPECT_EQ(Scoring(dump)["wickets"], 1);
  EXPECT_EQ(BatterCard(dump, 1)["ballsFaced"], 1);
  EXPECT_EQ(Scoring(dump)["ballsLeft"], 5);

  // And none before the first frame has chosen the opening bowler.
  const json early = LastDump(
      Script().Line("press t20").Line("press bbl").Line("press continue").Line("press bowl"));
  EXPECT_EQ(Scoring(early)["ballsLeft"], 0);
  EXPECT_EQ(BatterCard(early, 1)["ballsFaced"], 0);
}

// Ten wickets, one a frame: the opening pair and every batter after them.
Script& AllOut(Script& script) {
  for (int i = 0; i < 10; ++i) script.Line("dice 2 5").Line("press bowl").Line("frame");
  return script;
}

TEST(T20Innings, TenWicketsEndTheInningsAndTheLastManOutIsShownOut) {
  Script script = T20Match("bbl", 4, 6, 3);
  AllOut(script).Line("frame");
  const json dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "scoreline"), "10/0 (1.4)");
  // The tenth dismissal is shown like the others: ten out, each with the bowler's name.
  int out = 0;
  for (int pos = 1; pos <= 11; ++pos) {
    const std::string card = "batter" + std::to_string(pos);
    EXPECT_FALSE(BatterCard(dump, pos)["isOut"]) << card;
    if (TagOf(dump, card) != "OutBatter") continue;
    ++out;
    EXPECT_TRUE(Visible(dump, card + ".out")) << card;
    EXPECT_FALSE(LabelText(dump, card + ".out").empty()) << card;
  }
  EXPECT_EQ(out, 10);
  EXPECT_EQ(LabelText(dump, "batter1.out"), BowlerCard(dump, 3)["bowlerName"]);
  EXPECT_FALSE(Visible(dump, "bowl"));
  EXPECT_FALSE(Visible(dump, "simulate"));
  EXPECT_TRUE(Visible(dump, "next"));
  const json& winning = Component(dump, "winner", "Winning");
  EXPECT_EQ(winning["targetString"], "10/0 (1.4)");
  EXPECT_EQ(winning["targetRuns"], 0);
}

TEST(T20Innings, TwentyOversEndTheInnings) {
  Script script = T20Match("bbl", 4, 6, 1);
  // Five bowlers bowl four overs each, in order, each over change naming the next.
  for (int over = 1; over <= 20; ++over) {
    const int bowler = (over % 5) + 1;
    DotOver(script, std::to_string(bowler));
  }
  script.Line("frame");
  const json dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "scoreline"), "0/0 (20.0)");
  EXPECT_TRUE(Visible(dump, "next"));
  EXPECT_FALSE(Visible(dump, "bowl"));
  for (int pos = 1; pos <= 5; ++pos) EXPECT_EQ(BowlerCard(dump, pos)["oversBowled"], 4) << pos;
  EXPECT_EQ(Component(dump, "winner", "Winning")["targetString"], "0/0 (20.0)");
}

TEST(T20Innings, ASimulateRunPlaysSixBallsOneAFrame) {
  Script script = T20Match();
  script.Line("dice 2 4 1 2 2 1 2 6 1").Line("press simulate").Line("press simulate");
  script.Line("frame 3").Line("dump").Line("frame 3").Line("dump").Line("frame 2");
  const auto run = RunDriver(script.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(LabelText(run.dumps[0], "scoreline"), "0/6 (0.3)");
  EXPECT_TRUE(Scoring(run.dumps[0])["isSimulating"]);
  EXPECT_EQ(LabelText(run.dumps[1], "scoreline"), "0/12 (1.0)");
  EXPECT_FALSE(Scoring(run.dumps[1])["isSimulating"]);
  // A second press during the run did not lengthen it.
  EXPECT_EQ(LabelText(run.dumps[2], "scoreline"), "0/12 (1.0)");
}

TEST(T20Innings, ASimulateRunStopsAtTheEndOfTheInnings) {
  Script script = T20Match("bbl", 4, 6, 3);
  for (int i = 0; i < 9; ++i) script.Line("dice 2 5").Line("press bowl").Line("frame");
  script.Line("dice 1 2 5 1 1").Line("press simulate").Line("frame 6");
  const json dump = LastDump(script);
  EXPECT_EQ(LabelText(dump, "scoreline"), "10/0 (1.5)");
  EXPECT_FALSE(Scoring(dump)["isSimulating"]);
}

// A whole first innings of `fours` boundaries and then ten wickets; the seed picks the
// bowlers at the over changes.
Script FirstInnings(int fours, int team1 = 4, int team2 = 6) {
  Script script = T20Match("bbl", team1, team2, 3);
  for (int i = 0; i < fours; ++i) script.Line("dice 2 4").Line("press bowl").Line("frame");
  AllOut(script).Line("frame");
  return script;
}

// The chase after a first innings of 8, up to its first frame.
Script Chase() { return FirstInnings(2).Line("press next").Line("dice 4").Line("frame"); }

TEST(T20Match, TheChaseShowsTheTargetFromItsFirstFrame) {
  Script script = FirstInnings(2);
  script.Line("press next").Line("dump").Line("dice 4").Line("frame");
  const auto run = RunDriver(script.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps[0]["scene"], "InningsTwo");
  const json& chase = run.dumps[1];
  EXPECT_TRUE(Visible(chase, "target"));
  EXPECT_EQ(LabelText(chase, "target"), "10/8 (2.0)");
  EXPECT_TRUE(Scoring(chase)["secondInnings"]);
  EXPECT_EQ(Component(chase, "winner", "Winning")["targetRuns"], 8);
  // The first-innings scoreline went to the log on every frame after the innings ended.
  EXPECT_EQ(run.dumps[0]["log"].back(), "10/8 (2.0)");
  // The sides change over: the second team's batters, all at zero.
  EXPECT_TRUE(BatterCard(chase, 1)["secondInnings"]);
  EXPECT_EQ(BatterCard(chase, 1)["runs"], 0);
  EXPECT_EQ(LabelText(chase, "scoreline"), "0/0 (0.0)");
  EXPECT_FALSE(Visible(chase, "next"));
  EXPECT_TRUE(Visible(chase, "bowl"));
}

TEST(T20Match, PassingTheTargetWinsAtOnceAndEndsTheSimulateRun) {
  Script script = Chase();
  script.Repeat(2, "dice 2 4\npress bowl\nframe").Line("dump");
  // Level on 8: the simulate run's first ball, a single, wins the match; no other follows.
  script.Line("dice 2 1 2 6 2 6").Line("press simulate").Line("frame 6");
  const auto run = RunDriver(script.Line("dump").text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& level = run.dumps[0];
  EXPECT_EQ(LabelText(level, "scoreline"), "0/8 (0.2)");
  EXPECT_FALSE(Visible(level, "result"));
  const json& won = run.dumps[1];
  EXPECT_EQ(LabelText(won, "scoreline"), "0/9 (0.3)");
  EXPECT_EQ(LabelText(won, "result"), "Sixers Wins");
  EXPECT_TRUE(Visible(won, "result"));
  EXPECT_FALSE(Visible(won, "bowl"));
  EXPECT_FALSE(Visible(won, "simulate"));
  EXPECT_FALSE(Scoring(won)["isSimulating"]);
  EXPECT_EQ(Component(won, "winner", "Winning")["winner"], "Sixers ");
  // The result is logged on every frame while it holds.
  const auto& log = won["log"];
  EXPECT_EQ(std::count(log.begin(), log.end(), json("Team Two Wins")), 6);
}

TEST(T20Match, AllOutShortOfTheTargetLosesAndLevelIsATie) {
  struct Case {
    int chaseFours;
    const char* message;
    const char* logLine;
  };
  for (const Case& c :
       {Case{0, "Stars Wins", "Team One Wins"}, Case{1, "Stars Wins", "Team One Wins"},
        Case{2, "Match Tied", "Match Tied"}}) {
    Script script = Chase();
    script.Repeat(c.chaseFours, "dice 2 4\npress bowl\nframe");
    AllOut(script).Line("frame");
    const json dump = LastDump(script);
    EXPECT_EQ(LabelText(dump, "result"), c.message) << c.chaseFours;
    EXPECT_TRUE(Visible(dump, "result"));
    EXPECT_EQ(dump["log"].back(), c.logLine);
    EXPECT_FALSE(Visible(dump, "next"));
  }
}

TEST(T20Match, ReturningToTheMenuEndsTheMatchAndTheNextStartsFresh) {
  Script script = FirstInnings(1);
  script.Line("press back").Line("dump").Line("press odi").Line("press continue").Line("dump");
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps[0]["scene"], "GameMode");
  for (const auto& object : run.dumps[0]["objects"]) {
    EXPECT_NE(object["tag"], "umpire");
    EXPECT_NE(object["tag"], "Winner");
  }
  const json& odi = run.dumps[1];
  const json& teams = Component(odi, "umpire", "Teams");
  EXPECT_TRUE(teams["odi"]);
  EXPECT_FALSE(teams["bbl"]);
  EXPECT_EQ(Component(odi, "winner", "Winning")["targetString"], "");
}

// Next innings pressed in the very frame the innings ends: the chase still gets the final
// scoreline as its target, not the one drawn a ball before.
TEST(T20Innings, NextInningsPressedAsTheInningsEndsTakesTheFinalScoreAsTarget) {
  Script script = T20Match();
  script.Repeat(10, "dice 2 5\npress bowl\nframe");
  const json dump = LastDump(script.Line("press next").Line("frame"));
  EXPECT_EQ(LabelText(dump, "target"), "10/0 (1.4)");
}

}  // namespace
