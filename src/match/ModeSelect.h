#pragma once

#include "platform/Component.h"

namespace cricket {

// The mode menu's operations, each bound to a menu button. Holds no state.
class ModeSelect : public platform::Component {
 public:
  void TestSelect();
  void T20Select();
  void ODISelect();
  void BBLSelect();
  void IPLSelect();
  // Ends the match: drops the kept-alive winner and umpire objects and returns to the menu.
  void GameModeSelect();

  std::string_view ClassName() const override { return "ModeSelect"; }
};

}  // namespace cricket
