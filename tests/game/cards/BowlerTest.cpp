#include <gtest/gtest.h>

#include "cards/Bowler.h"
#include "common/Player.h"
#include "core/Tags.h"
#include "innings/Scoring.h"

namespace {

using testing_support::Player;

// The frame after the sixth ball, before the over change has credited the over, the bowler's
// figures read the whole over, never a sixth ball.
TEST(Bowler, AFinishedOverReadsAsAWholeOver) {
  Player player(3);
  player.StartMatch("bbl", 0, 1);
  player.platform().RunFrame();
  const platform::GameObject* current = player.platform().FindWithTag(cricket::tag::kCurrentBowler);
  ASSERT_NE(current, nullptr);
  const std::string id = current->name();
  auto* scoring = player.Find<cricket::Scoring>("scorer");
  for (int ball = 1; ball <= 6; ++ball) {
    ASSERT_EQ(scoring->ballsLeft, 7 - ball);
    ASSERT_TRUE(player.Press("bowl"));
    player.platform().RunFrame();
    const std::string figures = player.Text(id + ".figures");
    EXPECT_EQ(figures.find(".6)"), std::string::npos) << "ball " << ball << ": " << figures;
  }
  EXPECT_NE(player.Text(id + ".figures").find("(1.0)"), std::string::npos);
}

}  // namespace
