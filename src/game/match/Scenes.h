#pragma once

namespace platform {
class Platform;
}

namespace cricket {

struct GameSettings;

// Registers the game's ten scenes with the platform. Each is described here once; every
// front end draws the same objects and widgets.
// The settings must outlive the platform.
void RegisterScenes(platform::Platform& platform, const GameSettings& settings);

}  // namespace cricket
