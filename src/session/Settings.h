#pragma once

#include <iosfwd>
#include <memory>

namespace cricket {
struct GameSettings;
}

namespace session {

// What a launch sets from outside the game (the advertising and community settings): the
// game's own defaults, or those with the environment's overrides.
class Settings {
 public:
  Settings();  // the game's defaults
  ~Settings();
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;

  // The defaults overridden by DICECRICKET_AD_GAME_ID, DICECRICKET_AD_READY_FRAMES and
  // DICECRICKET_COMMUNITY_TEXT; a bad value is ignored with a one-line warning.
  static Settings FromEnvironment(std::ostream& warnings);

  const cricket::GameSettings& game() const { return *game_; }

 private:
  std::unique_ptr<cricket::GameSettings> game_;
};

}  // namespace session
