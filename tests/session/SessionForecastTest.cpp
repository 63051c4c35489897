// The scoreboard's forecast label as front ends fill it from a forecast worked out elsewhere.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "result/Scorebook.h"
#include "session/Session.h"

namespace {

using session::MatchState;
using session::Session;

const platform::Label& ForecastLabel(const Session& game) {
  const platform::GameObject* object = game.scene().FindByName("forecast");
  EXPECT_NE(object, nullptr);
  return *static_cast<const platform::Label*>(object);
}

void StartBbl(Session& game) {
  game.Press("t20");
  game.Press("bbl");
  game.Press("continue");
  game.RunFrames(2);
}

session::Forecast ForecastNow(const Session& game) {
  const MatchState state = *game.State();
  return session::ForecastFrom(state, 200, session::ForecastSeed(game.seed(), state));
}

TEST(SessionForecast, NothingToForecastOutsideAMatch) {
  Session game(1);
  EXPECT_FALSE(game.State().has_value());
  EXPECT_FALSE(game.ShowForecast(MatchState{}, session::Forecast{}));
}

// Shown for the state it was worked out for, hidden at the next ball, and a forecast for a
// state the match has left is never shown.
TEST(SessionForecast, ShowsOnlyForTheCurrentStateAndHidesAtTheNextBall) {
  Session game(4);
  StartBbl(game);
  EXPECT_FALSE(ForecastLabel(game).activeInHierarchy());
  const MatchState before = *game.State();
  const session::Forecast forecast = ForecastNow(game);
  ASSERT_TRUE(game.ShowForecast(before, forecast));
  EXPECT_TRUE(ForecastLabel(game).activeInHierarchy());
  EXPECT_EQ(ForecastLabel(game).text(), session::ForecastText(forecast));
  game.RunFrames(3);  // frames without a ball keep it
  EXPECT_TRUE(ForecastLabel(game).activeInHierarchy());
  ASSERT_NE(game.Bowl(), nullptr);
  game.Press(*game.Bowl());
  EXPECT_NE(*game.State(), before);
  EXPECT_FALSE(ForecastLabel(game).activeInHierarchy());
  EXPECT_FALSE(game.ShowForecast(before, forecast));
  EXPECT_FALSE(ForecastLabel(game).activeInHierarchy());
}

// A match with a forecast shown after every ball plays exactly as one without: the forecast
// has dice of its own. After the result the label reads the result.
TEST(SessionForecast, ForecastsLeaveTheMatchAsItWasAndEndOnTheResult) {
  Session watched(9), plain(9);
  StartBbl(watched);
  StartBbl(plain);
  for (Session* game : {&watched, &plain}) {
    for (int frame = 0; frame < 5000 && game->Result() == nullptr; ++frame) {
      if (game == &watched && game->State()) {
        game->ShowForecast(*game->State(), ForecastNow(*game));
      }
      if (const platform::Button* next = game->NextInnings()) {
        game->Press(*next);
      } else if (const platform::Button* bowl = game->Bowl()) {
        game->Press(*bowl);
      }
      game->RunFrames(1);
    }
    ASSERT_NE(game->Result(), nullptr);
  }
  const auto balls = [](const Session& game) {
    const auto delivered = game.record()->deliveries();
    return std::vector<cricket::Delivery>(delivered.begin(), delivered.end());
  };
  ASSERT_EQ(balls(watched).size(), balls(plain).size());
  for (std::size_t i = 0; i < balls(plain).size(); ++i) {
    EXPECT_EQ(balls(watched)[i].runs, balls(plain)[i].runs) << "ball " << i;
    EXPECT_EQ(balls(watched)[i].wicket, balls(plain)[i].wicket) << "ball " << i;
    EXPECT_EQ(balls(watched)[i].bowler, balls(plain)[i].bowler) << "ball " << i;
  }
  const MatchState over = *watched.State();
  ASSERT_TRUE(over.decided());
  ASSERT_TRUE(watched.ShowForecast(over, ForecastNow(watched)));
  const std::string winner =
      over.verdict == session::Verdict::FirstSide ? over.teams[0] : over.teams[1];
  const std::string loser =
      over.verdict == session::Verdict::FirstSide ? over.teams[1] : over.teams[0];
  const std::string text = ForecastLabel(watched).text();
  EXPECT_NE(text.find(winner + " 100%"), std::string::npos) << text;
  EXPECT_NE(text.find(loser + " 0%"), std::string::npos) << text;
}

}  // namespace
