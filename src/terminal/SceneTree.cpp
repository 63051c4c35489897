/*
 * Answers the drawing code's questions about the object tree: which root groups are on screen,
 * which widgets they hold and what their labels say. Everything is read afresh on each call, and
 * the pointers handed out are borrowed from the tree.
 */
#include "terminal/SceneTree.h"

#include <algorithm>

#include "platform/Platform.h"

namespace terminal::view {

namespace {

using platform::GameObject;

// Whether the object is drawn itself, rather than only grouping others.
bool IsWidget(const GameObject& object) {
  return object.widgetKind() != platform::WidgetKind::None;
}

// Adds every shown widget at or below the object, in tree order.
void CollectWidgets(const GameObject& object, std::vector<const GameObject*>& out) {
  // An inactive object ends the walk here, so its whole subtree is skipped.
  if (!object.activeInHierarchy()) return;
  if (IsWidget(object)) out.push_back(&object);
  for (const GameObject* child : object.children()) CollectWidgets(*child, out);
}

// Whether the object is a widget or holds one, shown or not.
bool HasWidgets(const GameObject& object) {
  if (IsWidget(object)) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const GameObject* child) { return HasWidgets(*child); });
}

}  // namespace

std::vector<const GameObject*> WidgetsOf(const GameObject& group) {
  std::vector<const GameObject*> widgets;
  CollectWidgets(group, widgets);
  return widgets;
}

const std::string& TextOf(const GameObject& widget) {
  // The cast is unchecked: the caller must already know that the widget is a Label, as
  // DrawTimeline does by testing widgetKind() first.
  return static_cast<const platform::Label&>(widget).text();
}

std::string ShownText(const GameObject* label) {
  // A null or hidden label reads as empty, so a failed ShownWidget lookup can be passed straight
  // in.
  return label != nullptr && label->activeInHierarchy() ? TextOf(*label) : std::string();
}

std::vector<const GameObject*> ShownGroups(const platform::Platform& platform) {
  std::vector<const GameObject*> groups;
  for (const GameObject* object : platform.Objects()) {
    if (object->parent() != nullptr || !object->activeInHierarchy()) continue;
    // A root with a layout word is listed even when it holds no widgets; one without needs a
    // widget somewhere below, though that may be hidden.
    if (!object->layout().empty() || HasWidgets(*object)) groups.push_back(object);
  }
  return groups;
}

const GameObject* FindGroup(const std::vector<const GameObject*>& groups, std::string_view word) {
  for (const GameObject* group : groups) {
    // The first group in platform order wins if several share the word.
    if (group->layout() == word) return group;
  }
  return nullptr;
}

const GameObject* ShownWidget(const GameObject& group, std::string_view id) {
  for (const GameObject* widget : WidgetsOf(group)) {
    if (widget->name() == id) return widget;
  }
  return nullptr;
}

}  // namespace terminal::view
