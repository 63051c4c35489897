#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "session/Forecast.h"
#include "session/ForecastRequest.h"

namespace terminal {

// One forecast to work out. `over` is -1 for the scoreboard's forecast, else the over of the
// match (from 0) after which the state stands, for the charts' worm.
struct ForecastJob {
  session::ForecastRequest request;
  int over = -1;
  // Filled in by the mailbox, to tell a stale job: the scoreboard's post and the match.
  std::uint64_t ticket = 0;
  std::uint64_t generation = 0;
};

struct ForecastAnswer {
  ForecastJob job;
  session::Forecast forecast;
};

// Where the game and the forecast's worker meet; nothing but plain copies crosses it, under one
// mutex that neither side holds while a forecast is worked out, so the game's frame never
// waits for one. The scoreboard's forecast is only ever for the newest state: a newer one
// replaces one still waiting, and the answer for one made stale while it was worked out is
// dropped. The worm's overs wait in order behind it.
class ForecastMailbox {
 public:
  // The game's side.
  // The scoreboard's newest state; whatever forecast of an older one is still to come is stale.
  void PostBoard(ForecastJob job);
  // One over's state for the worm, worked out after every scoreboard forecast.
  void QueueWorm(ForecastJob job);
  // Forgets every job and answer: a new match begins.
  void Clear();
  // The answers worked out since the last call, oldest first.
  std::vector<ForecastAnswer> TakeAnswers();

  // The worker's side.
  // The next job, the scoreboard's first, waiting for one; nothing once closed.
  std::optional<ForecastJob> WaitForJob();
  // The next job if one waits, without waiting: for working jobs by hand.
  std::optional<ForecastJob> TryTakeJob();
  // Files the answer of a job taken, unless a newer state or a new match made it stale.
  void Answer(const ForecastJob& job, const session::Forecast& forecast);
  // Works out a job taken and files its answer; a state the rules refuse gets none.
  void Work(const ForecastJob& job);
  // Works out every waiting job on the calling thread; returns how many.
  int WorkAll();
  // Wakes the worker for good: no more jobs are handed out.
  void Close();

 private:
  std::optional<ForecastJob> TakeLocked();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<ForecastJob> board_;  // the newest scoreboard state, not yet taken
  std::deque<ForecastJob> worm_;
  std::vector<ForecastAnswer> answers_;
  std::uint64_t boardTicket_ = 0;  // goes up with every scoreboard state posted
  std::uint64_t generation_ = 0;   // goes up with every new match
  // The last scoreboard forecast worked out, stale or not: the worm's over that ends on its
  // state reuses it.
  std::optional<ForecastAnswer> lastBoard_;
  bool closed_ = false;
};

}  // namespace terminal
