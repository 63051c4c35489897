#include <gtest/gtest.h>

#include "match/Tags.h"
#include "platform/Platform.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace {

using session::Session;

// The page redraws only when the revision moves: it must move for every change a player can
// see, and stay put while nothing changes.
TEST(SessionRevision, MovesWithWhatIsShownOnly) {
  Session game(3);
  game.RunFrames(60);  // the menu's banner has come up
  const auto settled = game.revision();
  game.RunFrames(5);
  EXPECT_EQ(game.revision(), settled);
  game.Press("t20");
  EXPECT_GT(game.revision(), settled);
}

// A new bowler is only a change of tags, which the widgets' own counter does not see.
TEST(SessionRevision, MovesWhenAnotherBowlerTakesTheBall) {
  Session game(3);
  game.Press("t20");
  game.Press("bbl");
  game.Press("continue");
  game.RunFrames(2);
  platform::Platform& p = game.platform();
  platform::GameObject* current = p.FindWithTag(cricket::tag::kCurrentBowler);
  ASSERT_NE(current, nullptr);
  platform::GameObject* other = p.FindByName(current->name() == "bowler1" ? "bowler2" : "bowler1");
  const auto before = game.revision();
  current->SetTag(cricket::tag::kBowler);
  other->SetTag(cricket::tag::kCurrentBowler);
  EXPECT_GT(game.revision(), before);
}

// Every front end simulates to the end of the innings the same way: over the frames that
// follow, until the innings ends or the player presses a button.
TEST(SessionSimulateToEnd, PlaysOnOverTheFramesUntilTheInningsEnds) {
  Session game(5);
  EXPECT_THROW(game.SimulateToEnd(), session::Refusal);
  game.Press("t20");
  game.Press("bbl");
  game.Press("continue");
  game.RunFrames(2);
  game.SimulateToEnd();
  game.RunFrames(3000);
  EXPECT_TRUE(game.platform().FindByName("next")->activeInHierarchy());
  EXPECT_FALSE(game.autoPlay().running());
}

TEST(SessionSimulateToEnd, StopsAtThePlayersPress) {
  Session game(5);
  game.Press("odi");
  game.Press("continue");
  game.RunFrames(2);
  game.SimulateToEnd();
  game.RunFrames(20);
  ASSERT_TRUE(game.autoPlay().running());
  game.Press("bowl");
  EXPECT_FALSE(game.autoPlay().running());
  game.RunFrames(200);
  EXPECT_FALSE(game.platform().FindByName("next")->activeInHierarchy());
}

TEST(SessionRefusals, LeaveTheGameAsItWas) {
  Session game(3);
  const std::string before = game.Dump().dump();
  EXPECT_THROW(game.Press("bowl"), session::Refusal);
  EXPECT_THROW(game.Select("choices", 0), session::Refusal);
  EXPECT_THROW(game.RunFrames(0), session::Refusal);
  EXPECT_EQ(game.Dump().dump(), before);
}

TEST(Seeds, AreWholeDecimalNumbersOf64Bits) {
  EXPECT_EQ(session::ParseSeed("0"), 0u);
  EXPECT_EQ(session::ParseSeed("18446744073709551615"), 18446744073709551615u);
  for (const char* bad : {"", "-4", "18446744073709551616", "1e3", " 7", "7 ", "+7", "0x10"}) {
    EXPECT_EQ(session::ParseSeed(bad), std::nullopt) << bad;
  }
}

}  // namespace
