#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace cricket {

// What a launch can set from outside: the advertising and community settings, and whether
// anyone watches the board.
struct GameSettings {
  std::string adGameId = "3481526";  // the identifier registered with the ad service
  std::uint64_t adReadyFrames = 30;  // frames until a placement is ready: half a second
  std::string communityText = "Community: discord.gg/dicecricket";
  // A match played only for its scorebook has no follower: its menus are built without their
  // headings, captions and community link, its scoreboard without the lines read off the
  // record, the sides' names, the target and the ball timeline, and neither has the groups
  // that only lay widgets out. The dice fall the same.
  bool boardWatched = true;

  // The defaults, overridden by DICECRICKET_AD_GAME_ID, DICECRICKET_AD_READY_FRAMES and
  // DICECRICKET_COMMUNITY_TEXT. A bad value is ignored with a one-line warning.
  static GameSettings FromEnvironment(std::ostream& warnings);
};

}  // namespace cricket
