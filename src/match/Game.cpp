/*
 * Sets up a game; scenes are registered before the menu is loaded by name.
 */
#include "match/Game.h"

#include "match/Scenes.h"
#include "match/Tags.h"

namespace cricket {

Game::Game(platform::RandomSource& random, platform::DebugLog& log) : platform_(random, log) {
  RegisterScenes(platform_);
  platform_.LoadScene(scene::kGameMode);
}

}  // namespace cricket
