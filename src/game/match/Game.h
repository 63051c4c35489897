#pragma once

#include <cstdint>

#include "core/Captaincy.h"
#include "match/Settings.h"
#include "platform/AdService.h"
#include "platform/DebugLog.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "setup/Competition.h"

namespace cricket {

// One running game: the platform with the game's scenes and the stand-in ad service, opened
// at the mode menu. Front ends own one and drive it with frames, presses and selections.
class Game {
 public:
  // Plays with the given dice and log, which must outlive the game.
  Game(platform::RandomSource& random, platform::DebugLog& log, GameSettings settings = {});

  platform::Platform& platform() { return platform_; }
  const platform::Platform& platform() const { return platform_; }
  const GameSettings& settings() const { return settings_; }
  // The captains' choices the innings play by: off unless a front end turns Captain mode on.
  Captaincy& captaincy() { return captaincy_; }
  const Captaincy& captaincy() const { return captaincy_; }
  // Ends any match and goes back to the mode menu from whatever scene shows, with the ad
  // service as at launch, so the next match plays as in a game just opened (only the frame
  // count and the change counters run on). Called between frames and presses.
  void ReturnToMenu();
  // The same, but to the team selection of `competition` in place of the menu: where the
  // menu's buttons lead, without building the menus on the way. The selection's banner
  // starts the ad service's clock, as the menu's would have.
  void OpenSelection(Competition competition);

 private:
  GameSettings settings_;
  Captaincy captaincy_;
  platform::Platform platform_;
  platform::StandInAdService ads_;
};

}  // namespace cricket
