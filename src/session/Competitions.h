#pragma once

#include <span>
#include <string_view>

// The competitions as front ends name and pick them.
namespace session {

// The four competitions, numbered as the game numbers them.
enum class Competition : int { BBL, IPL, Test, ODI };
inline constexpr int kTeamsPerCompetition = 8;

struct CompetitionInfo {
  Competition id;
  std::string_view name;  // "BBL"
  // Team display names in team index order ("Sixers"; the ODI sides by their countries).
  std::span<const std::string_view> displayNames;
  int maxOvers;  // overs in an innings; 0 for no limit
  // The buttons a player presses from the mode menu to the competition's team selection.
  std::span<const std::string_view> menuPresses;
};

const CompetitionInfo& InfoOf(Competition competition);
std::span<const CompetitionInfo> AllCompetitions();

}  // namespace session
