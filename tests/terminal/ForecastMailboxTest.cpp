#include <variant>

#include <gtest/gtest.h>

#include "season/Season.h"
#include "session/MatchPlayer.h"
#include "terminal/ForecastMailbox.h"
#include "terminal/ForecastWorker.h"

namespace {

using session::MatchState;
using terminal::ForecastAnswer;
using terminal::ForecastJob;
using terminal::ForecastMailbox;

// The second innings of a T20 chase, `runs` on the board after `balls`.
MatchState Chase(int runs, int balls) {
  MatchState state;
  state.teams = {"Sixers", "Stars"};
  state.innings = 2;
  state.scores[0] = {160, 6, 120};
  state.scores[1] = {runs, 2, balls};
  return state;
}

ForecastJob Job(const MatchState& state, int over = -1) { return {{state, 200, 7}, over}; }

// The runs on the board of each answer's state, in the order they came back.
std::vector<int> RunsOf(const std::vector<ForecastAnswer>& answers) {
  std::vector<int> runs;
  for (const ForecastAnswer& answer : answers)
    runs.push_back(answer.job.request.state.scores[1].runs);
  return runs;
}

TEST(ForecastMailbox, OnlyTheNewestScoreboardStateIsWorkedOut) {
  ForecastMailbox mailbox;
  mailbox.PostBoard(Job(Chase(10, 6)));
  mailbox.PostBoard(Job(Chase(14, 7)));
  mailbox.PostBoard(Job(Chase(20, 8)));
  EXPECT_EQ(mailbox.WorkAll(), 1);
  const auto answers = mailbox.TakeAnswers();
  EXPECT_EQ(RunsOf(answers), std::vector<int>{20});
  EXPECT_EQ(answers[0].forecast, session::ForecastFrom(Chase(20, 8), 200, 7));
  EXPECT_TRUE(mailbox.TakeAnswers().empty());
}

// A ball bowled while the forecast of the one before is being worked out makes that forecast
// stale: it never comes back, and the new state's does.
TEST(ForecastMailbox, TheAnswerForAStateOvertakenWhileWorkedOutIsDropped) {
  ForecastMailbox mailbox;
  mailbox.PostBoard(Job(Chase(10, 6)));
  const auto taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken.has_value());
  mailbox.PostBoard(Job(Chase(14, 7)));
  mailbox.Work(*taken);
  EXPECT_TRUE(mailbox.TakeAnswers().empty());
  EXPECT_EQ(mailbox.WorkAll(), 1);
  EXPECT_EQ(RunsOf(mailbox.TakeAnswers()), std::vector<int>{14});
}

// The worm's overs wait behind the scoreboard, in order; the over that ends on the scoreboard's
// state reuses its forecast, and a new match drops whatever was still to come.
TEST(ForecastMailbox, WormOversComeAfterTheScoreboardAndANewMatchDropsThem) {
  ForecastMailbox mailbox;
  mailbox.QueueWorm(Job(Chase(3, 6), 20));
  mailbox.QueueWorm(Job(Chase(10, 12), 21));
  mailbox.PostBoard(Job(Chase(10, 12)));
  EXPECT_EQ(mailbox.WorkAll(), 2);  // the scoreboard's, the first over's; the second reused
  const auto answers = mailbox.TakeAnswers();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].job.over, -1);
  EXPECT_EQ(answers[1].job.over, 20);
  EXPECT_EQ(answers[2].job.over, 21);
  EXPECT_EQ(answers[2].forecast, answers[0].forecast);

  mailbox.QueueWorm(Job(Chase(3, 6), 20));
  mailbox.PostBoard(Job(Chase(4, 7)));
  const auto taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken.has_value());
  mailbox.Clear();
  mailbox.Work(*taken);
  EXPECT_EQ(mailbox.WorkAll(), 0);
  EXPECT_TRUE(mailbox.TakeAnswers().empty());
}

// A state no match can reach is refused by the forecast: the job gets no answer, and nothing
// else is disturbed.
TEST(ForecastMailbox, AStateTheRulesRefuseGetsNoAnswer) {
  ForecastMailbox mailbox;
  MatchState impossible = Chase(10, 6);
  impossible.scores[1].wickets = 11;
  mailbox.QueueWorm(Job(impossible, 0));
  mailbox.QueueWorm(Job(Chase(10, 6), 1));
  EXPECT_EQ(mailbox.WorkAll(), 2);
  EXPECT_EQ(RunsOf(mailbox.TakeAnswers()), std::vector<int>{10});
}

// A season's title race: the BBL of seed 3 after ten matches, played on 60 times.
terminal::RaceJob Race() {
  session::MatchPlayer player;
  const season::SeasonResult played = season::PlaySeason(player, session::Competition::BBL, 3);
  auto request = std::make_shared<season::TitleRaceRequest>(
      season::TitleRaceAfter({session::Competition::BBL, 3}, played.matches, 10));
  request->n = 60;
  return {10, std::move(request), {}};
}

