#pragma once

#include <string_view>

#include "platform/Component.h"

namespace fixture {

// A component as the game writes them: no constructor, made by AddComponent with `new T` in a
// block that is not zeroed, and one member left without an initializer for the check to name.
class Forgetful : public platform::Component {
 public:
  bool banner = false;
  int shown;

  void Update() override { ++shown; }
  std::string_view ClassName() const override { return "Forgetful"; }
};

}  // namespace fixture
