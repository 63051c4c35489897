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
  // The defaults for a match played only for its record, whose board nobody reads: the
  // scorebook and every die are a watched match's, the board's lines off the record are not
  // drawn.
  static Settings Unwatched();

  const cricket::GameSettings& game() const { return *game_; }

 private:
  std::unique_ptr<cricket::GameSettings> game_;
};

}  // namespace session
