#pragma once

#include "terminal/DrawContext.h"

namespace platform {
class GameObject;
}

// The scoreboard's header, its row of recent balls and its result message.
namespace terminal::view {

// The columns the row of recent balls takes with its full caption: three a ball, and one for
// each of the two ends of over that twelve balls can hold.
inline constexpr int kTimelineBalls = 12;
inline constexpr int kTimelineCaption = 29;  // "Last 12 balls, newest first: "
inline constexpr int kTimelineWidth = kTimelineCaption + 3 * kTimelineBalls + 2;

// The rows the header takes: the sides, the scoreline, the target and any other label.
int HeaderHeight(const DrawContext& context, const platform::GameObject& group, Detail detail);
// Writes the header rows from the scoreboard's left edge; returns the rows taken.
int DrawHeader(DrawContext& context, const platform::GameObject& group, int row, Detail detail);

// The last twelve balls in one row, newest first; wickets and boundaries stand out and a bar
// stands where one over ends and the one after it begins; returns the one row taken.
int DrawTimeline(DrawContext& context, const platform::GameObject& group, int row);

// The rows of the state of play: the first two labels on one row, the one at the left and
// the other at the right, then one label a row; hidden labels keep their rows.
int SituationHeight(const platform::GameObject& group);
// Writes the state of play: the over so far and the partnership, then the last ball in words;
// returns the rows taken.
int DrawSituation(DrawContext& context, const platform::GameObject& group, int row);

// The rows of the result: one for each of its labels, shown or not, so that the scoreboard
// keeps its place when the result appears.
int ResultHeight(const DrawContext& context, const platform::GameObject& group);
// The result message, centred and standing out; returns the rows taken.
int DrawResult(DrawContext& context, const platform::GameObject& group, int row);

}  // namespace terminal::view
