#include "terminal/TerminalGame.h"

#include <string>

#include "session/Seed.h"

namespace terminal {

namespace {
std::string SeedNote(std::uint64_t seed) { return "seed " + std::to_string(seed); }
}  // namespace

TerminalGame::TerminalGame(std::uint64_t seed, session::Settings settings,
                           LiveForecast::Run forecasts)
    : game_(seed, std::move(settings)),
      controls_(game_.scene(), *this),
      forecast_(forecasts),
      captain_(game_, forecast_, /*offersSetting=*/true) {
  controls_.state().note = SeedNote(seed);
}

void TerminalGame::RunFrame() {
  game_.RunFrames(1);
  FollowMenu();
  forecast_.Update(game_);
}

void TerminalGame::FollowMenu() {
  const bool atMenu = game_.AtMenu();
  // The note names the seed that `--seed` replays the next match with.
  if (atMenu && !atMenu_) {
    game_.Restart(session::NextMatchSeed(game_.seed()));
    forecast_.Restart();
    controls_.state().note = SeedNote(game_.seed());
    everDrawn_ = false;  // the note is the front end's own: the game's revision misses it
  }
  atMenu_ = atMenu;
}

bool TerminalGame::Changed() const {
  return !everDrawn_ || game_.revision() != drawn_ || forecast_.wormRevision() != drawnWorm_ ||
         controls_.CaptainChanged();
}

void TerminalGame::Draw(Canvas& canvas) {
  // A press that leaves for the menu is drawn with the next match's seed at once.
  FollowMenu();
  controls_.state().forecastWorm = forecast_.worm();
  controls_.Draw(canvas);
  drawn_ = game_.revision();
  drawnWorm_ = forecast_.wormRevision();
  everDrawn_ = true;
}

}  // namespace terminal
