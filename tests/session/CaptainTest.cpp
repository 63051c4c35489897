// Captain mode through the session: the computer's captains, their bowlers, what the player
// is offered, and the record of the choices made.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/PlayedMatch.h"
#include "result/Scorebook.h"
#include "session/Cricsheet.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace {

using session::Competition;
using session::PolicyName;
using session::QuickMatch;

using testing_support::PlayedMatch;
using testing_support::PlayMatch;

// A match with a computer captain replays exactly from its seed, on a kept game or a new one,
// and its captain's choices change it.
TEST(ComputerCaptains, ReplayFromTheMatchSeedAndChangeTheMatch) {
  for (const std::array<PolicyName, 2> captains :
       {std::array{PolicyName::Steady, PolicyName::Attack},
        std::array{PolicyName::Shrewd, PolicyName::Steady}}) {
    SCOPED_TRACE(std::string(session::NameOf(captains[0])));
    session::MatchPlayer kept;
    const QuickMatch captained{Competition::BBL, 0, 1, 41, captains};
    const PlayedMatch first = PlayMatch(kept, captained);
    PlayMatch(kept, {Competition::ODI, 2, 3, 42, {PolicyName::Defend, captains[0]}});
    EXPECT_EQ(PlayMatch(kept, captained).cricsheet, first.cricsheet);
    session::MatchPlayer fresh;
    const PlayedMatch again = PlayMatch(fresh, captained);
    EXPECT_EQ(again.cricsheet, first.cricsheet);
    EXPECT_EQ(again.choices, first.choices);
    EXPECT_NE(PlayMatch(fresh, {Competition::BBL, 0, 1, 41}).cricsheet, first.cricsheet);
    EXPECT_FALSE(first.choices.empty());
    EXPECT_TRUE(PlayMatch(fresh, {Competition::BBL, 0, 1, 41}).choices.empty())
        << "dice choose nothing";
  }
}

// Steady gives every over of a T20 or ODI to someone under the quota who did not bowl the
// last one, and the over goes to the bowler it picked.
TEST(ComputerCaptains, SteadyNeverBowlsAnyoneTwoOversRunningOrPastHisQuota) {
  session::MatchPlayer player;
  const struct {
    Competition competition;
    int quota;
    int matches;
  } formats[] = {{Competition::BBL, 4, 30}, {Competition::ODI, 10, 10}};
  for (const auto& format : formats) {
    for (int m = 0; m < format.matches; ++m) {
      const PlayedMatch played = PlayMatch(player, {format.competition,
                                                    1,
                                                    2,
                                                    static_cast<std::uint64_t>(m),
                                                    {PolicyName::Steady, PolicyName::Steady}});
      // The bowler of each over, by innings.
      std::map<std::pair<int, int>, int> bowlerOf;
      for (const cricket::Delivery& ball : played.balls) {
        bowlerOf[{ball.innings, ball.over}] = ball.bowler + 1;
      }
      std::map<std::pair<int, int>, int> overs;  // by innings and bowler
      for (const auto& [at, bowler] : bowlerOf) {
        const int bowled = ++overs[std::make_pair(at.first, bowler)];
        EXPECT_LE(bowled, format.quota);
        if (const auto before = bowlerOf.find({at.first, at.second - 1});
            before != bowlerOf.end()) {
          EXPECT_NE(before->second, bowler) << "innings " << at.first << ", over " << at.second;
        }
      }
      for (const session::ChoiceMade& choice : played.choices) {
        if (choice.ball != 0) continue;
        const auto over = bowlerOf.find({choice.innings, choice.over});
        if (over == bowlerOf.end()) continue;  // the match was decided before it
        EXPECT_EQ(choice.bowler, over->second)
            << "innings " << choice.innings << " over " << choice.over << " match " << m;
      }
    }
  }
}

// Steady, a stated rule of thumb, wins more than the dice over enough matches that the 95 %
// interval of its share is above an even contest, batting first or second.
TEST(ComputerCaptains, SteadyBeatsTheDice) {
  session::MatchPlayer player;
  constexpr int kMatches = 600;
  for (const int steadySide : {0, 1}) {
    int wins = 0;
    for (int m = 0; m < kMatches; ++m) {
      QuickMatch match{Competition::ODI, 3, 4, static_cast<std::uint64_t>(1000 + m)};
      match.captains[static_cast<std::size_t>(steadySide)] = PolicyName::Steady;
      const session::PlayedMatch played = player.Play(match, [](const session::InningsEnd&) {});
      wins += played.result == (steadySide == 0 ? "Team One Wins" : "Team Two Wins") ? 1 : 0;
    }
    // Wilson's lower bound of the 95 % interval.
    const double n = kMatches, p = wins / n, z = 1.96;
    const double low =
        (p + z * z / (2 * n) - z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n))) /
        (1 + z * z / n);
    EXPECT_GT(low, 0.5) << "Steady batting " << (steadySide == 0 ? "first" : "second") << " won "
                        << wins << " of " << kMatches;
  }
}

// The view says whose choice is due: the batting side's intent and the fielding side's plan
// and bowler, the player's only where he captains that side, and nothing outside an innings.
TEST(CaptainView, SaysWhoseChoiceIsDue) {
  session::Session game(5);
  EXPECT_FALSE(game.Captains().View().on);
  game.Captains().SetMode(session::Captained::Second, session::CaptainLevel::Dice);
  session::CaptainView view = game.Captains().View();
  EXPECT_TRUE(view.on);
  EXPECT_FALSE(view.inPlay) << "at the menu";
  session::PickTeams(game, {Competition::BBL, 0, 1, 5});
  view = game.Captains().View();
  EXPECT_TRUE(view.inPlay);
  EXPECT_EQ(view.batting, 0);
  EXPECT_FALSE(view.intentIsPlayers);
  EXPECT_TRUE(view.planIsPlayers);
  EXPECT_TRUE(view.bowlerDue) << "the first over waits for its bowler";
  EXPECT_EQ(view.mayBowl, (std::array<bool, 6>{true, true, true, true, true, true}));
  game.Captains().ChooseBowler(4);
  EXPECT_EQ(game.Captains().View().nextBowler, 4);
  game.RunFrames(1);
  view = game.Captains().View();
  EXPECT_FALSE(view.bowlerDue) << "the over is under way";
  game.Captains().ChoosePlan(session::Plan::Contain);
  game.Press("bowl");
  game.RunFrames(1);
  game.Captains().ChoosePlan(session::Plan::Attack);
  const std::vector<session::ChoiceMade> expected = {
      {1, 0, 0, session::Intent::Normal, session::Plan::Normal, 4},
      {1, 0, 0, session::Intent::Normal, session::Plan::Contain, 0},
      {1, 0, 1, session::Intent::Normal, session::Plan::Attack, 0},
  };
  EXPECT_EQ(game.Captains().ChoicesMade(), expected);
  EXPECT_EQ(game.Captains().View().plan, session::Plan::Attack);
  EXPECT_THROW(game.Captains().ChooseIntent(session::Intent::Attack), session::Refusal);
  EXPECT_THROW(game.Captains().SetMode(session::Captained::None, session::CaptainLevel::Dice),
               session::Refusal)
      << "not once the match is on";
}

}  // namespace
