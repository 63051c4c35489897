#pragma once

namespace platform {
class Platform;
}

namespace cricket {

// Registers the game's ten scenes with the platform. Each is described here once; every
// front end draws the same objects and widgets.
void RegisterScenes(platform::Platform& platform);

}  // namespace cricket
