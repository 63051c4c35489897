/*
 * Plays seeded matches in each of four competitions and compares three accounts of the same play:
 * the innings controller's totals, the batters' and bowlers' cards, and the scorebook with the
 * figures derived from it. Each frame presses a button, runs the platform once and then checks the
 * cards against the controller. The derived figures are compared only when the book has changed
 * and an over or a wicket has just completed. The fixture holds pointers to the cards of the
 * current scene, so they must be looked up again after a scene change and before the next check.
 * Once the result shows, its message and margin are worked out again from the totals.
 */
#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "cards/Batter.h"
#include "cards/Bowler.h"
#include "common/Player.h"
#include "core/Tags.h"
#include "innings/ODIScoring.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "result/Winning.h"

#ifndef DICECRICKET_PROPERTY_MATCHES
// Can be set by the build. The count is per competition, so 2000 means 8000 matches over the four.
#define DICECRICKET_PROPERTY_MATCHES 2000
#endif

namespace {

using testing_support::Player;

// The name picks the controller and the result wording, and also becomes the suffix of the test's
// name, so it must stay alphanumeric.
struct Competition {
  const char* name;
  int quota;     // overs a bowler may bowl; 0 for no quota
  int maxOvers;  // 0 for no limit
};

// Plays whole matches through the simulate and next innings buttons and checks, after every
// frame, what must always hold on a scoreboard.
class WholeMatches : public ::testing::TestWithParam<Competition> {
 protected:
  const cricket::InningsController& Controller(Player& player) {
    // Held as a std::string so that == compares the characters and not two pointers.
    const std::string name = GetParam().name;
    if (name == "odi") return *player.Find<cricket::ODIScoring>("scorer");
    if (name == "test") return *player.Find<cricket::TestScoring>("scorer");
    return *player.Find<cricket::Scoring>("scorer");
  }

  // Looks the cards of a new scene up once.
  void FindCards(Player& player) {
    for (int pos = 1; pos <= 11; ++pos) {
      batters_[pos - 1] = player.platform().FindByName("batter" + std::to_string(pos));
    }
    for (int pos = 1; pos <= 6; ++pos) {
      bowlers_[pos - 1] = player.platform().FindByName("bowler" + std::to_string(pos));
    }
    // A new scene starts its over count afresh, so its first frame has no earlier over to compare
    // with.
    lastOvers_ = -1;
  }

  // Checks what must hold after any frame of an innings.
  void CheckFrame(Player& player, std::uint64_t seed) {
    const Competition& c = GetParam();
    const cricket::InningsController& innings = Controller(player);
    int batterRuns = 0, dismissed = 0, strikers = 0, highestIn = 0;
    std::set<int> notWaiting;
    for (int pos = 1; pos <= 11; ++pos) {
      const auto* card = batters_[pos - 1]->GetComponent<cricket::Batter>();
      const std::string& tag = batters_[pos - 1]->tag();
      batterRuns += card->runs();
      // Either sign of a dismissal counts, but a card showing both still adds one.
      if (tag == cricket::tag::kOutBatter || card->isOut()) ++dismissed;
      if (tag == cricket::tag::kCurrentBatter && card->onStrike() && !card->isOut()) ++strikers;
      if (tag != cricket::tag::kBatter) {
        notWaiting.insert(pos);
        highestIn = pos;
      }
    }
    int bowlerRuns = 0, currentBowlers = 0;
    for (int pos = 1; pos <= 6; ++pos) {
      const auto* card = bowlers_[pos - 1]->GetComponent<cricket::Bowler>();
      bowlerRuns += card->runsAgainst();
      if (bowlers_[pos - 1]->tag() == cricket::tag::kCurrentBowler) {
        ++currentBowlers;
        currentBowler_ = pos;
      }
      // A quota of 0 would fail every bowler after his first over, so the check is skipped for it.
      if (c.quota > 0) {
        ASSERT_LE(card->oversBowled(), c.quota) << "seed " << seed;
      }
    }
    // Batters and bowlers must each add up to the total, so a run credited on one side alone fails
    // here.
    ASSERT_EQ(innings.totalRuns, batterRuns) << "seed " << seed;
    ASSERT_EQ(innings.totalRuns, bowlerRuns) << "seed " << seed;
    ASSERT_EQ(innings.wickets, dismissed) << "seed " << seed;
    ASSERT_LE(strikers, 1) << "seed " << seed;
    // While a bowler is still to be chosen, or the over has no balls left, there need not be
    // exactly one current bowler.
    if (!innings.startBowler && innings.ballsLeft > 0) {
      ASSERT_EQ(currentBowlers, 1) << "seed " << seed;
    }
    if (c.maxOvers > 0) {
      ASSERT_LE(innings.oversBowled, c.maxOvers) << "seed " << seed;
    }
    // Batters come in in order: every position up to the highest that has come in has batted.
    ASSERT_EQ(static_cast<int>(notWaiting.size()), highestIn) << "seed " << seed;
    // A Test bowler never bowls two overs running.
    if (std::string(c.name) == "test") {
      if (innings.oversBowled != lastOvers_ && lastOvers_ >= 0) {
        ASSERT_NE(currentBowler_, lastOverBowler_) << "seed " << seed;
      }
      // Updated only after the comparison above, and only when the over count moves; otherwise the
      // bowler would be compared with himself.
      if (innings.oversBowled != lastOvers_) lastOverBowler_ = currentBowler_;
    }
    lastOvers_ = innings.oversBowled;
    CheckRecord(player, seed, batterRuns);
  }

