// Captain mode through the session: the computer's captains, their bowlers, what the player
// is offered, and the record of the choices made.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/PlayedMatch.h"
#include "result/Scorebook.h"
#include "session/Cricsheet.h"
#include "session/Journal.h"
#include "session/MatchPlayer.h"
#include "session/SavedValue.h"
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
  EXPECT_EQ(view.mayBowl, (std::array<bool, 6>{}));
  EXPECT_EQ(view.mayBowlNextOver, (std::array<bool, 6>{true, true, true, false, true, true}))
      << "the next over is anyone's but the bowler of this one";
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
  // The over played out: its change waits for the bowler the player picked while it was bowled.
  for (int press = 0; press < 20 && !game.Captains().View().bowlerDue; ++press) {
    game.RunFrames(2);
    game.Press("bowl");
  }
  view = game.Captains().View();
  ASSERT_TRUE(view.bowlerDue) << "the press of the over's last ball brings its change";
  EXPECT_EQ(view.mayBowl, view.mayBowlNextOver);
  EXPECT_FALSE(view.mayBowl[3]) << "no one bowls two overs running";
  EXPECT_THROW(game.Captains().ChooseIntent(session::Intent::Attack), session::Refusal);
  EXPECT_THROW(game.Captains().SetMode(session::Captained::None, session::CaptainLevel::Dice),
               session::Refusal)
      << "not once the match is on";
}

namespace held {

using session::Captained;
using session::CaptainLevel;

// The bowler card with the ball in the scene, 0 for none.
int Bowling(const session::Session& game) {
  for (int card = 1; card <= 6; ++card) {
    const auto* row = game.scene().FindByName("bowler" + std::to_string(card));
    if (row != nullptr && row->tag() == "CurrentBowler") return card;
  }
  return 0;
}

// A BBL match with the player captaining `player`, at its first ball.
void Open(session::Session& game, Captained player) {
  game.Captains().SetMode(player, CaptainLevel::Dice);
  session::PickTeams(game, {Competition::BBL, 0, 1, game.seed()});
  game.RunFrames(1);
}

// Bowls one over by hand, ball by ball.
void BowlOver(session::Session& game) {
  for (int ball = 0; ball < 6; ++ball) {
    game.Press("bowl");
    game.RunFrames(1);
  }
}

// A simulate run: six balls, one a frame.
void SimulateOver(session::Session& game) {
  game.Press("simulate");
  game.RunFrames(8);
}

}  // namespace held

// The bowler the player holds while an over is bowled takes the next one at its change,
// whether the over ends by hand or in a simulate run (whose last ball and change fall in one
// frame); the journal keeps each hold, and plays it again exactly.
TEST(HeldBowler, TakesTheNextOverByHandOrInASimulateRunAndReplaysFromTheJournal) {
  session::Session game(41);
  held::Open(game, session::Captained::Second);
  session::Journal journal;
  game.Keep(&journal);
  int previous = held::Bowling(game);
  for (int over = 0; over < 4; ++over) {
    const int pick = previous % 6 + 1;
    game.Captains().HoldBowler(pick);
    EXPECT_EQ(game.Captains().View().nextBowler, pick);
    over % 2 == 0 ? held::SimulateOver(game) : held::BowlOver(game);
    EXPECT_EQ(held::Bowling(game), pick) << "over " << over + 1;
    EXPECT_EQ(game.Captains().View().nextBowler, 0) << "a hold is for one over";
    previous = pick;
  }
  game.Captains().HoldBowler(previous % 6 + 1);
  game.Captains().HoldBowler(0);  // the dice choose after all
  held::SimulateOver(game);

  const nlohmann::json saved = journal.ToJson();
  EXPECT_NE(saved.dump().find(R"(["h",0])"), std::string::npos) << saved.dump();
  session::Session again(41);
  held::Open(again, session::Captained::Second);
  session::Journal::FromJson(nlohmann::json::parse(saved.dump())).ReplayOn(again);
  EXPECT_EQ(game.Dump(), again.Dump());
  EXPECT_EQ(game.Captains().ChoicesMade(), again.Captains().ChoicesMade());
  // A saved hold is a card or the dice, and nothing else.
  for (const char* bad : {R"([["h", 7]])", R"([["h", -1]])", R"([["h"]])", R"([["h", 1, 2]])"}) {
    EXPECT_THROW(session::Journal::FromJson(nlohmann::json::parse(bad)), session::SaveRefusal)
        << bad;
  }
}

// A bowler the player may not hold is refused in one line, saying why, and the hold standing
// is kept.
TEST(HeldBowler, IsRefusedInOneLineWhenHeMayNotBowlTheNextOver) {
  session::Session batting(41);
  held::Open(batting, session::Captained::First);
  EXPECT_THROW(batting.Captains().HoldBowler(2), session::Refusal);

  session::Session game(41);
  held::Open(game, session::Captained::Second);
  const int first = held::Bowling(game);
  const int second = first % 6 + 1;
  const auto said = [&](int card) {
    try {
      game.Captains().HoldBowler(card);
    } catch (const session::Refusal& refusal) {
      return std::string(refusal.what());
    }
    return std::string();
  };
  EXPECT_EQ(said(7), "bowler 7 is not a bowler card (1 to 6, or 0)");
  EXPECT_EQ(said(first), "bowler " + std::to_string(first) +
                             " may not bowl the next over: he is bowling this one");
  // The two bowl in turn until the first has bowled his four overs.
  for (int over = 1; over < 8; ++over) {
    ASSERT_EQ(said(over % 2 == 1 ? second : first), "") << over;
    held::SimulateOver(game);
  }
  ASSERT_EQ(held::Bowling(game), second);
  EXPECT_EQ(said(first), "bowler " + std::to_string(first) +
                             " may not bowl the next over: he has bowled his 4 overs");
  EXPECT_EQ(said(-1), "bowler -1 is not a bowler card (1 to 6, or 0)");
  EXPECT_EQ(game.Captains().View().nextBowler, 0);
}

}  // namespace

namespace {

// A hold for an over that never comes, the innings all out before it, is let go: the next
// innings' first over is the dice's, whichever side the player fields for.
TEST(HeldBowler, ForAnInningsAllOutBeforeItsOverChangesIsLetGo) {
  session::Session game(2);
  held::Open(game, session::Captained::Both);
  game.Captains().ChooseIntent(session::Intent::Attack);
  int hold = 0;
  while (game.Captains().View().inPlay) {
    const session::CaptainView view = game.Captains().View();
    if (game.State()->scores[0].wickets == 9 && view.nextBowler == 0) {
      for (int card = 6; card >= 1 && hold == 0; --card) {
        if (view.mayBowlNextOver[static_cast<std::size_t>(card - 1)]) hold = card;
      }
      game.Captains().HoldBowler(hold);
    }
    if (game.Bowl() != nullptr) game.Press("bowl");
    game.RunFrames(1);
  }
  ASSERT_EQ(game.State()->scores[0].wickets, 10);
  ASSERT_NE(game.State()->scores[0].balls % 6, 0) << "all out in the middle of an over";
  ASSERT_EQ(game.Captains().View().nextBowler, hold);
  game.RunFrames(5);
  game.Press("next");
  while (game.CloseOverlay() == nullptr) game.RunFrames(1);
  game.Press(*game.CloseOverlay());
  game.RunFrames(1);
  const session::ChoiceMade& opening = game.Captains().ChoicesMade().back();
  EXPECT_EQ(opening.innings, 2);
  EXPECT_EQ(opening.over, 0);
  EXPECT_EQ(opening.bowler, 0);
}

}  // namespace
