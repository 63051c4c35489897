#include "match/Game.h"

#include "core/Tags.h"
#include "extras/AdManager.h"
#include "match/ModeSelect.h"
#include "match/Scenes.h"

namespace cricket {

Game::Game(platform::RandomSource& random, platform::DebugLog& log, GameSettings settings)
    : settings_(std::move(settings)),
      platform_(random, log),
      ads_(platform_, settings_.adReadyFrames, StandInAdTexts()) {
  platform_.SetAdService(&ads_);
  // A game nobody watches plays match after match for the record: each scene is built once.
  if (!settings_.boardWatched) platform_.ReuseScenes();
  RegisterScenes(platform_, settings_, captaincy_);
  platform_.LoadScene(scene::kGameMode);
}

void Game::ReturnToMenu() {
  // Reset first: the menu's banner asks the service again as soon as the menu loads.
  ads_.Reset();
  EndMatch(platform_);
}

void Game::OpenSelection(Competition competition) {
  ads_.Reset();
  // The competition's name is its team selection scene's.
  EndMatch(platform_, InfoOf(competition).name);
}

}  // namespace cricket
