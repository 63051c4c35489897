#pragma once

#include <string_view>

// The layout words that scenes give their groups; front ends arrange a group's children by
// its word. Positions are the front end's business, the structure is the scene's.
namespace cricket::layout {
inline constexpr std::string_view kTitle = "title";          // a heading label
inline constexpr std::string_view kMenu = "menu";            // a column of choices
inline constexpr std::string_view kSelection = "selection";  // team pickers with captions
inline constexpr std::string_view kHeader = "header";      // sides, scoreline, target, chase, rates
inline constexpr std::string_view kTimeline = "timeline";  // the last twelve balls, newest first
inline constexpr std::string_view kSituation = "situation";  // this over, partnership, last ball
inline constexpr std::string_view kBattingCard = "battingCard";  // rows of batter cards
inline constexpr std::string_view kBatterRow = "batterRow";      // background, name, figures, out
inline constexpr std::string_view kBowlingCard = "bowlingCard";  // rows of bowler cards
inline constexpr std::string_view kBowlerRow = "bowlerRow";      // name, figures
inline constexpr std::string_view kResult = "result";            // the result message
inline constexpr std::string_view kButtons = "buttons";          // the button bar
inline constexpr std::string_view kFooter = "footer";            // small print, links
inline constexpr std::string_view kBanner = "banner";            // a banner ad, bottom right
inline constexpr std::string_view kOverlay = "overlay";  // covers the whole screen while shown
}  // namespace cricket::layout
