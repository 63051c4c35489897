#include "terminal/ForecastMailbox.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace terminal {

void ForecastMailbox::PostBoard(ForecastJob job) {
  {
    const std::lock_guard lock(mutex_);
    job.ticket = ++boardTicket_;
    job.generation = generation_;
    job.over = -1;
    board_ = std::move(job);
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

void ForecastMailbox::Clear() {
  const std::lock_guard lock(mutex_);
  ++generation_;
  ++boardTicket_;
  board_.reset();
  worm_.clear();
  answers_.clear();
  lastBoard_.reset();
}

std::vector<ForecastAnswer> ForecastMailbox::TakeAnswers() {
  const std::lock_guard lock(mutex_);
  return std::exchange(answers_, {});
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

std::optional<MailboxJob> ForecastMailbox::TakeLocked() {
  if (board_) return std::exchange(board_, std::nullopt);
  while (!worm_.empty()) {
    ForecastJob job = std::move(worm_.front());
    worm_.pop_front();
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
  if (job.over < 0) lastBoard_ = ForecastAnswer{job, forecast};
  if (job.over < 0 && job.ticket != boardTicket_) return;
  answers_.push_back({job, forecast});
}

void ForecastMailbox::Answer(RaceJob job) {
  {
    const std::lock_guard lock(mutex_);
    if (job.generation != raceGeneration_) return;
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
  try {
    if (const auto* forecast = std::get_if<ForecastJob>(&job)) {
      Answer(*forecast, session::WorkOut(forecast->request));
      return;
    }
    RaceJob race = std::get<RaceJob>(job);
    const std::uint64_t done = race.tally.continuations;
    const std::uint64_t left = static_cast<std::uint64_t>(race.request->n) - done;
    race.tally.Merge(season::PlayTitleRace(*race.request, done,
                                           std::min<std::uint64_t>(left, season::kTitleRaceSlice)));
    Answer(std::move(race));
  } catch (const std::exception&) {
    // Only a state no match can reach is refused (a season's matches not its own among them):
    // it stays without an answer.
  }
}

int ForecastMailbox::WorkAll() {
  int worked = 0;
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
