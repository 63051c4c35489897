#pragma once

#include "terminal/DrawContext.h"

namespace platform {
class GameObject;
class Platform;
}  // namespace platform

// The blocks of the menus and the team selection, and the list of an open dropdown.
namespace terminal::view {

// The heading in bold and the lines under it, centred; returns the rows taken.
int DrawTitle(DrawContext& context, const platform::GameObject& group, int row);

// The rows a column of choices takes.
int MenuHeight(const DrawContext& context, const platform::GameObject& group, Detail detail);
// A column of choices, each as wide as the widest so that the focus bar lines up; returns the
// rows taken.
int DrawMenu(DrawContext& context, const platform::GameObject& group, int row, Detail detail);

// The rows the team pickers take.
int SelectionHeight(const platform::GameObject& group, Detail detail);
// Captions right-aligned in one column, their dropdown boxes lined up beside them; returns the
// rows taken.
int DrawSelection(DrawContext& context, const platform::GameObject& group, int row, Detail detail);

// The list of the open dropdown, below its box where there is room, else above it.
void DrawOpenList(DrawContext& context, const platform::Platform& platform);

}  // namespace terminal::view
