/*
 * Walks the platform's objects once and builds two views of them: a list of the objects that have
 * components, with the fields each component writes, and a map of widgets by object name.
 * Components write through an adapter that turns each typed call into a JSON entry. The scene, the
 * frame and the caller's log lines are copied in beside them.
 */
#include "session/Dump.h"

#include "platform/Platform.h"
#include "session/WidgetJson.h"

namespace session {

namespace {

using Json = nlohmann::ordered_json;

class JsonFields : public platform::FieldWriter {
 public:
  explicit JsonFields(Json& out) : out_(out) {}
  void Int(std::string_view name, int value) override { out_[std::string(name)] = value; }
  void Bool(std::string_view name, bool value) override { out_[std::string(name)] = value; }
  void Text(std::string_view name, std::string_view value) override {
    out_[std::string(name)] = std::string(value);
  }

 private:
  // Refers to the caller's JSON object, which must outlive the writer.
  Json& out_;
};

Json Widget(const platform::GameObject& object) {
  Json widget = Json::object();
  widget["kind"] = KindName(object.widgetKind());
  widget["visible"] = object.activeInHierarchy();
  AddShownFields(object, widget);
  return widget;
}

}  // namespace

Json DumpState(const platform::Platform& platform, const std::vector<std::string>& logLines,
               std::size_t logDropped) {
  Json dump = Json::object();
  dump["scene"] = platform.sceneName();
  dump["frame"] = platform.frame();
  Json objects = Json::array();
  Json widgets = Json::object();
  for (const platform::GameObject* object : platform.Objects()) {
    if (object->widgetKind() != platform::WidgetKind::None) {
      // Keyed by name, so of two widgets with the same name the later one is kept.
      widgets[object->name()] = Widget(*object);
    }
    // Comes after the widget step, so a widget without components still appears among the widgets.
    if (object->components().empty()) continue;
    Json components = Json::object();
    for (const auto& component : object->components()) {
      Json fields = Json::object();
      JsonFields writer(fields);
      component->WriteFields(writer);
      components[std::string(component->ClassName())] = std::move(fields);
    }
    objects.push_back(Json{{"name", object->name()},
                           {"tag", object->tag()},
                           {"active", object->activeInHierarchy()},
                           {"components", std::move(components)}});
  }
  dump["objects"] = std::move(objects);
  dump["widgets"] = std::move(widgets);
  dump["log"] = logLines;
  dump["logDropped"] = logDropped;
  return dump;
}

}  // namespace session
