/*
 * Plays through a simulated match start, one ball, a return to the menu and a second match,
 * looking the scorebook up from the platform at each stage to check when it exists and what it
 * holds.
 */
#include <gtest/gtest.h>

#include "common/Player.h"
#include "result/Scorebook.h"

namespace {

using testing_support::Player;

// The scorebook comes with the match: opened with the first scoreboard, names from the cards,
// kept across the innings and gone with the return to the menu.
TEST(Scorebook, LivesAsLongAsTheMatch) {
  Player player(7);
  EXPECT_EQ(cricket::FindScorebook(player.platform()), nullptr);
  player.StartMatch("ipl", 2, 5);
  const cricket::Scorebook* book = cricket::FindScorebook(player.platform());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->competition(), cricket::Competition::IPL);
  EXPECT_EQ(book->teamName(0), "Punjab");
  EXPECT_EQ(book->teamName(1), "Royals");
  ASSERT_EQ(book->innings().size(), 1u);
  EXPECT_EQ(book->innings()[0].batters[0], player.Text("batter1.name"));
  EXPECT_EQ(book->innings()[0].bowlers[5], player.Text("bowler6.name"));

  player.platform().RunFrame();
  ASSERT_TRUE(player.Press("bowl"));
  player.platform().RunFrame();
  ASSERT_EQ(book->deliveries().size(), 1u);
  const cricket::Delivery& first = book->deliveries()[0];
  EXPECT_EQ(first.innings, 1);
  // Overs count from 0 while innings and balls count from 1, so a match's opening ball is innings
  // 1, over 0, ball 1.
  EXPECT_EQ(first.over, 0);
  EXPECT_EQ(first.ball, 1);
  EXPECT_EQ(first.striker, 0);
  EXPECT_EQ(first.nonStriker, 1);

  ASSERT_TRUE(player.Press("back"));
  // No frame runs between the press and this lookup: the book must be gone at once, and the old
  // pointer is not used again until it is looked up afresh.
  EXPECT_EQ(cricket::FindScorebook(player.platform()), nullptr);
  player.StartMatch("test", 0, 1);
  book = cricket::FindScorebook(player.platform());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->competition(), cricket::Competition::Test);
  EXPECT_TRUE(book->deliveries().empty());
  EXPECT_EQ(book->innings().size(), 1u);
}

}  // namespace
