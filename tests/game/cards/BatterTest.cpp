#include <gtest/gtest.h>

#include "cards/Batter.h"
#include "cards/Bowler.h"
#include "common/Player.h"

namespace {

using testing_support::Player;

// Whoever writes a card's count must wake the card, so the counts cannot be written but
// through the calls that do: the fields are out of reach, and the readers give copies.
template <class Card>
concept BatterCountWritable = requires {
  &Card::runs_;
}
|| requires { &Card::ballsFaced_; }
|| requires { &Card::onStrike_; }
|| requires { &Card::isOut_; }
|| requires { &Card::batPos_; }
|| requires(Card& c) { c.runs() = 0; }
|| requires(Card& c) { c.onStrike() = true; };
template <class Card>
concept BowlerCountWritable = requires {
  &Card::wickets_;
}
|| requires { &Card::runsAgainst_; }
|| requires { &Card::oversBowled_; }
|| requires { &Card::ballsLeft_; }
|| requires { &Card::bowlPos_; }
|| requires(Card& c) { c.wickets() = 0; };
// What a scene wires up stays open, which shows that the checks can pass.
template <class Card>
concept LabelsWirable = requires {
  &Card::figuresText;
};

static_assert(!BatterCountWritable<cricket::Batter>);
static_assert(!BowlerCountWritable<cricket::Bowler>);
static_assert(LabelsWirable<cricket::Batter> && LabelsWirable<cricket::Bowler>);

// Two strikers at the start of a frame, both cards awake: after the cards have run, the one
// that ran second, number two, keeps the strike.
TEST(Batter, OnlyOneStrikerIsLeftOnceBothCardsHaveRun) {
  Player player(1);
  player.StartMatch("bbl", 0, 1);
  player.platform().RunFrame();
  auto* one = player.Find<cricket::Batter>("batter1");
  auto* two = player.Find<cricket::Batter>("batter2");
  ASSERT_TRUE(one->onStrike());
  ASSERT_FALSE(two->onStrike());
  two->SwapStrike();
  one->Wake();
  player.platform().RunFrame();
  EXPECT_FALSE(one->onStrike());
  EXPECT_TRUE(two->onStrike());
}

}  // namespace
