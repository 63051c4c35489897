#include <gtest/gtest.h>

#include "common/Player.h"
#include "core/InningsCounts.h"
#include "core/Tags.h"
#include "match/InningsAutoPlay.h"

namespace {

using cricket::InningsAutoPlay;
using testing_support::Player;

constexpr int kFrameLimit = 20000;

// Runs frames, as a front end does, until the auto play stops; returns the frames run.
int PlayOut(Player& player, InningsAutoPlay& autoPlay) {
  int frames = 0;
  while (autoPlay.running() && frames < kFrameLimit) {
    player.platform().RunFrame();
    autoPlay.AfterFrame();
    ++frames;
  }
  return frames;
}

// The same innings played by a player pressing Simulate whenever the last run has ended.
void PlayByHand(Player& player) {
  for (int frame = 0; frame < kFrameLimit && player.Visible("simulate"); ++frame) {
    player.platform().RunFrame();
    const cricket::InningsCounts* controller = cricket::InningsInCharge(player.platform());
    if (controller == nullptr || !controller->isSimulating) player.Press("simulate");
  }
}

struct InningsCase {
  std::string competition;
  std::uint64_t seed;
};

class AutoPlayInnings : public testing::TestWithParam<InningsCase> {};

// One start plays the whole innings, ball for ball as pressing Simulate by hand would.
TEST_P(AutoPlayInnings, PlaysToTheEndOfTheInningsAsSimulatePressedByHand) {
  const InningsCase& c = GetParam();
  Player automatic(c.seed), manual(c.seed);
  for (Player* player : {&automatic, &manual}) {
    player->StartMatch(c.competition, 2, 5);
    player->platform().RunFrame();
  }
  InningsAutoPlay autoPlay(automatic.platform());
  ASSERT_TRUE(autoPlay.Start());
  EXPECT_LT(PlayOut(automatic, autoPlay), kFrameLimit);
  EXPECT_FALSE(autoPlay.running());
  EXPECT_TRUE(automatic.Visible("next"));
  EXPECT_FALSE(automatic.Visible("simulate"));
  PlayByHand(manual);
  EXPECT_EQ(automatic.Text("scoreline"), manual.Text("scoreline"));
  EXPECT_EQ(automatic.Text("timeline1"), manual.Text("timeline1"));
  // Nothing is left to simulate: a second start does nothing.
  EXPECT_FALSE(autoPlay.Start());
}

INSTANTIATE_TEST_SUITE_P(Competitions, AutoPlayInnings,
                         testing::Values(InningsCase{"bbl", 11}, InningsCase{"odi", 12},
                                         InningsCase{"test", 13}),
                         [](const auto& param) { return param.param.competition; });

// In the chase the runs stop at the result, with the result on the scoreboard.
TEST(InningsAutoPlay, StopsAtTheResult) {
  Player player(2024);
  player.StartMatch("bbl", 5, 6);
  InningsAutoPlay autoPlay(player.platform());
  ASSERT_TRUE(autoPlay.Start());
  PlayOut(player, autoPlay);
  ASSERT_TRUE(player.Press("next"));
  player.platform().RunFrame();
  ASSERT_TRUE(autoPlay.Start());
  EXPECT_LT(PlayOut(player, autoPlay), kFrameLimit);
  EXPECT_FALSE(player.Text("result").empty());
  EXPECT_TRUE(player.Visible("result"));
  EXPECT_FALSE(player.Visible("simulate"));
}

// Stopped, the run in progress ends as any run does and no other starts.
TEST(InningsAutoPlay, StopLetsTheRunInProgressEndAndStartsNoOther) {
  Player player(7);
  player.StartMatch("bbl", 0, 1);
  player.platform().RunFrame();
  InningsAutoPlay autoPlay(player.platform());
  ASSERT_TRUE(autoPlay.Start());
  for (int i = 0; i < 3; ++i) {
    player.platform().RunFrame();
    autoPlay.AfterFrame();
  }
  autoPlay.Stop();
  const auto settle = [&] {
    for (int i = 0; i < 100; ++i) {
      player.platform().RunFrame();
      autoPlay.AfterFrame();
    }
    return player.Text("scoreline");
  };
  const std::string afterRun = settle();
  EXPECT_EQ(settle(), afterRun);
  EXPECT_NE(afterRun, "0/0 (0.0)");
  EXPECT_TRUE(player.Visible("simulate"));
}

TEST(InningsAutoPlay, StopsOnASceneChangeAndNeverStartsOffTheScoreboard) {
  Player player(9);
  InningsAutoPlay autoPlay(player.platform());
  EXPECT_FALSE(autoPlay.Start());  // the mode menu
  player.StartMatch("ipl", 3, 4);
  ASSERT_TRUE(autoPlay.Start());
  player.platform().RunFrame();
  ASSERT_TRUE(player.Press("back"));
  player.platform().RunFrame();
  autoPlay.AfterFrame();
  EXPECT_FALSE(autoPlay.running());
  EXPECT_EQ(player.platform().sceneName(), "GameMode");
}

}  // namespace
