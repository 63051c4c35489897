// The score-level rules against the game itself: every ball of hundreds of matches played
// through the scenes, fed to the rules a forecast plays on, must end each innings where the
// game ended it and reach the game's own result.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "result/Scorebook.h"
#include "session/MatchPlayer.h"
#include "session/PlayOn.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace {

using session::Competition;
using session::MatchState;
using session::Verdict;

// Fewer under the sanitizers, which run everything many times slower.
#ifdef DICECRICKET_FEWER_MATCHES
constexpr int kMatchesPerCompetition = 75;
#else
constexpr int kMatchesPerCompetition = 300;
#endif

// The verdict the result message shows: "Team One Wins", "Stars Wins", "Match Tied".
Verdict VerdictShown(const std::string& result, const MatchState& state) {
  if (result == "Match Tied") return Verdict::Tie;
  if (result == "Team One Wins" || result == state.teams[0] + " Wins") return Verdict::FirstSide;
  if (result == "Team Two Wins" || result == state.teams[1] + " Wins") return Verdict::SecondSide;
  return Verdict::None;
}

// Replays the book's balls through the rules; a failure names the innings and the ball.
void ReplayBook(const cricket::Scorebook& book, const std::string& result) {
  MatchState state = session::StateOf(book);
  const MatchState finished = state;
  state.innings = 1;
  state.scores = {};
  state.verdict = Verdict::None;
  for (const cricket::InningsSheet& sheet : book.innings()) {
    SCOPED_TRACE("innings " + std::to_string(sheet.number));
    if (sheet.number > 1) {
      ASSERT_TRUE(session::BeginNextInnings(state));
    }
    ASSERT_EQ(state.innings, sheet.number);
    int ball = 0;
    for (const cricket::Delivery& delivery : book.DeliveriesOf(sheet.number)) {
      // The game bowled it: the rules must still have the innings open.
      ASSERT_FALSE(session::InningsOver(state) || state.decided()) << "ball " << ball;
      session::AddBall(state, {delivery.runs, delivery.wicket});
      ++ball;
    }
    const session::InningsScore& score = state.scores[static_cast<std::size_t>(sheet.number - 1)];
    EXPECT_EQ(score, (session::InningsScore{sheet.runs, sheet.wickets, sheet.balls}));
    if (&sheet != &book.innings().back()) {
      // The game went on to another innings: the rules end this one, the match still open.
      ASSERT_TRUE(session::InningsOver(state));
      ASSERT_FALSE(state.decided());
    }
  }
  ASSERT_TRUE(state.decided()) << "the game's match is over, the rules' is not";
  EXPECT_EQ(state.verdict, VerdictShown(result, state)) << result;
  EXPECT_EQ(state, finished);
  // The states after each over: one for every over begun, the last the finished match
  // (unless the match was decided as its last innings began, before any ball).
  const std::vector<MatchState> overs = session::StatesAfterEachOver(book);
  std::size_t oversBegun = 0;
  for (const cricket::InningsSheet& sheet : book.innings()) {
    oversBegun += static_cast<std::size_t>((sheet.balls + 5) / 6);
  }
  EXPECT_EQ(overs.size(), oversBegun);
  if (book.innings().back().balls > 0) {
    ASSERT_FALSE(overs.empty());
    EXPECT_EQ(overs.back(), finished);
  }
}

class EveryCompetition : public testing::TestWithParam<Competition> {};

TEST_P(EveryCompetition, TheRulesEndEveryInningsAndMatchWhereTheGameDoes) {
  const Competition competition = GetParam();
  session::MatchPlayer player;
  for (int i = 0; i < kMatchesPerCompetition; ++i) {
    const session::QuickMatch match{competition, i % 8, (i + 1 + i / 8 % 7) % 8,
                                    session::DerivedSeed(2024, static_cast<std::uint64_t>(i))};
    SCOPED_TRACE("seed " + std::to_string(match.seed));
    player.Play(match, [](const session::InningsEnd& end) {
      if (!end.matchOver) return;
      const cricket::Scorebook* book = end.game.record();
      const platform::Label* result = end.game.Result();
      ASSERT_NE(book, nullptr);
      ASSERT_NE(result, nullptr);
      ReplayBook(*book, result->text());
    });
    if (HasFailure()) return;  // one match's story is enough
  }
}

INSTANTIATE_TEST_SUITE_P(Competitions, EveryCompetition,
                         testing::Values(Competition::BBL, Competition::IPL, Competition::ODI,
                                         Competition::Test),
                         [](const testing::TestParamInfo<Competition>& param) {
                           return std::string(session::InfoOf(param.param).name);
                         });

// Played on with Normal and Normal, a match takes the competition's own dice draw for draw:
// the same results from the same seed, and the stream left in the same place.
TEST_P(EveryCompetition, NormalChoicesPlayOnWithTheCompetitionsOwnDice) {
  MatchState state;
  state.competition = GetParam();
  state.oversPerInnings = session::InfoOf(state.competition).maxOvers;
  state.inningsPerSide = state.competition == Competition::Test ? 2 : 1;
  platform::SeededRandom own(9);
  platform::SeededRandom chosen(9);
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(session::PlayOn(state, own),
              session::PlayOn(state, chosen, session::Intent::Normal, session::Plan::Normal));
  }
  EXPECT_EQ(own.Range(0, 1 << 30), chosen.Range(0, 1 << 30));
}

}  // namespace
