#pragma once

#include <array>
#include <string_view>

#include "platform/GameObject.h"

namespace platform {
class Platform;
}

// The game's scene names and tag vocabulary. Tags double as state: a card's tag says whether
// its batter waits, bats or is out, and which bowler has the ball.
namespace cricket {

namespace scene {
inline constexpr std::string_view kGameMode = "GameMode";
inline constexpr std::string_view kT20 = "T20";
inline constexpr std::string_view kTest = "Test";
inline constexpr std::string_view kODI = "ODI";
inline constexpr std::string_view kBBL = "BBL";
inline constexpr std::string_view kIPL = "IPL";
inline constexpr std::string_view kScoreboard = "Scoreboard";
inline constexpr std::string_view kInningsTwo = "InningsTwo";
inline constexpr std::string_view kInningsThree = "InningsThree";
inline constexpr std::string_view kInningsFour = "InningsFour";
}  // namespace scene

namespace tag {
inline constexpr std::string_view kUmpire = "umpire";
inline constexpr std::string_view kScorer = "Scorer";
inline constexpr std::string_view kWinner = "Winner";
inline constexpr std::string_view kWinningPanel = "WinningPanel";
inline constexpr std::string_view kBatter = "Batter";
inline constexpr std::string_view kCurrentBatter = "CurrentBatter";
inline constexpr std::string_view kOutBatter = "OutBatter";
inline constexpr std::string_view kBowler = "Bowler";
inline constexpr std::string_view kCurrentBowler = "CurrentBowler";
}  // namespace tag

// The same tags by id: every game platform numbers them in this order, right after
// "Untagged", before any object is made, so that a frame compares and finds tags by number.
namespace tagid {
inline constexpr platform::TagId kUmpire = 1;
inline constexpr platform::TagId kScorer = 2;
inline constexpr platform::TagId kWinner = 3;
inline constexpr platform::TagId kWinningPanel = 4;
inline constexpr platform::TagId kBatter = 5;
inline constexpr platform::TagId kCurrentBatter = 6;
inline constexpr platform::TagId kOutBatter = 7;
inline constexpr platform::TagId kBowler = 8;
inline constexpr platform::TagId kCurrentBowler = 9;
}  // namespace tagid

// Numbers the game's tags on a fresh platform as `tagid` says; throws std::logic_error when
// the platform has numbered other tags first.
void NumberTags(platform::Platform& platform);

}  // namespace cricket
