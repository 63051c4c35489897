#include <gtest/gtest.h>

#include "session/LooseBall.h"
#include "session/ScriptedRandom.h"

namespace {

using session::Competition;

struct LooseBallCase {
  const char* name;
  Competition competition;
  std::vector<int> dice;
  int runs;
  bool wicket;
};

class LooseBalls : public testing::TestWithParam<LooseBallCase> {};

// The format's own dice decide a loose ball: a T20 coin then a six-sided die, the one-day
// coin, single, runs and wicket-or-six dice.
TEST_P(LooseBalls, RollTheFormatsOwnDice) {
  const LooseBallCase& c = GetParam();
  session::ScriptedRandom dice(1);
  for (int value : c.dice) dice.Queue(value);
  const session::LooseBall ball = session::RollLooseBall(c.competition, dice);
  EXPECT_EQ(ball.runs, c.runs);
  EXPECT_EQ(ball.wicket, c.wicket);
  // Every queued die was taken, and no other.
  EXPECT_THROW(
      {
        dice.Queue(99);
        dice.Range(1, 3);
      },
      session::DieOutOfRange);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LooseBalls,
    testing::Values(LooseBallCase{"T20Dot", Competition::IPL, {1}, 0, false},
                    LooseBallCase{"T20Six", Competition::BBL, {2, 6}, 6, false},
                    LooseBallCase{"T20Wicket", Competition::IPL, {2, 5}, 0, true},
                    LooseBallCase{"OdiSingle", Competition::ODI, {2, 1}, 1, false},
                    LooseBallCase{"OdiFour", Competition::ODI, {2, 2, 4}, 4, false},
                    LooseBallCase{"OdiWicket", Competition::ODI, {2, 2, 5, 1}, 0, true},
                    LooseBallCase{"OdiSix", Competition::ODI, {2, 2, 5, 2}, 6, false}),
    [](const testing::TestParamInfo<LooseBallCase>& param) { return param.param.name; });

}  // namespace