  // Checks that the scorebook agrees with the cards at the end of every over and after every
  // wicket (a difference, once made, stays until then).
  void CheckRecord(Player& player, std::uint64_t seed, int batterRuns) {
    const cricket::Scorebook* book = cricket::FindScorebook(player.platform());
    ASSERT_NE(book, nullptr) << "seed " << seed;
    if (book->revision() == lastRevision_) return;
    lastRevision_ = book->revision();
    const cricket::InningsController& innings = Controller(player);
    const int number = book->innings().back().number;
    const auto balls = book->DeliveriesOf(number);
    // Every ball counts, so a ball's over and its number in the over follow from its place in
    // the innings (the over in progress is read off the newest ball's number alone).
    if (!balls.empty()) {
      // Overs count from 0 and balls from 1: the eighth ball is over 1, ball 2, and 1 * 6 + 2 = 8.
      ASSERT_EQ(balls.back().over * 6 + balls.back().ball, static_cast<int>(balls.size()))
          << "seed " << seed;
    }
    // With no balls the remainder is 0, so back() is not reached on an empty list and the opening
    // zeros are compared too.
    if (balls.size() % 6 != 0 && !balls.back().wicket) return;
    const cricket::figures::InningsFigures f = cricket::figures::FiguresOf(*book, number);
    ASSERT_EQ(f.runs, batterRuns) << "seed " << seed;
    ASSERT_EQ(f.wickets, innings.wickets) << "seed " << seed;
    // Between overs ballsLeft says nothing about balls bowled. Otherwise, 3 overs done and 2 balls
    // left give 18 + 4 = 22.
    const int ballsInOver = innings.startBowler ? 0 : 6 - innings.ballsLeft;
    ASSERT_EQ(f.balls, innings.oversBowled * 6 + ballsInOver) << "seed " << seed;
    for (int pos = 1; pos <= 11; ++pos) {
      const auto* card = batters_[pos - 1]->GetComponent<cricket::Batter>();
      const cricket::figures::BattingLine& line = f.batting[static_cast<std::size_t>(pos - 1)];
      ASSERT_EQ(line.name, card->name()) << "seed " << seed;
      ASSERT_EQ(line.runs, card->runs()) << "seed " << seed << " batter " << pos;
      ASSERT_EQ(line.balls, card->ballsFaced()) << "seed " << seed << " batter " << pos;
      // A dismissed batter's card names the bowler who bowled him, as the record does.
      if (batters_[pos - 1]->tag() == cricket::tag::kOutBatter) {
        ASSERT_EQ("b " + card->outText->text(), line.howOut)
            << "seed " << seed << " batter " << pos;
      }
    }
    int bowled = 0;
    for (const cricket::figures::BowlingLine& line : f.bowling) {
      for (const auto* object : bowlers_) {
        const auto* card = object->GetComponent<cricket::Bowler>();
        if (card->name() != line.name) continue;
        ASSERT_EQ(line.runs, card->runsAgainst()) << "seed " << seed;
        ASSERT_EQ(line.wickets, card->wickets()) << "seed " << seed;
      }
      bowled += line.balls;
    }
    ASSERT_EQ(bowled, f.balls) << "seed " << seed;
    int overBalls = 0;
    for (const cricket::figures::OverSummary& over : f.overs) {
      ASSERT_LE(over.balls, 6) << "seed " << seed;
      overBalls += over.balls;
    }
    ASSERT_EQ(overBalls, f.balls) << "seed " << seed;
    ASSERT_EQ(static_cast<int>(f.fallOfWickets.size()), f.wickets) << "seed " << seed;
    int partnershipRuns = 0, partnershipBalls = 0, lastFall = 0;
    for (const cricket::figures::Partnership& pair : f.partnerships) {
      partnershipRuns += pair.runs;
      partnershipBalls += pair.balls;
    }
    for (const cricket::figures::FallOfWicket& fall : f.fallOfWickets) {
      // Equal scores are allowed, since two wickets can fall without a run between them.
      ASSERT_GE(fall.score, lastFall) << "seed " << seed;
      lastFall = fall.score;
    }
    // Stands divide the innings without gap or overlap: 5 off 4 balls and 8 off 2 make 13 off 6.
    ASSERT_EQ(partnershipRuns, f.runs) << "seed " << seed;
    ASSERT_EQ(partnershipBalls, f.balls) << "seed " << seed;
  }

