// The Shrewd captain: it takes the advice's best option whenever it is asked, and it wins more
// than the dice. (Its match replays from its seed: ComputerCaptains in CaptainTest.cpp.)
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/PlayedMatch.h"
#include "platform/Proportion.h"
#include "result/Scorebook.h"
#include "session/Advice.h"
#include "session/Cricsheet.h"
#include "session/MatchPlayer.h"
#include "session/PlayOn.h"
#include "session/Session.h"

namespace {

using session::Competition;
using session::MatchState;
using session::PolicyName;
using session::QuickMatch;

using testing_support::PlayedMatch;
using testing_support::PlayMatch;

// The BBL match of `played` after `balls` balls of innings `innings`.
MatchState StateAt(const PlayedMatch& played, int innings, int balls) {
  MatchState state;
  state.competition = Competition::BBL;
  state.teams = {"One", "Two"};
  int bowled = 0;
  for (const cricket::Delivery& ball : played.balls) {
    if (ball.innings != state.innings) {
      if (ball.innings > innings) break;
      EXPECT_TRUE(session::BeginNextInnings(state));
      bowled = 0;
    }
    if (state.innings == innings && bowled == balls) break;
    session::AddBall(state, {ball.runs, ball.wicket});
    ++bowled;
  }
  if (state.innings < innings) {
    EXPECT_TRUE(session::BeginNextInnings(state));
  }
  return state;
}

// Every choice Shrewd made against the dice (at each over, and each change after a wicket)
// is the option the advice gave its side the best chance with, from the state it was made in.
TEST(Shrewd, TakesTheAdvicesBestOptionWheneverItChooses) {
  session::MatchPlayer player;
  for (const int side : {0, 1}) {
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
      QuickMatch match{Competition::BBL, 2, 5, seed};
      match.captains[static_cast<std::size_t>(side)] = PolicyName::Shrewd;
      const PlayedMatch played = PlayMatch(player, match);
      ASSERT_FALSE(played.choices.empty());
      bool changed = false;  // some choice is not Normal
      for (const session::ChoiceMade& choice : played.choices) {
        const MatchState state = StateAt(played, choice.innings, choice.over * 6 + choice.ball);
        const bool batting = (choice.innings == 1) == (side == 0);
        const session::Advice advice =
            session::AdviceFrom(state, side, batting ? session::Intent::Normal : choice.intent,
                                batting ? choice.plan : session::Plan::Normal);
        const std::size_t taken = batting ? static_cast<std::size_t>(choice.intent)
                                          : static_cast<std::size_t>(choice.plan);
        EXPECT_EQ(taken, session::BestOption(advice))
            << "seed " << seed << ", innings " << choice.innings << ", " << choice.over << "."
            << choice.ball;
        const std::size_t dice = batting ? static_cast<std::size_t>(choice.plan)
                                         : static_cast<std::size_t>(choice.intent);
        EXPECT_EQ(dice, 1u) << "the dice's side never changes its choice from Normal";
        EXPECT_EQ(choice.bowler, 0) << "Shrewd leaves the bowlers to the dice";
        changed = changed || taken != 1;
      }
      EXPECT_TRUE(changed) << "seed " << seed;
    }
  }
}

// Over enough matches against the dice, batting first or second, the 95 % (Wilson) interval
// of Shrewd's wins lies above an even contest, in a T20 league and in the ODI.
TEST(Shrewd, BeatsTheDice) {
  session::MatchPlayer player;
  constexpr int kMatches = 600;
  for (const Competition competition : {Competition::BBL, Competition::ODI}) {
    for (const int side : {0, 1}) {
      int wins = 0;
      for (int m = 0; m < kMatches; ++m) {
        QuickMatch match{competition, 3, 4, static_cast<std::uint64_t>(5000 + m)};
        match.captains[static_cast<std::size_t>(side)] = PolicyName::Shrewd;
        const session::Verdict won =
            side == 0 ? session::Verdict::FirstSide : session::Verdict::SecondSide;
        wins += PlayMatch(player, match).verdict == won ? 1 : 0;
      }
      const platform::Proportion share =
          platform::Wilson(static_cast<std::uint64_t>(wins), static_cast<std::uint64_t>(kMatches));
      EXPECT_GT(share.low, 0.5) << session::InfoOf(competition).name << ": Shrewd batting "
                                << (side == 0 ? "first" : "second") << " won " << wins << " of "
                                << kMatches;
    }
  }
}

}  // namespace
