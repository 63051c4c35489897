#include <gtest/gtest.h>

#include "season/SuperOver.h"
#include "session/ScriptedRandom.h"

namespace {

using session::Competition;

// A tied T20: Indians (4) batted first, Royals (5) second. Royals' first two bowlers
// bowled their four overs against Indians, so the third bowls the super over; all of
// Indians' bowlers have overs left against Royals, so their first bowls.
season::MatchResult TiedMatch() {
  season::MatchResult match;
  match.batFirst = 4;
  match.batSecond = 5;
  match.fixture = {1, season::Stage::League, 0, 4, 5};
  for (int side = 0; side < 2; ++side) {
    session::InningsCard innings;
    innings.number = side + 1;
    innings.battingSide = side;
    const std::string batting = side == 0 ? "I" : "R";
    const std::string bowling = side == 0 ? "R" : "I";
    for (int i = 1; i <= 11; ++i) innings.batting.push_back({batting + std::to_string(i)});
    for (int i = 1; i <= 6; ++i)
      innings.bowling.push_back({"bowler " + bowling + std::to_string(i)});
    if (side == 0) {
      innings.bowling[0].balls = 24;
      innings.bowling[1].balls = 24;
      innings.bowling[2].balls = 18;
    } else {
      innings.bowling[0].balls = 18;
    }
    match.card.innings.push_back(innings);
  }
  return match;
}

TEST(SuperOver, ATiedSuperOverIsPlayedAgainUntilOneSideWins) {
  session::ScriptedRandom dice(1);
  const auto queue = [&](std::initializer_list<int> values) {
    for (int v : values) dice.Queue(v);
  };
  // First: six dots each, 0 v 0.
  for (int i = 0; i < 12; ++i) dice.Queue(1);
  // Second: a six and five dots each, 6 v 6.
  for (int side = 0; side < 2; ++side) {
    queue({2, 6});
    for (int i = 0; i < 5; ++i) dice.Queue(1);
  }
  // Third: Royals lose a wicket, take a single, lose a second wicket (1/2 in three balls);
  // Indians hit the first ball for four and the over stops there.
  queue({2, 5, 2, 1, 2, 5});
  queue({2, 4});

  season::MatchResult match = TiedMatch();
  season::SettleBySuperOvers(match, Competition::IPL, dice);
  ASSERT_EQ(match.superOvers.size(), 3u);
  ASSERT_TRUE(match.winner.has_value());
  EXPECT_EQ(*match.winner, 4);

  for (const season::SuperOverPair& pair : match.superOvers) {
    // The side that batted second in the match bats first.
    EXPECT_EQ(pair[0].team, 5);
    EXPECT_EQ(pair[1].team, 4);
    EXPECT_EQ(pair[0].batters, (std::array<std::string, 3>{"R1", "R2", "R3"}));
    EXPECT_EQ(pair[0].bowler, "bowler I1");
    EXPECT_EQ(pair[1].bowler, "bowler R3");
  }
  EXPECT_EQ(match.superOvers[0][0].runs, 0);
  EXPECT_EQ(match.superOvers[0][1].balls.size(), 6u);
  EXPECT_EQ(match.superOvers[1][0].runs, 6);
  EXPECT_EQ(match.superOvers[1][1].runs, 6);

  const season::SuperOverInnings& royals = match.superOvers[2][0];
  EXPECT_EQ(royals.runs, 1);
  EXPECT_EQ(royals.wickets, 2);
  ASSERT_EQ(royals.balls.size(), 3u);
  // The third batter comes in at the striker's end, takes a single, and the second is out.
  EXPECT_EQ(royals.balls[1].batter, 2);
  EXPECT_EQ(royals.balls[2].batter, 1);
  EXPECT_TRUE(royals.balls[2].wicket);
  const season::SuperOverInnings& indians = match.superOvers[2][1];
  EXPECT_EQ(indians.runs, 4);
  EXPECT_EQ(indians.balls.size(), 1u);
}

// The same super overs a ball at a time, as the player watches them: who is on strike, which
// over is on, and the end once the chase passes the target.
TEST(SuperOver, BallByBallTheOversAreThoseSettledAtOnce) {
  const std::initializer_list<int> dice = {2, 4, 2, 1, 2, 5, 2, 5,  // Royals 5/2 in four balls
                                           2, 1, 2, 6};             // Indians 1, then 6: 7
  session::ScriptedRandom atOnce(1), byBall(1);
  for (int v : dice) {
    atOnce.Queue(v);
    byBall.Queue(v);
  }
  season::MatchResult settled = TiedMatch();
  season::SettleBySuperOvers(settled, Competition::IPL, atOnce);

  season::MatchResult watched = TiedMatch();
  season::SuperOvers overs(watched, Competition::IPL);
  const struct {
    int side, striker, nonStriker, runs;
  } after[] = {
      {0, 0, 1, 4},  // a four: the striker keeps the strike
      {0, 1, 0, 5},  // a single: they cross
      {0, 2, 0, 5},  // out: the third comes in at the striker's end
      {1, 0, 1, 0},  // out again: two down, Indians' over starts
      {1, 1, 0, 1},  // a single
  };
  for (const auto& a : after) {
    overs.Bowl(byBall);
    EXPECT_FALSE(overs.decided());
    EXPECT_EQ(overs.side(), a.side);
    EXPECT_EQ(overs.striker(), a.striker);
    EXPECT_EQ(overs.nonStriker(), a.nonStriker);
    EXPECT_EQ(overs.pair()[static_cast<std::size_t>(a.side)].runs, a.runs);
  }
  overs.Bowl(byBall);
  ASSERT_TRUE(overs.decided());
  overs.Bowl(byBall);  // nothing once decided
  EXPECT_EQ(overs.played(), 1);
  ASSERT_EQ(watched.superOvers.size(), 1u);
  EXPECT_EQ(watched.winner, settled.winner);
  EXPECT_EQ(*watched.winner, 4);
  EXPECT_EQ(watched.superOvers[0][0].runs, settled.superOvers[0][0].runs);
  EXPECT_EQ(watched.superOvers[0][1].runs, 7);
  EXPECT_EQ(watched.superOvers[0][1].balls.size(), settled.superOvers[0][1].balls.size());
}

}  // namespace
