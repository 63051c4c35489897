// Captain mode's advice: its exact chances against the match played on with the same choices
// by the forecast's own continuations, and certain where nothing the dice can do changes it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/MatchStates.h"
#include "platform/Random.h"
#include "session/Advice.h"
#include "session/AdviceJson.h"
#include "session/PlayOn.h"
#include "session/Refusal.h"

namespace {

using session::Advice;
using session::ChoiceKind;
using session::Competition;
using session::Intent;
using session::MatchState;
using session::Plan;
using session::Verdict;

using testing_support::Chase;
using testing_support::LimitedOvers;
using testing_support::SuperOverChase;

MatchState FirstInnings(Competition competition, int overs, int runs, int wickets, int balls) {
  MatchState state = LimitedOvers(competition, overs);
  state.scores[0] = {runs, wickets, balls};
  return state;
}

MatchState TestInnings(int innings, std::array<int, 4> runs, int wickets) {
  MatchState state = testing_support::TestMatch();
  state.innings = innings;
  for (int k = 0; k < innings; ++k) {
    state.scores[static_cast<std::size_t>(k)] = {runs[static_cast<std::size_t>(k)],
                                                 k + 1 < innings ? 10 : wickets, 300};
  }
  return state;
}

struct SampledCase {
  const char* name;
  MatchState state;
  int side;
  ChoiceKind choice;
  Intent intent;  // the choices standing
  Plan plan;
  int n;  // continuations played for each option
};

class AdviceAgainstContinuations : public testing::TestWithParam<SampledCase> {};

// Each option's exact chances lie within four and a half standard errors of the share of
// continuations that the forecast's rules, played with that option kept to the end of the
// innings and Normal after, give the side: at a fixed seed, and far enough out that no seed
// would be likely to fail it.
TEST_P(AdviceAgainstContinuations, AgreeForEveryOption) {
  const SampledCase& c = GetParam();
  const Advice advice = session::AdviceFrom(c.state, c.side, c.intent, c.plan);
  EXPECT_EQ(advice.choice, c.choice);
  EXPECT_EQ(advice.side, c.side);
  EXPECT_EQ(advice.n, 0);
  for (std::size_t option = 0; option < session::kOptions; ++option) {
    const Intent intent = c.choice == ChoiceKind::Intent ? static_cast<Intent>(option) : c.intent;
    const Plan plan = c.choice == ChoiceKind::Plan ? static_cast<Plan>(option) : c.plan;
    platform::SeededRandom dice(1000 + option);
    int wins = 0;
    int ties = 0;
    for (int i = 0; i < c.n; ++i) {
      const Verdict verdict = session::PlayOn(c.state, dice, intent, plan);
      wins += verdict == (c.side == 0 ? Verdict::FirstSide : Verdict::SecondSide) ? 1 : 0;
      ties += verdict == Verdict::Tie ? 1 : 0;
    }
    const auto near = [&](double exact, int times, const char* what) {
      const double error = std::sqrt(std::max(exact * (1 - exact), 1e-4) / c.n);
      EXPECT_NEAR(static_cast<double>(times) / c.n, exact, 4.5 * error)
          << what << " of option " << session::OptionName(c.choice, option);
    };
    near(advice.win[option], wins, "win");
    near(advice.tie[option], ties, "tie");
  }
}

#ifdef DICECRICKET_FEWER_MATCHES
constexpr int kLimitedN = 2'000;
constexpr int kTestN = 300;
#else
constexpr int kLimitedN = 20'000;
constexpr int kTestN = 3'000;
#endif

INSTANTIATE_TEST_SUITE_P(
    Formats, AdviceAgainstContinuations,
    testing::Values(SampledCase{"T20FirstBallIntent", FirstInnings(Competition::BBL, 20, 0, 0, 0),
                                0, ChoiceKind::Intent, Intent::Normal, Plan::Normal, kLimitedN},
                    SampledCase{"T20FirstInningsPlanAfterAWicket",
                                FirstInnings(Competition::IPL, 20, 84, 4, 65), 1, ChoiceKind::Plan,
                                Intent::Attack, Plan::Normal, kLimitedN},
                    SampledCase{"T20ChaseIntent", Chase(Competition::BBL, 20, 150, 61, 3, 48), 1,
                                ChoiceKind::Intent, Intent::Normal, Plan::Contain, kLimitedN},
                    SampledCase{"T20ChasePlan", Chase(Competition::IPL, 20, 170, 150, 7, 108), 0,
                                ChoiceKind::Plan, Intent::Defend, Plan::Normal, kLimitedN},
                    SampledCase{"ODIFirstInningsIntent",
                                FirstInnings(Competition::ODI, 50, 101, 2, 120), 0,
                                ChoiceKind::Intent, Intent::Normal, Plan::Attack, kLimitedN},
                    SampledCase{"ODIChasePlan", Chase(Competition::ODI, 50, 240, 130, 4, 180), 0,
                                ChoiceKind::Plan, Intent::Normal, Plan::Normal, kLimitedN},
                    SampledCase{"SuperOverChaseIntent", SuperOverChase(12, 3, 1, 2), 1,
                                ChoiceKind::Intent, Intent::Normal, Plan::Normal, kLimitedN},
                    // Between innings the choice is for the next one: the first side then fields.
                    SampledCase{"T20BetweenInningsPlan",
                                FirstInnings(Competition::BBL, 20, 141, 10, 111), 0,
                                ChoiceKind::Plan, Intent::Normal, Plan::Normal, kLimitedN},
                    SampledCase{"TestFirstInningsPlan", TestInnings(1, {120, 0, 0, 0}, 3), 1,
                                ChoiceKind::Plan, Intent::Normal, Plan::Normal, kTestN},
                    SampledCase{"TestThirdInningsIntent", TestInnings(3, {380, 420, 150, 0}, 4), 0,
                                ChoiceKind::Intent, Intent::Normal, Plan::Attack, kTestN},
                    SampledCase{"TestFourthInningsPlan", TestInnings(4, {300, 280, 260, 180}, 5), 0,
                                ChoiceKind::Plan, Intent::Attack, Plan::Normal, kTestN}),
    [](const testing::TestParamInfo<SampledCase>& param) { return param.param.name; });

struct CertainCase {
  const char* name;
  MatchState state;
  int side;
  double win;  // the same for every option, exactly
  double tie;
};

class CertainAdvice : public testing::TestWithParam<CertainCase> {};

// A decided match, or one whose result no throw of the dice can change, is certain for
// every option: exactly 1 or 0, shown as 100% and 0%.
TEST_P(CertainAdvice, IsExactForEveryOption) {
  const CertainCase& c = GetParam();
  const Advice advice = session::AdviceFrom(c.state, c.side, Intent::Normal, Plan::Normal);
  for (std::size_t option = 0; option < session::kOptions; ++option) {
    EXPECT_EQ(advice.win[option], c.win) << option;
    EXPECT_EQ(advice.tie[option], c.tie) << option;
  }
  EXPECT_EQ(session::BestOption(advice), 1u);  // nothing to gain: Normal
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CertainAdvice,
    testing::Values(
        CertainCase{"ChasePassed", Chase(Competition::BBL, 20, 150, 151, 4, 100), 1, 1, 0},
        CertainCase{"ChasePassedForTheFielders", Chase(Competition::BBL, 20, 150, 151, 4, 100), 0,
                    0, 0},
        CertainCase{"ChaseOversUpLevel", Chase(Competition::ODI, 50, 250, 250, 6, 300), 0, 0, 1},
        CertainCase{"TestWonChasing", TestInnings(4, {300, 200, 250, 351}, 3), 1, 1, 0},
        CertainCase{"TestFourthInningsBegunWon", TestInnings(3, {100, 400, 250, 0}, 10), 0, 0, 0},
        // More than six a ball needed from the balls left: nothing the dice throw reaches it.
        CertainCase{"T20ChaseBeyondSixesEveryBall", Chase(Competition::BBL, 20, 200, 120, 2, 108),
                    1, 0, 0},
        CertainCase{"T20ChaseBeyondForTheFielders", Chase(Competition::BBL, 20, 200, 120, 2, 108),
                    0, 1, 0},
        CertainCase{"OdiChaseBeyondSixesEveryBall", Chase(Competition::ODI, 50, 300, 200, 0, 282),
                    1, 0, 0},
        CertainCase{"SuperOverBeyondSixesEveryBall", SuperOverChase(18, 5, 1, 4), 0, 1, 0}),
    [](const testing::TestParamInfo<CertainCase>& param) { return param.param.name; });

// Seven off the last ball cannot be scored but six ties: the chase has no chance at all,
// whatever the intent, and the fielders win short of certain.
TEST(Advice, SevenOffTheLastBallCannotWinButCanTie) {
  const MatchState state = Chase(Competition::BBL, 20, 206, 200, 0, 119);
  const Advice chaser = session::AdviceFrom(state, 1, Intent::Normal, Plan::Normal);
  const Advice fielders = session::AdviceFrom(state, 0, Intent::Normal, Plan::Normal);
  for (std::size_t option = 0; option < session::kOptions; ++option) {
    EXPECT_EQ(chaser.win[option], 0.0);
    EXPECT_GT(chaser.tie[option], 0.0);
    EXPECT_LT(fielders.win[option], 1.0);
  }
  // Level at nothing, the chaser is left the best chance of the tie: Attack's sixes.
  EXPECT_EQ(session::BestOption(chaser), 2u);
  EXPECT_EQ(session::AdviceText(fielders), "Attack 90% · Normal 92% · Contain 93%");
}

// A Test has no overs to run out: the intent only changes how many dots come between the
// balls that count, so every intent has exactly the same chance, and the advice is Normal.
TEST(Advice, TestIntentsAreLevel) {
  const Advice advice =
      session::AdviceFrom(TestInnings(2, {350, 120, 0, 0}, 2), 1, Intent::Normal, Plan::Attack);
  ASSERT_EQ(advice.choice, ChoiceKind::Intent);
  EXPECT_EQ(advice.win[0], advice.win[1]);
  EXPECT_EQ(advice.win[2], advice.win[1]);
  EXPECT_GT(advice.win[1], 0.0);
  EXPECT_LT(advice.win[1], 1.0);
  EXPECT_EQ(session::BestOption(advice), 1u);
}

// The best option is the highest chance of a win, then of a tie, then Normal, Attack, Defend.
TEST(Advice, BestOptionBreaksLevelChancesInAFixedOrder) {
  struct Case {
    std::array<double, 3> win;
    std::array<double, 3> tie;
    std::size_t best;
  };
  for (const Case& c : {Case{{0.2, 0.5, 0.4}, {0, 0, 0}, 1}, Case{{0.6, 0.5, 0.4}, {0, 0, 0}, 0},
                        Case{{0.4, 0.4, 0.4}, {0, 0, 0}, 1}, Case{{0.5, 0.4, 0.5}, {0, 0, 0}, 2},
                        Case{{0.5, 0.4, 0.5}, {0.1, 0, 0}, 0}, Case{{0, 0, 0}, {0, 0.1, 0.2}, 2}}) {
    Advice advice;
    advice.win = c.win;
    advice.tie = c.tie;
    EXPECT_EQ(session::BestOption(advice), c.best);
  }
}

// Whole percentages, Attack first; 0% and 100% only for what is certain.
TEST(Advice, TextShowsWholePercentagesAttackFirst) {
  Advice advice;
  advice.win = {0.49, 0.5449, 0.5751};
  EXPECT_EQ(session::AdviceText(advice), "Attack 58% · Normal 54% · Defend 49%");
  advice.choice = ChoiceKind::Plan;
  advice.win = {1, 0.996, 0.0001};
  EXPECT_EQ(session::AdviceText(advice), "Attack 1% · Normal 99% · Contain 100%");
  advice.win = {0, 0.004, 0.5};
  EXPECT_EQ(session::AdviceText(advice), "Attack 50% · Normal 1% · Contain 0%");
}

TEST(Advice, JsonNamesTheSideTheChoiceAndEachOption) {
  const Advice advice = session::AdviceFrom(Chase(Competition::BBL, 20, 150, 151, 4, 100), 1,
                                            Intent::Normal, Plan::Normal);
  EXPECT_EQ(session::AdviceJson(advice).dump(),
            R"({"side":"Stars","choice":"intent","options":[{"name":"attack","win":1.0},)"
            R"({"name":"normal","win":1.0},{"name":"defend","win":1.0}],"n":0})");
}

TEST(Advice, RefusesWhatIsNoMatchOrNoSide) {
  const MatchState state = Chase(Competition::BBL, 20, 150, 61, 3, 48);
  EXPECT_THROW(session::AdviceFrom(state, 2, Intent::Normal, Plan::Normal), session::Refusal);
  MatchState tooLong = state;
  tooLong.scores[1].balls = 121;
  EXPECT_THROW(session::AdviceFrom(tooLong, 1, Intent::Normal, Plan::Normal), session::Refusal);
  MatchState longerThanItsFormat = LimitedOvers(Competition::BBL, 50);
  EXPECT_THROW(session::AdviceFrom(longerThanItsFormat, 0, Intent::Normal, Plan::Normal),
               session::Refusal);
}

}  // namespace
