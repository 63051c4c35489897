#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

// What the dump and the view both write about a widget.
namespace session {

// "label", "button", "dropdown" or "image".
std::string_view KindName(platform::WidgetKind kind);

// Adds what the widget shows: a label's text, a dropdown's options and selected index, an
// image's colour as [r, g, b, a] from 0 to 1. A button adds nothing here.
void AddShownFields(const platform::GameObject& widget, nlohmann::ordered_json& out);

}  // namespace session
