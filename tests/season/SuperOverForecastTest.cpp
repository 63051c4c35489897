#include <gtest/gtest.h>

#include "season/SuperOverPlay.h"
#include "session/Forecast.h"

namespace {

using session::Competition;

season::SuperOverScene Chase(int target, int runs, int wickets, int balls) {
  season::SuperOverScene scene;
  scene.battingTeam = "Royals";
  scene.bowlingTeam = "Indians";
  scene.target = target;
  scene.runs = runs;
  scene.wickets = wickets;
  scene.balls = balls;
  return scene;
}

// The pair of overs on is forecast as a match of one over and two wickets a side, the side
// batting first in the pair first: certain where the over can no longer change it.
TEST(SuperOverForecast, ThePairOnIsAMatchOfOneOverAndTwoWicketsASide) {
  const struct {
    const char* what;
    season::SuperOverScene scene;
    double chasingSide;  // the chasing side's share, or -1 where it is uncertain
  } cases[] = {
      {"thirteen to get off the last ball", Chase(14, 1, 0, 5), 0.0},
      {"two down short of the target", Chase(9, 4, 2, 3), 0.0},
      {"two to get off the last ball", Chase(9, 7, 0, 5), -1},
      {"the first over of the pair", season::SuperOverScene{}, -1},
  };
  for (const auto& c : cases) {
    const session::MatchState state = season::ForecastState(c.scene, Competition::IPL);
    EXPECT_EQ(state.oversPerInnings, 1) << c.what;
    EXPECT_EQ(state.wicketsPerInnings, 2) << c.what;
    ASSERT_TRUE(session::Playable(state)) << c.what;
    const session::Forecast forecast = session::ForecastFrom(state, 1000, 7);
    if (c.chasingSide >= 0) {
      EXPECT_EQ(forecast.win[1], c.chasingSide) << c.what;
    } else {
      EXPECT_GT(forecast.win[0], 0) << c.what;
      EXPECT_GT(forecast.win[1], 0) << c.what;
    }
  }
  // A Test's super over rolls the one-day dice, as its overs do.
  EXPECT_EQ(season::ForecastState(Chase(9, 8, 0, 5), Competition::Test).competition,
            Competition::ODI);
}

TEST(SuperOverForecast, ADecidedPairIsAllToItsWinner) {
  season::SuperOverScene won = Chase(9, 10, 1, 4);
  won.over = true;
  const session::Forecast forecast =
      session::ForecastFrom(season::ForecastState(won, Competition::BBL), 1000, 7);
  EXPECT_EQ(forecast.teams[1], "Royals");
  EXPECT_EQ(forecast.win[1], 1.0);
  EXPECT_EQ(forecast.interval, 0.0);
}

}  // namespace
