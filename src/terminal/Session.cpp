#include "terminal/Session.h"

namespace terminal {

Session::Session(std::uint64_t seed, cricket::GameSettings settings)
    : game_(seed, std::move(settings)), controls_(game_.platform(), &game_.autoPlay()) {
  controls_.state().note = "seed " + std::to_string(seed);
}

bool Session::Changed() const { return !everDrawn_ || game_.revision() != drawn_; }

void Session::Draw(Canvas& canvas) {
  controls_.Draw(canvas);
  drawn_ = game_.revision();
  everDrawn_ = true;
}

}  // namespace terminal
