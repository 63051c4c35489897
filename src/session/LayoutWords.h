#pragma once

#include <string_view>

// The words of the game's scenes that front ends arrange and mark by: each group's layout word
// (its children are drawn as the word says), and the tag of the bowler's card that has the ball.
namespace session::layout {
extern const std::string_view kTitle;        // a heading label
extern const std::string_view kMenu;         // a column of choices
extern const std::string_view kSelection;    // team pickers with captions
extern const std::string_view kHeader;       // sides, scoreline, target, chase, rates
extern const std::string_view kTimeline;     // the last twelve balls, newest first
extern const std::string_view kSituation;    // this over, partnership, last ball
extern const std::string_view kBattingCard;  // rows of batter cards
extern const std::string_view kBatterRow;    // background, name, figures, out
extern const std::string_view kBowlingCard;  // rows of bowler cards
extern const std::string_view kBowlerRow;    // name, figures
extern const std::string_view kResult;       // the result message
extern const std::string_view kButtons;      // the button bar
extern const std::string_view kFooter;       // small print, links
extern const std::string_view kBanner;       // a banner ad, bottom right
extern const std::string_view kOverlay;      // covers the whole screen while shown

extern const std::string_view kCurrentBowlerTag;  // on the card of the bowler with the ball
}  // namespace session::layout
