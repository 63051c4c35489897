#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "session/Forecast.h"
#include "session/MatchState.h"
#include "session/Record.h"
#include "terminal/TerminalGame.h"

namespace {

using terminal::Key;
using terminal::KeyKind;

constexpr std::uint64_t kSeed = 11;

// The terminal game with its forecasts worked out only when the test says so, driven by keys
// one a frame as the terminal loop does.
class LiveForecastGame : public testing::Test {
 protected:
  LiveForecastGame() : game_(kSeed, session::Settings{}, terminal::LiveForecast::Run::ByHand) {
    for (char c : std::string("2bc")) Key(c);
  }

  void Key(char c) {
    game_.RunFrame();
    game_.controls().OnKey({KeyKind::Char, c});
    game_.RunFrame();
  }
  session::MatchState State() const { return session::StateOf(*session::RecordOf(game_.scene())); }
  // Bowls one ball: the frames until the scorebook has it.
  void Bowl() {
    const int before = State().ballsBowled();
    Key('b');
    for (int frame = 0; frame < 300 && State().ballsBowled() == before; ++frame) game_.RunFrame();
    ASSERT_EQ(State().ballsBowled(), before + 1);
  }
  // The scoreboard's forecast line: its text while shown, else nothing.
  std::optional<std::string> Shown() const {
    const auto* label = game_.scene().FindByName("forecast");
    if (label == nullptr || !label->activeInHierarchy()) return std::nullopt;
    return static_cast<const platform::Label*>(label)->text();
  }
  static session::Forecast ForecastOf(const session::MatchState& state) {
    return session::ForecastFrom(state, session::ForecastSize(state),
                                 session::ForecastSeed(kSeed, state));
  }
  std::vector<std::optional<double>> Worm() {
    terminal::Canvas canvas(24, 80);
    game_.Draw(canvas);
    return game_.controls().state().forecastWorm;
  }

  terminal::TerminalGame game_;
};

// After each ball the line is hidden until the forecast of that very ball is back: the one of
// the ball before is never shown for it, however many frames go by.
TEST_F(LiveForecastGame, ShowsTheForecastOfTheBallOnTheBoardAndNeverAStaleOne) {
  ASSERT_NO_FATAL_FAILURE(Bowl());
  EXPECT_EQ(Shown(), std::nullopt);
  game_.WorkForecasts();
  EXPECT_EQ(Shown(), session::ForecastText(ForecastOf(State())));
  for (int ball = 0; ball < 3; ++ball) {
    ASSERT_NO_FATAL_FAILURE(Bowl());
    for (int frame = 0; frame < 30; ++frame) game_.RunFrame();
    EXPECT_EQ(Shown(), std::nullopt) << ball;
    game_.WorkForecasts();
    EXPECT_EQ(Shown(), session::ForecastText(ForecastOf(State()))) << ball;
  }
}

// The worm gains a point at the end of each over, the forecast of the state after it; its
// points wait while still to come, and a new match starts it again.
TEST_F(LiveForecastGame, TheWormHasTheFirstSidesChanceAfterEachOverAndStartsAgainEachMatch) {
  for (int ball = 0; ball < 6; ++ball) ASSERT_NO_FATAL_FAILURE(Bowl());
  EXPECT_EQ(Worm(), std::vector<std::optional<double>>(1));
  game_.WorkForecasts();
  const auto overs = session::StatesAfterEachOver(*session::RecordOf(game_.scene()));
  ASSERT_EQ(overs.size(), 1u);
  EXPECT_EQ(Worm(), std::vector<std::optional<double>>{ForecastOf(overs[0]).win[0]});

  Key('m');
  Key('y');
  ASSERT_EQ(game_.scene().sceneName(), "GameMode");
  EXPECT_TRUE(Worm().empty());
}

}  // namespace
