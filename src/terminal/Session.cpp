#include "terminal/Session.h"

#include "match/Tags.h"

namespace terminal {

Session::Session(std::uint64_t seed, cricket::GameSettings settings)
    : random_(seed),
      game_(random_, log_, std::move(settings)),
      autoPlay_(game_.platform()),
      controls_(game_.platform(), &autoPlay_) {
  controls_.state().note = "seed " + std::to_string(seed);
}

Session::Shown Session::Now() const {
  // A new bowler is told by his card's tag alone, which the change counter does not see.
  return {game_.platform().revision(), game_.platform().FindWithTag(cricket::tag::kCurrentBowler)};
}

bool Session::Changed() const { return !everDrawn_ || Now() != drawn_; }

void Session::Draw(Canvas& canvas) {
  controls_.Draw(canvas);
  drawn_ = Now();
  everDrawn_ = true;
}

}  // namespace terminal
