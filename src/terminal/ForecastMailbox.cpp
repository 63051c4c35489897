/*
 * Carries forecast jobs from the game to whoever works them out and brings the answers back, with
 * all state under one mutex. Each job is stamped with the current generation, and a scoreboard job
 * with a ticket too, on the way in. Work computes without the lock, so the state may have moved on
 * by the time Answer compares those stamps and files or drops the result.
 */
#include "terminal/ForecastMailbox.h"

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

std::optional<ForecastJob> ForecastMailbox::TakeLocked() {
  if (board_) return std::exchange(board_, std::nullopt);
  while (!worm_.empty()) {
    ForecastJob job = std::move(worm_.front());
    worm_.pop_front();
    // A worm job whose request equals that of the last scoreboard forecast is answered from it at
    // once. A call can therefore file several answers and still return no job.
    if (!lastBoard_ || lastBoard_->job.request != job.request) return job;
    answers_.push_back({job, lastBoard_->forecast});
  }
  return std::nullopt;
}

std::optional<ForecastJob> ForecastMailbox::WaitForJob() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Tested before the queue, so jobs still waiting at closing are never handed out. The loop
    // also covers wakes that bring no job.
    if (closed_) return std::nullopt;
    if (auto job = TakeLocked()) return job;
    wake_.wait(lock);
  }
}

std::optional<ForecastJob> ForecastMailbox::TryTakeJob() {
  const std::lock_guard lock(mutex_);
  if (closed_) return std::nullopt;
  return TakeLocked();
}

void ForecastMailbox::Answer(const ForecastJob& job, const session::Forecast& forecast) {
  const std::lock_guard lock(mutex_);
  if (job.generation != generation_) return;
  // Kept even under an old ticket: if ticket 1 comes back after ticket 2 was posted, it isn't
  // filed, but a worm over with the same request can still use it.
  if (job.over < 0) lastBoard_ = ForecastAnswer{job, forecast};
  if (job.over < 0 && job.ticket != boardTicket_) return;
  answers_.push_back({job, forecast});
}

void ForecastMailbox::Work(const ForecastJob& job) {
  try {
    Answer(job, session::WorkOut(job.request));
  } catch (const std::exception&) {
    // Only a state no match can reach is refused: it stays without a forecast.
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
