#include <gtest/gtest.h>

#include "cards/Batter.h"
#include "common/Player.h"

namespace {

using testing_support::Player;

// Two strikers at the start of a frame (as a controller could leave them, waking the cards at
// the crease): after the cards have run, the one that ran second, number two, keeps the strike.
TEST(Batter, OnlyOneStrikerIsLeftOnceBothCardsHaveRun) {
  Player player(1);
  player.StartMatch("bbl", 0, 1);
  player.platform().RunFrame();
  auto* one = player.Find<cricket::Batter>("batter1");
  auto* two = player.Find<cricket::Batter>("batter2");
  ASSERT_TRUE(one->onStrike);
  two->onStrike = true;
  cricket::WakeBattersAtCrease(player.platform());
  player.platform().RunFrame();
  EXPECT_FALSE(one->onStrike);
  EXPECT_TRUE(two->onStrike);
}

}  // namespace
