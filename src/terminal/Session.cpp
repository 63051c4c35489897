#include "terminal/Session.h"

#include <string>

#include "session/Seed.h"

namespace terminal {

namespace {
std::string SeedNote(std::uint64_t seed) { return "seed " + std::to_string(seed); }
}  // namespace

Session::Session(std::uint64_t seed, cricket::GameSettings settings)
    : game_(seed, std::move(settings)), controls_(game_.platform(), &game_.autoPlay()) {
  controls_.state().note = SeedNote(seed);
}

void Session::RunFrame() {
  game_.RunFrames(1);
  FollowMenu();
}

void Session::FollowMenu() {
  const bool atMenu = game_.AtMenu();
  // The note names the seed that `--seed` replays the next match with.
  if (atMenu && !atMenu_) {
    game_.Restart(session::NextMatchSeed(game_.seed()));
    controls_.state().note = SeedNote(game_.seed());
    everDrawn_ = false;  // the note is the front end's own: the game's revision misses it
  }
  atMenu_ = atMenu;
}

bool Session::Changed() const { return !everDrawn_ || game_.revision() != drawn_; }

void Session::Draw(Canvas& canvas) {
  // A press that leaves for the menu is drawn with the next match's seed at once.
  FollowMenu();
  controls_.Draw(canvas);
  drawn_ = game_.revision();
  everDrawn_ = true;
}

}  // namespace terminal
