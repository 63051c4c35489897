/*
 * Answers questions about the scene's widget tree without changing it: which labels a group holds,
 * which group bears a layout word, and whether a match is still open. Searches return pointers
 * into the tree, or null when nothing fits, and ShownText accepts that null, so a lookup can be
 * passed straight to it.
 */
#include "terminal/SceneQueries.h"

#include <algorithm>

#include "platform/Platform.h"
#include "session/LayoutWords.h"

namespace terminal::view {

namespace {

using platform::GameObject;

// Adds every label at or below the object, shown or not, in tree order.
void CollectLabels(const GameObject& object, std::vector<const GameObject*>& out) {
  if (object.widgetKind() == platform::WidgetKind::Label) out.push_back(&object);
  for (const GameObject* child : object.children()) CollectLabels(*child, out);
}

}  // namespace

std::vector<const GameObject*> LabelsOf(const GameObject& group) {
  std::vector<const GameObject*> labels;
  CollectLabels(group, labels);
  return labels;
}

const std::string& TextOf(const GameObject& widget) {
  // The cast is unchecked, so the caller must already know the widget is a label, as MatchInPlay
  // does by testing its kind first.
  return static_cast<const platform::Label&>(widget).text();
}

std::string ShownText(const GameObject* label) {
  return label != nullptr && label->activeInHierarchy() ? TextOf(*label) : std::string();
}

const GameObject* FindGroup(const std::vector<const GameObject*>& groups, std::string_view word) {
  for (const GameObject* group : groups) {
    if (group->layout() == word) return group;
  }
  return nullptr;
}

bool MatchInPlay(const std::vector<const GameObject*>& groups) {
  namespace layout = session::layout;
  // Without a batting card there is no scoreboard, hence no match to lose.
  if (FindGroup(groups, layout::kBattingCard) == nullptr) return false;
  const GameObject* result = FindGroup(groups, layout::kResult);
  if (result == nullptr) return true;
  const auto shown = WidgetsOf(*result);
  // A result group alone doesn't end the match; one of its shown labels must have text.
  return std::none_of(shown.begin(), shown.end(), [](const GameObject* widget) {
    return widget->widgetKind() == platform::WidgetKind::Label && !TextOf(*widget).empty();
  });
}

const GameObject* ShownWidget(const GameObject& group, std::string_view id) {
  for (const GameObject* widget : WidgetsOf(group)) {
    if (widget->name() == id) return widget;
  }
  return nullptr;
}

}  // namespace terminal::view
