#pragma once

namespace platform {
class Platform;
}

namespace cricket {

struct GameSettings;
struct Captaincy;

// Registers the game's ten scenes with the platform. Each is described here once; every
// front end draws the same objects and widgets. The innings play by the captains' choices
// in `captaincy`. The settings and the captaincy must outlive the platform.
void RegisterScenes(platform::Platform& platform, const GameSettings& settings,
                    Captaincy& captaincy);

}  // namespace cricket
