#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "season/TitleRace.h"
#include "session/Advice.h"
#include "session/AdviceDue.h"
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

// A season's title race, played on a slice of continuations at a time: `tally` holds those
// played so far.
struct RaceJob {
  std::size_t played = 0;  // the race's place in the season: after this many matches
  std::shared_ptr<const season::TitleRaceRequest> request;
  season::TitleRaceTally tally;
  // Filled in by the mailbox, to tell a race of a season left behind.
  std::uint64_t generation = 0;
};

struct RaceAnswer {
  std::size_t played = 0;
  season::TitleRaceTally tally;  // every continuation of the race
};

// The advice of the choices that are the player's on the scoreboard now.
struct AdviceJob {
  std::vector<session::AdviceAsk> asks;
  // Filled in by the mailbox, to tell a stale job: the board's post and the match.
  std::uint64_t ticket = 0;
  std::uint64_t generation = 0;
};

struct AdviceAnswer {
  session::AdviceAsk ask;
  session::Advice advice;
};

// What the worker is handed: the advice, a forecast, or a slice of a title race.
using MailboxJob = std::variant<ForecastJob, AdviceJob, RaceJob>;

// Where the game and the forecast's worker meet; nothing but plain copies crosses it, under one
// mutex that neither side holds while a forecast is worked out, so the game's frame never
// waits for one. The scoreboard's forecast is only ever for the newest state: a newer one
// replaces one still waiting, and the answer for one made stale while it was worked out is
// dropped. The worm's overs wait in order behind it, and a season's title races behind them, a
// slice at a time, so that a match's forecast posted meanwhile waits for one slice at most. The
// advice beside the player's choices is kept as the scoreboard's forecast is, and worked out
// before any forecast: it takes microseconds.
class ForecastMailbox {
 public:
  // The game's side.
  // The scoreboard's newest state; whatever forecast of an older one is still to come is stale.
  void PostBoard(ForecastJob job);
  // The advice due on the scoreboard now; whatever advice posted before is stale.
  void PostAdvice(std::vector<session::AdviceAsk> asks);
  // One over's state for the worm, worked out after every scoreboard forecast.
  void QueueWorm(ForecastJob job);
  // Forgets every forecast job and answer: a new match begins. Title races go on.
  void Clear();
  // The answers worked out since the last call, oldest first.
  std::vector<ForecastAnswer> TakeAnswers();
  // The advice worked out since the last call, for the newest post only.
  std::vector<AdviceAnswer> TakeAdvice();
  // A title race to play on, behind every forecast.
  void QueueRace(RaceJob job);
  // Forgets every title race still to come: another season.
  void ClearRaces();
  // The title races played through since the last call.
  std::vector<RaceAnswer> TakeRaceAnswers();

  // The worker's side.
  // The next job, the advice's first, then the scoreboard's, waiting for one; nothing once
  // closed.
  std::optional<MailboxJob> WaitForJob();
  // The next job if one waits, without waiting: for working jobs by hand.
  std::optional<MailboxJob> TryTakeJob();
  // Files the answer of a job taken, unless a newer state or a new match made it stale.
  void Answer(const ForecastJob& job, const session::Forecast& forecast);
  void Answer(const AdviceJob& job, std::vector<AdviceAnswer> advice);
  // Files a race with one more slice played: back in line when continuations are left, else
  // its answer; dropped when its season was left meanwhile.
  void Answer(RaceJob job);
  // Works out a job taken and files its answer; a state the rules refuse gets none.
  void Work(const MailboxJob& job);
  // Works out every waiting job on the calling thread; returns how many.
  int WorkAll();
  // Wakes the worker for good: no more jobs are handed out.
  void Close();

 private:
  std::optional<MailboxJob> TakeLocked();
  void Work(const ForecastJob& job);
  void Work(const AdviceJob& job);
  void Work(RaceJob job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<ForecastJob> board_;  // the newest scoreboard state, not yet taken
  std::deque<ForecastJob> worm_;
  std::vector<ForecastAnswer> answers_;
  std::optional<AdviceJob> advice_;  // the newest advice due, not yet taken
  std::vector<AdviceAnswer> adviceAnswers_;
  std::uint64_t adviceTicket_ = 0;  // goes up with every advice posted
  std::uint64_t boardTicket_ = 0;   // goes up with every scoreboard state posted
  std::uint64_t generation_ = 0;    // goes up with every new match
  // The last scoreboard forecast worked out, stale or not: the worm's over that ends on its
  // state reuses it.
  std::optional<ForecastAnswer> lastBoard_;
  std::deque<RaceJob> races_;
  std::vector<RaceAnswer> raceAnswers_;
  std::uint64_t raceGeneration_ = 0;  // goes up with every season left
  bool closed_ = false;
};

}  // namespace terminal
