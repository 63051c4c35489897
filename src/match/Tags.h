#pragma once

#include <string_view>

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

}  // namespace cricket
