#pragma once

#include "terminal/CaptainBoard.h"
#include "terminal/DrawContext.h"

// Captain mode on the screen: the choices in the two rows the result keeps above the buttons
// (free until the match is decided, when no choice is left), the next over's bowler under the
// bowling card, and the setting under the team selection.
namespace terminal::view {

// The rows the choices take: the intent, then the plan.
inline constexpr int kCaptainRows = 2;

// Each side's choice on a row of its own from `row`: the side, and the player's options as
// buttons with their keys and chances (the one standing marked `*`), or the option standing
// and who chose it. The buttons keep their columns whether or not the chances are in.
void DrawCaptainRows(DrawContext& context, const CaptainBoard& board, int row);

// The next over's bowler as a button at `col`, at most `width` columns: "[v] Next over: dice".
void DrawNextBowler(DrawContext& context, const CaptainBoard& board, int row, int col, int width);

// The setting as two buttons, the sides the player captains and the computer's level, with
// the advice's rule beneath while he captains a side, in the blank rows below the last block
// drawn (`below`), a row clear of it; rows that do not fit above the bottom row are left out.
void DrawCaptainSetting(DrawContext& context, const CaptainSetting& setting, int below);

}  // namespace terminal::view
