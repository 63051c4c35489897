/*
 * Hands scoreboard forecasts, worm overs, advice and title races from the game's thread to a
 * worker and brings the answers back. Jobs are stamped with the current counters as they are
 * posted, taken in order of urgency, worked out with the mutex released, and filed only if the
 * counters that apply to them still match. Matches and seasons count their generations apart, so
 * clearing one leaves the other's work going.
 */
#include "terminal/ForecastMailbox.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace terminal {

void ForecastMailbox::PostBoard(ForecastJob job) {
  {
    // The lock ends with this block, before the notify, so the woken worker does not run straight
    // into a held mutex.
    const std::lock_guard lock(mutex_);
    job.ticket = ++boardTicket_;
    job.generation = generation_;
    job.over = -1;
    board_ = std::move(job);
  }
  wake_.notify_one();
}

void ForecastMailbox::PostAdvice(std::vector<session::AdviceAsk> asks) {
  {
    const std::lock_guard lock(mutex_);
    advice_ = AdviceJob{std::move(asks), ++adviceTicket_, generation_};
  }
  wake_.notify_one();
}

void ForecastMailbox::QueueWorm(ForecastJob job) {
  {
    const std::lock_guard lock(mutex_);
    job.generation = generation_;
    worm_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Raising the counters is what drops a job the worker already has in hand: emptying the queues
// cannot reach it, but its answer no longer matches when it is filed.
void ForecastMailbox::Clear() {
  const std::lock_guard lock(mutex_);
  ++generation_;
  ++boardTicket_;
  board_.reset();
  worm_.clear();
  answers_.clear();
  lastBoard_.reset();
  ++adviceTicket_;
  advice_.reset();
  adviceAnswers_.clear();
}

std::vector<ForecastAnswer> ForecastMailbox::TakeAnswers() {
  const std::lock_guard lock(mutex_);
  return std::exchange(answers_, {});
}

std::vector<AdviceAnswer> ForecastMailbox::TakeAdvice() {
  const std::lock_guard lock(mutex_);
  return std::exchange(adviceAnswers_, {});
}

void ForecastMailbox::QueueRace(RaceJob job) {
  {
    const std::lock_guard lock(mutex_);
    job.generation = raceGeneration_;
    races_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ForecastMailbox::ClearRaces() {
  const std::lock_guard lock(mutex_);
  ++raceGeneration_;
  races_.clear();
  raceAnswers_.clear();
}

std::vector<RaceAnswer> ForecastMailbox::TakeRaceAnswers() {
  const std::lock_guard lock(mutex_);
  return std::exchange(raceAnswers_, {});
}

// The caller must hold the mutex. This can file worm answers itself and still return nothing, when
// each over left is settled by the last scoreboard forecast.
std::optional<MailboxJob> ForecastMailbox::TakeLocked() {
  if (advice_) {
    MailboxJob job = std::move(*advice_);
    advice_.reset();
    return job;
  }
  if (board_) {
    MailboxJob job = std::move(*board_);
    board_.reset();
    return job;
  }
  while (!worm_.empty()) {
    ForecastJob job = std::move(worm_.front());
    worm_.pop_front();
    // An over that ends on the state just forecast for the scoreboard has an equal request, so it
    // takes that forecast and the loop goes on to the next over.
    if (!lastBoard_ || lastBoard_->job.request != job.request) return job;
    answers_.push_back({job, lastBoard_->forecast});
  }
  if (!races_.empty()) {
    RaceJob job = std::move(races_.front());
    races_.pop_front();
    return job;
  }
  return std::nullopt;
}

std::optional<MailboxJob> ForecastMailbox::WaitForJob() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Looked at before the queues, so jobs still waiting at the close are left unworked. The loop
    // checks everything again after each wake, which may be spurious.
    if (closed_) return std::nullopt;
    if (auto job = TakeLocked()) return job;
    wake_.wait(lock);
  }
}

std::optional<MailboxJob> ForecastMailbox::TryTakeJob() {
  const std::lock_guard lock(mutex_);
  if (closed_) return std::nullopt;
  return TakeLocked();
}

void ForecastMailbox::Answer(const ForecastJob& job, const session::Forecast& forecast) {
  const std::lock_guard lock(mutex_);
  if (job.generation != generation_) return;
  // Kept even when the ticket is stale, since the forecast still holds for its own request and a
  // worm over may ask for the same one. The generation check before it keeps out forecasts of an
  // earlier match.
  if (job.over < 0) lastBoard_ = ForecastAnswer{job, forecast};
  if (job.over < 0 && job.ticket != boardTicket_) return;
  answers_.push_back({job, forecast});
}

void ForecastMailbox::Answer(const AdviceJob& job, std::vector<AdviceAnswer> advice) {
  const std::lock_guard lock(mutex_);
  if (job.generation != generation_ || job.ticket != adviceTicket_) return;
  adviceAnswers_ = std::move(advice);
}

void ForecastMailbox::Answer(RaceJob job) {
  {
    const std::lock_guard lock(mutex_);
    if (job.generation != raceGeneration_) return;
    // With n at 1000, a tally of 900 goes back in line and one of 1000 becomes the answer.
    if (job.tally.continuations < static_cast<std::uint64_t>(job.request->n)) {
      // The rest of the race goes first among the races, so that each comes back whole in turn.
      races_.push_front(std::move(job));
    } else {
      raceAnswers_.push_back({job.played, job.tally});
      return;
    }
  }
  wake_.notify_one();
}

void ForecastMailbox::Work(const MailboxJob& job) {
  std::visit([this](const auto& taken) { Work(taken); }, job);
}

void ForecastMailbox::Work(const ForecastJob& job) {
  try {
    Answer(job, session::WorkOut(job.request));
  } catch (const std::exception&) {
    // Only a state no match can reach is refused: it stays without an answer.
  }
}

void ForecastMailbox::Work(const AdviceJob& job) {
  std::vector<AdviceAnswer> advice;
  for (const session::AdviceAsk& ask : job.asks) {
    try {
      advice.push_back({ask, session::AdviceFrom(ask.state, ask.side, ask.intent, ask.plan)});
    } catch (const std::exception&) {
      // Only a state no match can reach is refused: its choice stays without advice.
    }
  }
  Answer(job, std::move(advice));
}

void ForecastMailbox::Work(RaceJob race) {
  try {
    const std::uint64_t done = race.tally.continuations;
    // The difference is unsigned, so done must not exceed n. With n at 1000 and 900 done, at most
    // 100 more are played, however large the slice.
    const std::uint64_t left = static_cast<std::uint64_t>(race.request->n) - done;
    race.tally.Merge(season::PlayTitleRace(*race.request, done,
                                           std::min<std::uint64_t>(left, season::kTitleRaceSlice)));
    Answer(std::move(race));
  } catch (const std::exception&) {
    // A season's matches not its own are refused: the race stays without an answer.
  }
}

int ForecastMailbox::WorkAll() {
  int worked = 0;
  // A race counts once for each slice, because Answer puts the rest of it back and this loop takes
  // it again.
  while (auto job = TryTakeJob()) {
    Work(*job);
    ++worked;
  }
  return worked;
}

void ForecastMailbox::Close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  wake_.notify_all();
}

}  // namespace terminal
