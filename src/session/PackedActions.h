#pragma once

#include <string>
#include <string_view>

#include "session/Journal.h"

namespace session {

// A match's journal packed for a link, as the page's share link packs a match's actions: bytes
// in URL-safe base64 without padding. The bytes: the count n of distinct widget ids pressed or
// set, each as its length and ASCII; then for every action the frames run since the one before
// and its code (0 simulate to the end of the innings, 1 + 2i a press of id i, 2 + 2i a pick of
// id i followed by the option, and from 1 + 2n on Captain mode's setting, the intent, the plan
// and the bowler, each followed by its number as the page numbers them, then a simulate run
// stopped, followed by 0, a queued die, followed by its value zigzagged: 2v, or -2v - 1 below
// 0, and a bowler held for the next over, followed by his card or 0 for the dice); last the frames
// run after the last action. Every number is a little-endian base-128 varint.
std::string PackActions(const Journal& journal);

// The journal a packed text names, or a SaveRefusal in one line for one that is not: bad
// letters, a number past 2^35, an id that is not a widget's name, a code of nothing, or more
// entries or frames than are left in `budget` (which it charges). Whatever a link says is
// outside input; what the actions do is checked as they are played again.
Journal UnpackActions(std::string_view packed, Journal::Budget& budget);

}  // namespace session
