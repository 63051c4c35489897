#include <cmath>

#include <gtest/gtest.h>

#include "common/MatchStates.h"
#include "session/Forecast.h"
#include "session/Refusal.h"

namespace {

using session::Competition;
using session::Forecast;
using session::MatchState;
using session::Verdict;

using testing_support::Chase;
using testing_support::LimitedOvers;
using testing_support::SuperOverChase;
using testing_support::TestMatch;

struct CertainCase {
  const char* name;
  MatchState state;
  std::array<double, 3> shares;  // first side, second side, tie
};

MatchState FourthInnings(int first, int second, int third, int fourth, int wickets) {
  MatchState state = TestMatch();
  state.innings = 4;
  state.scores = {{{first, 10, 600}, {second, 10, 600}, {third, 10, 600}, {fourth, wickets, 60}}};
  return state;
}

class CertainStates : public testing::TestWithParam<CertainCase> {};

// Where every continuation must end the same way, the forecast says so exactly, with no
// interval, however few or many it plays.
TEST_P(CertainStates, AreForecastExactly) {
  const CertainCase& c = GetParam();
  for (const int n : {1, 1000}) {
    const Forecast forecast = session::ForecastFrom(c.state, n, 7);
    EXPECT_EQ(forecast.n, n);
    EXPECT_EQ(forecast.win[0], c.shares[0]);
    EXPECT_EQ(forecast.win[1], c.shares[1]);
    EXPECT_EQ(forecast.tie, c.shares[2]);
    EXPECT_EQ(forecast.interval, 0.0);
    EXPECT_EQ(forecast.teams, c.state.teams);
  }
}

MatchState ThirdInningsAllOutBehind() {
  MatchState state = TestMatch();
  state.innings = 3;
  state.scores = {{{100, 10, 300}, {400, 10, 900}, {250, 10, 700}, {}}};
  return state;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CertainStates,
    testing::Values(
        // Decided matches: all to the winner.
        CertainCase{"ChasePassed", Chase(Competition::BBL, 20, 150, 151, 4, 100), {0, 1, 0}},
        CertainCase{"ChaseAllOutShort", Chase(Competition::IPL, 20, 150, 120, 10, 90), {1, 0, 0}},
        CertainCase{"ChaseOversUpLevel", Chase(Competition::ODI, 50, 250, 250, 6, 300), {0, 0, 1}},
        CertainCase{"TestWonChasing", FourthInnings(300, 200, 250, 351, 3), {0, 1, 0}},
        CertainCase{"TestAllOutShort", FourthInnings(300, 200, 250, 300, 10), {1, 0, 0}},
        CertainCase{"TestTied", FourthInnings(300, 200, 250, 350, 10), {0, 0, 1}},
        // Not yet decided, but more than six runs a ball are needed from the balls left.
        CertainCase{"T20ChaseBeyondSixesEveryBall",
                    Chase(Competition::BBL, 20, 200, 120, 2, 108),
                    {1, 0, 0}},
        CertainCase{"OdiChaseBeyondSixesEveryBall",
                    Chase(Competition::ODI, 50, 300, 200, 0, 282),
                    {1, 0, 0}},
        CertainCase{"SuperOverBeyondSixesEveryBall", SuperOverChase(18, 5, 1, 4), {1, 0, 0}},
        CertainCase{"SuperOverTwoDown", SuperOverChase(9, 4, 2, 3), {1, 0, 0}},
        // Behind after three innings: the fourth begins with the chase already won.
        CertainCase{"TestFourthInningsBegunWon", ThirdInningsAllOutBehind(), {0, 1, 0}}),
    [](const testing::TestParamInfo<CertainCase>& param) { return param.param.name; });

// Seven off the last ball is out of reach but six ties: never the chase, sometimes a tie.
TEST(Forecast, ExactlySixABallFromTheBallsLeftCanStillTie) {
  const Forecast forecast =
      session::ForecastFrom(Chase(Competition::BBL, 20, 206, 200, 0, 119), 20'000, 3);
  EXPECT_GT(forecast.tie, 0.0);     // a six off the last ball levels the scores
  EXPECT_EQ(forecast.win[1], 0.0);  // nothing passes them
  EXPECT_GT(forecast.win[0], 0.5);
}

// The same state and seed always play the same continuations; another seed others; and the
// shares always sum to one, with the interval no wider than the normal approximation's at
// a share of a half.
TEST(Forecast, IsTheSameForTheSameSeedAndSumsToOne) {
  const MatchState start = Chase(Competition::BBL, 20, 160, 0, 0, 0);
  const Forecast one = session::ForecastFrom(start, 1000, 42);
  EXPECT_EQ(session::ForecastFrom(start, 1000, 42), one);
  EXPECT_NE(session::ForecastFrom(start, 1000, 43), one);
  EXPECT_NEAR(one.win[0] + one.win[1] + one.tie, 1.0, 1e-12);
  EXPECT_GT(one.interval, 0.0);
  EXPECT_LE(one.interval, 1.96 * 0.5 / std::sqrt(1000.0) + 1e-9);
}

// The seed of an on-screen forecast names the match and the state's place in it.
TEST(Forecast, SeedsFollowTheMatchAndThePlaceInIt) {
  MatchState state = Chase(Competition::BBL, 20, 160, 30, 1, 24);
  const std::uint64_t seed = session::ForecastSeed(5, state);
  EXPECT_EQ(session::ForecastSeed(5, state), seed);
  EXPECT_NE(session::ForecastSeed(6, state), seed);
  EXPECT_NE(seed, 5u);  // never the match's own dice
  state.scores[1].balls = 25;
  EXPECT_NE(session::ForecastSeed(5, state), seed);
}

// A front end asks for a thousand in a limited-overs match; a Test asks for more as fewer
// balls are left, within its bounds.
TEST(Forecast, SizeFollowsTheBallsLeftInATest) {
  EXPECT_EQ(session::ForecastSize(LimitedOvers(Competition::IPL, 20)), 1000);
  EXPECT_EQ(session::ForecastSize(LimitedOvers(Competition::ODI, 50)), 1000);
  const int atStart = session::ForecastSize(TestMatch());
  MatchState late = FourthInnings(300, 200, 250, 300, 8);
  late.scores[3].runs = 100;
  const int late2 = session::ForecastSize(late);
  EXPECT_GE(atStart, 100);
  EXPECT_GT(late2, atStart);
  EXPECT_LE(late2, 100'000);
}

TEST(Forecast, RefusesWhatItCannotPlay) {
  const MatchState start = LimitedOvers(Competition::BBL, 20);
  EXPECT_THROW(session::ForecastFrom(start, 0, 1), session::Refusal);
  EXPECT_THROW(session::ForecastFrom(start, session::kMaxForecastSize + 1, 1), session::Refusal);
  MatchState beyond = start;
  beyond.innings = 3;  // a limited-overs match has two
  EXPECT_THROW(session::ForecastFrom(beyond, 10, 1), session::Refusal);
  MatchState overBowled = start;
  overBowled.scores[0].balls = 121;
  EXPECT_THROW(session::ForecastFrom(overBowled, 10, 1), session::Refusal);
  MatchState later = start;
  later.scores[1].runs = 4;  // runs in an innings not yet begun
  EXPECT_THROW(session::ForecastFrom(later, 10, 1), session::Refusal);
}

struct TextCase {
  const char* name;
  std::array<double, 3> shares;
  const char* text;
};

class ForecastTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ForecastTexts, RoundToWholePercentagesSummingToAHundred) {
  const TextCase& c = GetParam();
  Forecast forecast;
  forecast.n = 1000;
  forecast.teams = {"Sixers", "Stars"};
  forecast.win = {c.shares[0], c.shares[1]};
  forecast.tie = c.shares[2];
  EXPECT_EQ(session::ForecastText(forecast), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForecastTexts,
    testing::Values(
        TextCase{"WithATie", {0.642, 0.348, 0.010}, "Win chance: Sixers 64%, Stars 35%, tie 1%"},
        TextCase{"NoTie", {0.5, 0.5, 0}, "Win chance: Sixers 50%, Stars 50%"},
        TextCase{"TieRoundedAway", {0.601, 0.397, 0.002}, "Win chance: Sixers 60%, Stars 40%"},
        TextCase{"LargestRemainderUp",
                 {0.335, 0.335, 0.33},
                 "Win chance: Sixers 34%, Stars 33%, tie 33%"},
        TextCase{"AfterTheResult", {1, 0, 0}, "Win chance: Sixers 100%, Stars 0%"},
        TextCase{"Tied", {0, 0, 1}, "Win chance: Sixers 0%, Stars 0%, tie 100%"}),
    [](const testing::TestParamInfo<TextCase>& param) { return param.param.name; });

}  // namespace
