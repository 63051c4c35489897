/*
 * Keeps the game's settings behind an owning pointer, so the header needs only a forward
 * declaration of them.
 */
#include "session/Settings.h"

#include "match/Settings.h"

namespace session {

Settings::Settings() : game_(std::make_unique<cricket::GameSettings>()) {}
Settings::~Settings() = default;
// The moved-from object is left holding null, so game() must not be called on it.
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

Settings Settings::FromEnvironment(std::ostream& warnings) {
  Settings settings;
  *settings.game_ = cricket::GameSettings::FromEnvironment(warnings);
  return settings;
}

Settings Settings::Unwatched() {
  Settings settings;
  settings.game_->boardWatched = false;
  return settings;
}

}  // namespace session
