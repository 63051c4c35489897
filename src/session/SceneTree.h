#pragma once

#include <vector>

namespace platform {
class GameObject;
class Platform;
}  // namespace platform

// How every front end reads the scene's widget tree: which groups are drawn, and which widgets
// in them are shown.
namespace session {

// Whether the object is a widget or holds one, shown or not.
bool HoldsWidgets(const platform::GameObject& object);

// Every shown widget at or below the group, in tree order.
std::vector<const platform::GameObject*> WidgetsOf(const platform::GameObject& group);

// The top-level groups and loose widgets of the scene that are shown, in creation order: the
// objects with a layout word or with widgets below them.
std::vector<const platform::GameObject*> ShownGroups(const platform::Platform& platform);

}  // namespace session
