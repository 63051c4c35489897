#pragma once

#include <string>

#include "terminal/Controls.h"

namespace platform {
class Platform;
}

// What the controls' two files share: the scene's widgets in Controls.cpp, the scoreboard's own
// keys and the pages of the match in PageKeys.cpp.
namespace terminal {

// Whether the pages of the match can be shown: there is a match, and no full-screen panel
// such as an ad is waiting to be closed.
bool PagesAvailable(const platform::Platform& platform);

}  // namespace terminal

// The keys the controls know by name.
namespace terminal::keys {

inline constexpr int kPlayOut = 'e';  // simulate runs to the end of the innings
inline constexpr int kScorecard = 'c';
inline constexpr int kCharts = 'g';
inline constexpr int kEscape = 27;  // a key hint that stands for Esc

// The lower case of an ASCII letter; anything else unchanged.
int Lower(int ch);
// How the bottom row names a key the player pressed: "Key 'z'", "Space", "That key".
std::string KeyName(const Key& key);

}  // namespace terminal::keys
