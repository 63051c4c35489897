#pragma once

#include <string_view>

#include "core/Tags.h"
#include "platform/Component.h"

namespace platform {
class Platform;
}

namespace cricket {

// Ends the match: drops the kept-alive winner and umpire objects and loads the mode menu, or
// the scene named.
void EndMatch(platform::Platform& p, std::string_view next = scene::kGameMode);

// The mode menu's operations, each bound to a menu button. Holds no state.
class ModeSelect : public platform::Component {
 public:
  void TestSelect();
  void T20Select();
  void ODISelect();
  void BBLSelect();
  void IPLSelect();
  // Ends the match and returns to the menu.
  void GameModeSelect();

  std::string_view ClassName() const override { return "ModeSelect"; }
};

}  // namespace cricket
