#pragma once

#include <array>

#include "platform/Component.h"

namespace cricket {

class Batter;
class Bowler;
struct Captaincy;

// Opens this scene's innings in the match's scorebook, and the match itself in the first
// innings, with the names the cards have looked up, where every side's captain starts from
// Normal. Made after the cards, so that it starts once they have their names.
class ScorebookOpener : public platform::Component {
 public:
  int inningsNumber = 1;  // 1 to 4, set by the scene
  int battingSide = 0;    // 0: the first team bats, 1: the second; set by the scene
  std::array<const Batter*, 11> batters{};  // by batting position, set by the scene
  std::array<const Bowler*, 6> bowlers{};   // by bowling position, set by the scene
  Captaincy* captaincy = nullptr;           // the match's captains, set by the scene

  void Start() override;
  std::string_view ClassName() const override { return "ScorebookOpener"; }
  void WriteFields(platform::FieldWriter& out) const override;
};

}  // namespace cricket
