/*
 * Walks the scene's objects to find the shown top-level groups and the shown widgets inside them.
 * A front end takes the groups first, then the widgets of each; the pointers returned are the
 * scene's own objects.
 */
#include "session/SceneTree.h"

#include <algorithm>

#include "platform/Platform.h"

namespace session {

namespace {

using platform::GameObject;

bool IsWidget(const GameObject& object) {
  return object.widgetKind() != platform::WidgetKind::None;
}

// Adds every shown widget at or below the object, in tree order.
void CollectWidgets(const GameObject& object, std::vector<const GameObject*>& out) {
  // A hidden object ends the walk here, so nothing below it is collected.
  if (!object.activeInHierarchy()) return;
  if (IsWidget(object)) out.push_back(&object);
  for (const GameObject* child : object.children()) CollectWidgets(*child, out);
}

}  // namespace

bool HoldsWidgets(const GameObject& object) {
  if (IsWidget(object)) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const GameObject* child) { return HoldsWidgets(*child); });
}

std::vector<const GameObject*> WidgetsOf(const GameObject& group) {
  std::vector<const GameObject*> widgets;
  CollectWidgets(group, widgets);
  return widgets;
}

std::vector<const GameObject*> ShownGroups(const platform::Platform& platform) {
  std::vector<const GameObject*> groups;
  for (const GameObject* object : platform.Objects()) {
    // Objects with a parent are skipped, as they are reached through their root.
    if (object->parent() != nullptr || !object->activeInHierarchy()) continue;
    // HoldsWidgets counts hidden widgets too, so a shown group can be listed while WidgetsOf finds
    // nothing in it.
    if (!object->layout().empty() || HoldsWidgets(*object)) groups.push_back(object);
  }
  return groups;
}

}  // namespace session
