/*
 * Follows a match through its session, turning changes into mailbox jobs and spreading the answers
 * over the scoreboard, the worm and the advice. Update posts first and then collects, and the
 * copies it keeps of what was last posted stop an unchanged frame from posting again. Restart
 * forgets those copies together with the mailbox's match jobs.
 */
#include "terminal/LiveForecast.h"

#include <algorithm>

namespace terminal {

LiveForecast::LiveForecast(Run run) : run_(run) {
  if (run_ == Run::OnWorker) worker_.emplace(mailbox_);
}

void LiveForecast::Update(session::Session& game) {
  if (seenRevision_ != game.revision()) {
    seenRevision_ = game.revision();
    std::optional<session::MatchState> state = game.State();
    if (state != posted_) {
      posted_ = std::move(state);
      PostBoard(game.seed());
    }
    if (const cricket::Scorebook* book = game.record()) {
      QueueOvers(session::StatesAfterEachOver(*book), game.seed());
    }
  }
  // A choice changes no widget, so the advice is looked at every frame.
  PostAdvice(game);
  ShowAnswers(game);
}

void LiveForecast::PostAdvice(const session::Session& game) {
  std::vector<session::AdviceAsk> due = session::AdviceDue(game);
  // Without this check each frame would post the same advice again and make the job in hand stale.
  if (due == adviceDue_) return;
  adviceDue_ = std::move(due);
  advice_.clear();
  if (!adviceDue_.empty()) mailbox_.PostAdvice(adviceDue_);
}

void LiveForecast::WorkByHand(session::Session& game) {
  mailbox_.WorkAll();
  ShowAnswers(game);
}

std::vector<session::Advice> LiveForecast::AdviceFor(
    const std::vector<session::AdviceAsk>& due) const {
  std::vector<session::Advice> found;
  for (const AdviceAnswer& answer : advice_) {
    if (std::find(due.begin(), due.end(), answer.ask) != due.end()) found.push_back(answer.advice);
  }
  return found;
}

void LiveForecast::ShowAnswers(session::Session& game) {
  for (AdviceAnswer& answer : mailbox_.TakeAdvice()) {
    // Advice posted earlier can still come back after the due list has become empty, as nothing
    // newer was posted to make it stale.
    if (std::find(adviceDue_.begin(), adviceDue_.end(), answer.ask) != adviceDue_.end()) {
      advice_.push_back(std::move(answer));
    }
  }
  for (const ForecastAnswer& answer : mailbox_.TakeAnswers()) {
    const auto over = static_cast<std::size_t>(answer.job.over);
    if (answer.job.over < 0) {
      // A tie's forecast is of the super overs ahead, shown on the tied board.
      const bool ahead = superOversAhead_ && answer.job.request.state == *superOversAhead_;
      game.ShowForecast(ahead && posted_ ? *posted_ : answer.job.request.state, answer.forecast);
    } else if (over < worm_.size()) {
      worm_[over] = answer.forecast.win[0];
      ++wormRevision_;
    }
  }
}

void LiveForecast::PostBoard(std::uint64_t matchSeed) {
  if (!posted_ || !session::Playable(*posted_)) return;
  const bool tied = posted_->verdict == session::Verdict::Tie && superOversAhead_;
  mailbox_.PostBoard({session::RequestFor(tied ? *superOversAhead_ : *posted_, matchSeed)});
}

void LiveForecast::QueueOvers(const std::vector<session::MatchState>& overs,
                              std::uint64_t matchSeed) {
  // Only the last over queued is compared. With three queued, a list of four whose third state is
  // equal adds just the fourth; a list of two, or another third state, starts the worm again.
  const bool sameStart = overs.size() >= overs_.size() &&
                         (overs_.empty() || overs[overs_.size() - 1] == overs_.back());
  if (!sameStart) {
    mailbox_.Clear();
    overs_.clear();
    worm_.clear();
    ++wormRevision_;
    // Clear has also dropped the scoreboard job that Update may have posted a moment ago, so it is
    // posted again.
    PostBoard(matchSeed);
  }
  for (std::size_t i = overs_.size(); i < overs.size(); ++i) {
    if (session::Playable(overs[i])) {
      mailbox_.QueueWorm({session::RequestFor(overs[i], matchSeed), static_cast<int>(i)});
    }
    // An over that cannot be played on still takes its place, so that a job's over stays the index
    // into the worm.
    overs_.push_back(overs[i]);
    worm_.emplace_back();
  }
}

void LiveForecast::Restart(std::optional<session::MatchState> superOversAhead) {
  superOversAhead_ = std::move(superOversAhead);
  mailbox_.Clear();
  // With no revision seen, the next Update looks at the match afresh even if its revision number
  // equals the old one's.
  seenRevision_.reset();
  posted_.reset();
  overs_.clear();
  worm_.clear();
  ++wormRevision_;
  adviceDue_.clear();
  advice_.clear();
}

}  // namespace terminal
