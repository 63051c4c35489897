#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "session/MatchState.h"
#include "session/Session.h"
#include "terminal/ForecastMailbox.h"
#include "terminal/ForecastWorker.h"

namespace terminal {

// Who wins from here, kept up with the match off the frame: after every ball and innings
// change the newest state goes to the worker, and its forecast is shown on the scoreboard once
// it is back, unless the match has moved on (then the label stays hidden until the forecast of
// the new state is back). The state after each over goes to the worker too, for the charts'
// worm of the first side's win chance. In Captain mode the advice of the choices that are the
// player's goes to the worker too, whenever the state or the choices standing change, and is
// kept only while it is for exactly the match as it stands.
class LiveForecast {
 public:
  // Where the forecasts are worked out: on a thread of their own, or only when asked to by
  // WorkByHand, for tests that must know which forecasts are back.
  enum class Run { OnWorker, ByHand };

  explicit LiveForecast(Run run);

  // Once a frame: hands a changed state over and shows the forecasts that are back. Never
  // waits for a forecast on the worker.
  void Update(session::Session& game);
  // Works out every forecast still to come on the calling thread and shows it.
  void WorkByHand(session::Session& game);
  // A new match: whatever is still to come of the old one is dropped. `superOversAhead`: what
  // the scoreboard's forecast plays on once the match ends level (a season's tie goes on to
  // its super overs), else the tie stands.
  void Restart(std::optional<session::MatchState> superOversAhead = std::nullopt);

  // The first side's win chance after each over of the match, from 0 to 1; nothing for an
  // over still being worked out.
  const std::vector<std::optional<double>>& worm() const { return worm_; }
  // Goes up whenever the worm gains a point.
  std::uint64_t wormRevision() const { return wormRevision_; }
  // The advice back for those of `due` it has, each for exactly that state and those choices
  // standing: a choice whose advice is still being worked out, or was for the match as it
  // stood before, has none.
  std::vector<session::Advice> AdviceFor(const std::vector<session::AdviceAsk>& due) const;

  // Where the forecasts meet their worker, for other work off the frame (a season's title race).
  ForecastMailbox& mailbox() { return mailbox_; }

 private:
  // Shows the forecasts that are back: the scoreboard's, if still for the match's state, and
  // the worm's.
  void ShowAnswers(session::Session& game);
  // Hands the scoreboard's state over, if the rules can play it on.
  void PostBoard(std::uint64_t matchSeed);
  // Queues the overs bowled since the last call; starts the worm again if the match's overs
  // are not the ones queued before.
  void QueueOvers(const std::vector<session::MatchState>& overs, std::uint64_t matchSeed);
  // Hands the advice due over when it has changed, dropping what was back for the old.
  void PostAdvice(const session::Session& game);

  Run run_;
  ForecastMailbox mailbox_;
  std::optional<ForecastWorker> worker_;  // after the mailbox: it goes first
  std::optional<std::uint64_t> seenRevision_;
  std::optional<session::MatchState> posted_;
  std::optional<session::MatchState> superOversAhead_;
  std::vector<session::MatchState> overs_;
  std::vector<std::optional<double>> worm_;
  std::uint64_t wormRevision_ = 0;
  std::vector<session::AdviceAsk> adviceDue_;
  std::vector<AdviceAnswer> advice_;
};

}  // namespace terminal
