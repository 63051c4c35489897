#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/SceneTree.h"

namespace platform {
class GameObject;
class Platform;
}  // namespace platform

// Questions the scene view asks of the scene's widget tree; internal to the scene view.
namespace terminal::view {

using session::ShownGroups;
using session::WidgetsOf;

// Every label at or below the group, shown or hidden, in tree order: the rows a block keeps
// for labels that come and go, so that the board does not jump.
std::vector<const platform::GameObject*> LabelsOf(const platform::GameObject& group);

// The text of a widget known to be a label.
const std::string& TextOf(const platform::GameObject& widget);

// The text of a label that is shown; nothing for a hidden or missing one.
std::string ShownText(const platform::GameObject* label);

// The first of the groups with the layout word, or nothing.
const platform::GameObject* FindGroup(const std::vector<const platform::GameObject*>& groups,
                                      std::string_view word);

// Whether the scene is a scoreboard whose match is still to be decided: leaving it loses the
// match.
bool MatchInPlay(const std::vector<const platform::GameObject*>& groups);

// The shown widget of that id in the group, or nothing.
const platform::GameObject* ShownWidget(const platform::GameObject& group, std::string_view id);

}  // namespace terminal::view
