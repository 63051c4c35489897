/*
 * Gives a widget's kind its JSON name and writes its shown state as JSON fields, choosing by the
 * kind in both cases.
 */
#include "session/WidgetJson.h"

#include "platform/Widgets.h"

namespace session {

std::string_view KindName(platform::WidgetKind kind) {
  switch (kind) {
    case platform::WidgetKind::Label:
      return "label";
    case platform::WidgetKind::Button:
      return "button";
    case platform::WidgetKind::Dropdown:
      return "dropdown";
    case platform::WidgetKind::Image:
      return "image";
    case platform::WidgetKind::None:
      break;
  }
  // Reached for None and for a value outside the enum.
  return "none";
}

void AddShownFields(const platform::GameObject& widget, nlohmann::ordered_json& out) {
  switch (widget.widgetKind()) {
    case platform::WidgetKind::Label:
      // The cast is unchecked: it relies on widgetKind() matching the object's real class, as do
      // the casts below.
      out["text"] = static_cast<const platform::Label&>(widget).text();
      break;
    case platform::WidgetKind::Dropdown: {
      const auto& dropdown = static_cast<const platform::Dropdown&>(widget);
      out["options"] = dropdown.options();
      out["selected"] = dropdown.value();
      break;
    }
    case platform::WidgetKind::Image: {
      const platform::Color& c = static_cast<const platform::Image&>(widget).color();
      out["color"] = nlohmann::ordered_json::array({c.r, c.g, c.b, c.a});
      break;
    }
    // The view writes a button's caption and key itself.
    case platform::WidgetKind::Button:
    case platform::WidgetKind::None:
      break;
  }
}

}  // namespace session