  // The margin on the record names the side the result message names, or none on a tie.
  void CheckMargin(Player& player, std::uint64_t seed) {
    const cricket::Scorebook* book = cricket::FindScorebook(player.platform());
    ASSERT_NE(book, nullptr);
    const auto margin = cricket::figures::MarginOf(*book);
    const std::string result = player.Text("result");
    if (result == "Match Tied") {
      ASSERT_EQ(cricket::figures::StateOf(*book), cricket::figures::MatchState::Tied)
          << "seed " << seed;
      ASSERT_FALSE(player.Visible("result.margin")) << "seed " << seed;
      return;
    }
    // Must come before the margin is dereferenced below; a failed ASSERT leaves the method.
    ASSERT_TRUE(margin) << "seed " << seed;
    ASSERT_TRUE(player.Visible("result.margin")) << "seed " << seed;
    ASSERT_EQ(player.Text("result.margin"), cricket::figures::MarginText(*book, *margin))
        << "seed " << seed;
    ASSERT_FALSE(player.Visible("chase")) << "seed " << seed;
    const auto* winning = player.Find<cricket::Winning>("winner");
    const bool test = std::string(GetParam().name) == "test";
    // In a limited overs match targetRuns is compared as the first side's score, so equalling it
    // is a tie and not a win.
    const int first = test ? winning->testOneRuns : winning->targetRuns;
    const int second = test ? winning->testTwoRuns : Controller(player).totalRuns;
    // Side 0 batted first. Totals of 150 and 151 must give side 1.
    ASSERT_EQ(margin->winnerSide, first > second ? 0 : 1) << "seed " << seed;
    if (margin->kind != cricket::figures::Margin::Wickets) {
      // Holds for a win by an innings as well: aggregates of 6 and 69 give 63 runs.
      ASSERT_EQ(margin->amount, std::abs(first - second)) << "seed " << seed;
    } else {
      // Wickets in hand, from the last innings' controller: 3 down leaves a win by 7.
      ASSERT_EQ(margin->amount, 10 - Controller(player).wickets) << "seed " << seed;
    }
  }

  // The message the totals call for, or "" while the match is open.
  std::string ExpectedResult(Player& player) {
    const std::string name = GetParam().name;
    const auto* winning = player.Find<cricket::Winning>("winner");
    int first = 0, second = 0;
    if (name == "test") {
      first = winning->testOneRuns;
      second = winning->testTwoRuns;
    } else {
      first = winning->targetRuns;
      second = Controller(player).totalRuns;
    }
    if (first == second) return "Match Tied";
    const bool t20 = name == "bbl" || name == "ipl";
    // The match ends in the second innings, when the side that batted first is the one bowling.
    const std::string one = t20 ? player.Text("team.bowling") + " " : "Team One ";
    const std::string two = t20 ? player.Text("team.batting") + " " : "Team Two ";
    return (first > second ? one : two) + "Wins";
  }

  // Not owned, and good only for the scene they were found in.
  std::array<platform::GameObject*, 11> batters_{};
  std::array<platform::GameObject*, 6> bowlers_{};
  int currentBowler_ = 0;
  int lastOverBowler_ = 0;
  int lastOvers_ = -1;
  std::uint64_t lastRevision_ = 0;
};

TEST_P(WholeMatches, KeepTheScoreboardConsistentFromFirstBallToResult) {
  const Competition& c = GetParam();
  for (std::uint64_t seed = 1; seed <= DICECRICKET_PROPERTY_MATCHES; ++seed) {
    Player player(seed);
    // Any 64 seeds in a row cover all 8 by 8 pairs once; seed 19 gives 3 and 2.
    player.StartMatch(c.name, static_cast<int>(seed % 8), static_cast<int>((seed / 8) % 8));
    std::string scene = player.platform().sceneName();
    FindCards(player);
    for (int frame = 0; !player.Visible("result"); ++frame) {
      ASSERT_LT(frame, 20000) << "seed " << seed << ": the match never ended";
      if (player.platform().sceneName() != scene) {
        scene = player.platform().sceneName();
        FindCards(player);
      }
      // Simulate is pressed only when there is no next innings to go to and no run is already
      // under way.
      if (!player.Press("next") && !Controller(player).isSimulating) player.Press("simulate");
      player.platform().RunFrame();
      // The card pointers belong to the scene just left, so the top of the loop must look them up
      // again first.
      if (player.platform().sceneName() != scene) continue;  // checked from the next frame
      CheckFrame(player, seed);
      // A failed ASSERT in a helper returns from that helper only, so the test has to stop itself.
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(player.Text("result"), ExpectedResult(player)) << "seed " << seed;
    CheckMargin(player, seed);
    if (::testing::Test::HasFatalFailure()) return;
    // No over limit marks the Test, which is played over four innings and not two.
    const std::string lastScene = c.maxOvers == 0 ? "InningsFour" : "InningsTwo";
    ASSERT_EQ(player.platform().sceneName(), lastScene) << "seed " << seed;
    ASSERT_FALSE(player.Visible("bowl"));
    ASSERT_FALSE(player.Visible("simulate"));
  }
}

INSTANTIATE_TEST_SUITE_P(Competitions, WholeMatches,
                         ::testing::Values(Competition{"bbl", 4, 20}, Competition{"ipl", 4, 20},
                                           Competition{"odi", 10, 50}, Competition{"test", 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
