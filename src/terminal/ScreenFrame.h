#pragma once

#include <string>
#include <vector>

#include "terminal/DrawContext.h"

namespace platform {
class GameObject;
}

// What is drawn around or over the stacked blocks: the bottom row, a full-screen overlay, and
// the request for a larger terminal.
namespace terminal::view {

// Key hints or a status message on the left; the note and the banners on the right.
void DrawBottomRow(DrawContext& context, const std::vector<const platform::GameObject*>& banners);

// A full-screen panel over everything else, taking all the clicks: its texts in the middle,
// its buttons below.
void DrawOverlay(DrawContext& context, const platform::GameObject& overlay);

// The bottom row's question or message over whatever the row showed, the rest of it blank.
void DrawMessageOver(DrawContext& context);

// Only the one-line request for a larger terminal, in the middle of the canvas, and below it
// the question waiting for y or n, if any.
void DrawTooSmall(Canvas& canvas, const std::string& question);

}  // namespace terminal::view