// A title race waits behind every forecast and is played a slice at a time, so a scoreboard
// state posted while it is under way is worked out before its next slice; it comes back whole,
// the very race played in one go, and a new match leaves it going.
TEST(ForecastMailbox, ATitleRaceIsPlayedASliceAtATimeBehindTheForecasts) {
  ForecastMailbox mailbox;
  const terminal::RaceJob race = Race();
  mailbox.QueueRace(race);
  mailbox.QueueWorm(Job(Chase(3, 6), 0));
  auto taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken.has_value());
  EXPECT_TRUE(std::holds_alternative<ForecastJob>(*taken));  // the worm's over first
  mailbox.Work(*taken);
  taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken.has_value());
  ASSERT_TRUE(std::holds_alternative<terminal::RaceJob>(*taken));
  mailbox.PostBoard(Job(Chase(20, 8)));
  mailbox.Work(*taken);  // one slice; the rest waits its turn
  EXPECT_TRUE(mailbox.TakeRaceAnswers().empty());
  mailbox.Clear();
  taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken.has_value());
  EXPECT_TRUE(std::holds_alternative<terminal::RaceJob>(*taken));
  mailbox.Work(*taken);
  EXPECT_EQ(mailbox.WorkAll(), 1);  // 60 continuations: three slices in all
  const auto answers = mailbox.TakeRaceAnswers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].played, 10u);
  EXPECT_EQ(answers[0].tally, season::PlayTitleRace(*race.request, 0, 60));
}

// Another season drops its races, the one in hand among them.
TEST(ForecastMailbox, AnotherSeasonDropsTheRacesStillToCome) {
  ForecastMailbox mailbox;
  mailbox.QueueRace(Race());
  const auto taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken.has_value());
  mailbox.ClearRaces();
  mailbox.Work(*taken);
  EXPECT_EQ(mailbox.WorkAll(), 0);
  EXPECT_TRUE(mailbox.TakeRaceAnswers().empty());
}

session::AdviceAsk Ask(const MatchState& state, session::Intent intent) {
  return {state, 1, intent, session::Plan::Normal};
}

// The advice of the choices posted last is worked out before any forecast; advice posted
// again while one is worked out makes that one stale, and a new match drops it.
TEST(ForecastMailbox, TheNewestAdviceComesFirstAndAStaleOneNever) {
  ForecastMailbox mailbox;
  mailbox.PostBoard(Job(Chase(10, 6)));
  mailbox.PostAdvice({Ask(Chase(10, 6), session::Intent::Normal)});
  mailbox.PostAdvice({Ask(Chase(10, 6), session::Intent::Attack)});
  auto taken = mailbox.TryTakeJob();
  ASSERT_TRUE(taken && std::holds_alternative<terminal::AdviceJob>(*taken));
  mailbox.Work(*taken);
  auto advice = mailbox.TakeAdvice();
  ASSERT_EQ(advice.size(), 1u);
  EXPECT_EQ(advice[0].ask, Ask(Chase(10, 6), session::Intent::Attack));
  EXPECT_EQ(advice[0].advice,
            session::AdviceFrom(Chase(10, 6), 1, session::Intent::Attack, session::Plan::Normal));
  EXPECT_EQ(mailbox.WorkAll(), 1) << "the scoreboard's forecast after it";
  EXPECT_TRUE(mailbox.TakeAdvice().empty());

  mailbox.PostAdvice({Ask(Chase(14, 7), session::Intent::Normal)});
  taken = mailbox.TryTakeJob();
  mailbox.PostAdvice({Ask(Chase(20, 8), session::Intent::Normal)});
  mailbox.Work(*taken);
  EXPECT_TRUE(mailbox.TakeAdvice().empty());
  mailbox.Clear();
  EXPECT_EQ(mailbox.WorkAll(), 0);
  EXPECT_TRUE(mailbox.TakeAdvice().empty());
}

// The worker thread goes away cleanly with work still waiting and posts still coming, advice
// and title races among them (run under ThreadSanitizer too): closing wakes it, and it finishes
// the forecast or slice in hand.
TEST(ForecastWorker, StopsCleanlyWithWorkStillWaiting) {
  const terminal::RaceJob kRace = Race();
  for (int round = 0; round < 20; ++round) {
    ForecastMailbox mailbox;
    terminal::ForecastWorker worker(mailbox);
    for (int ball = 0; ball < 30; ++ball) {
      mailbox.PostBoard(Job(Chase(ball, ball)));
      mailbox.PostAdvice({Ask(Chase(ball, ball), session::Intent::Defend)});
      mailbox.QueueWorm(Job(Chase(ball, ball), ball));
      mailbox.TakeAdvice();
      for (const ForecastAnswer& answer : mailbox.TakeAnswers()) {
        EXPECT_EQ(answer.forecast.n, 200);
      }
      if (ball % 10 == 0) mailbox.QueueRace(kRace);
      if (ball == 25) mailbox.ClearRaces();
      mailbox.TakeRaceAnswers();
    }
  }
}

}  // namespace
