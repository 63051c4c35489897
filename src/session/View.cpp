#include "session/View.h"

#include "platform/Platform.h"
#include "result/Scorebook.h"
#include "session/SceneTree.h"
#include "session/ScorebookView.h"
#include "session/WidgetJson.h"

namespace session {

namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;

Json Node(const GameObject& object) {
  Json node = Json::object();
  node["id"] = object.name();
  if (object.widgetKind() != platform::WidgetKind::None) {
    node["kind"] = KindName(object.widgetKind());
    AddShownFields(object, node);
    if (object.widgetKind() == platform::WidgetKind::Button) {
      const auto& button = static_cast<const platform::Button&>(object);
      node["caption"] = button.caption();
      if (button.shortcut() != 0) node["key"] = std::string(1, button.shortcut());
    }
    return node;
  }
  node["layout"] = object.layout();
  // The tag tells a card's state: who is on strike, who is out, who has the ball.
  if (object.tag() != platform::kUntagged) node["tag"] = object.tag();
  Json children = Json::array();
  for (const GameObject* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (!child->layout().empty() || HoldsWidgets(*child)) children.push_back(Node(*child));
  }
  node["children"] = std::move(children);
  return node;
}

}  // namespace

Json ViewOf(const platform::Platform& platform, std::uint64_t revision) {
  Json view = Json::object();
  view["scene"] = platform.sceneName();
  view["frame"] = platform.frame();
  view["revision"] = revision;
  Json groups = Json::array();
  for (const GameObject* group : ShownGroups(platform)) groups.push_back(Node(*group));
  view["groups"] = std::move(groups);
  // Only while a match is on: the record comes with the match and goes with it.
  if (const cricket::Scorebook* book = cricket::FindScorebook(platform)) {
    view["scorebook"] = ScorebookView(*book);
  }
  return view;
}

}  // namespace session
