#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace cricket {

// Keeps the community link hidden until its button is pressed.
class DiscordButton : public platform::Component {
 public:
  platform::Label* text = nullptr;  // the label the button reveals

  void Start() override {
    if (text != nullptr) text->SetActive(false);
  }
  // Shows the community link; later presses change nothing.
  void OnClick() {
    if (text != nullptr) text->SetActive(true);
  }
  std::string_view ClassName() const override { return "DiscordButton"; }
};

}  // namespace cricket
