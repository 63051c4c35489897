#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace cricket {

// Shows the result message and takes the bowl and simulate buttons away.
class WinningPanel : public platform::Component {
 public:
  platform::Label* winningText = nullptr;
  std::string winningString;  // written by the winner object
  platform::Button* bowlButton = nullptr;
  platform::Button* simulateButton = nullptr;

  void Start() override;
  // Shows `winningString` and hides the bowl and simulate buttons.
  void Winner();

  std::string_view ClassName() const override { return "WinningPanel"; }
  void WriteFields(platform::FieldWriter& out) const override {
    out.Text("winningString", winningString);
  }
};

}  // namespace cricket
