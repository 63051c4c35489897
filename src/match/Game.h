#pragma once

#include <cstdint>

#include "platform/DebugLog.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace cricket {

// One running game: the platform with the game's scenes, opened at the mode menu.
// Front ends own one and drive it with frames, presses and selections.
class Game {
 public:
  // Plays with the given dice and log, which must outlive the game.
  Game(platform::RandomSource& random, platform::DebugLog& log);

  platform::Platform& platform() { return platform_; }
  const platform::Platform& platform() const { return platform_; }

 private:
  platform::Platform platform_;
};

}  // namespace cricket
