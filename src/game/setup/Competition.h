#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/FormatRules.h"
#include "core/Teams.h"
#include "setup/Rosters.h"

namespace cricket {

// The four competitions, in the order the cards and labels test them.
enum class Competition : int { BBL, IPL, Test, ODI };
inline constexpr int kTeamsPerCompetition = 8;

// What the game knows of one competition, kept as data.
struct CompetitionInfo {
  Competition id;
  std::string_view name;  // "BBL", also the team selection scene's name
  bool Teams::*flag;      // the competition flag on the umpire object
  RosterId firstRoster;   // the roster of team index 0; the others follow
  // Roster class names in team index order; the selection flags are "is" + name (+ "Two").
  std::array<std::string_view, kTeamsPerCompetition> classNames;
  // Team display names in team index order; the ODI sides have none, so their countries
  // stand in on the selection screen only.
  std::array<std::string_view, kTeamsPerCompetition> displayNames;
  bool namesTeams;  // labels and result messages name the sides
  // The order in which the cards test the teams when they look names up.
  std::array<int, kTeamsPerCompetition> cardLookupOrder;
  const FormatRules& rules;  // the rules of the format it is played in
  int maxOvers;              // overs in an innings, as its rules say; 0 for no limit
};

const CompetitionInfo& InfoOf(Competition competition);
std::span<const CompetitionInfo> AllCompetitions();
// The competition whose flag is set on the record, testing BBL, IPL, Test, ODI in turn and
// letting a later one win; nullptr when none is set.
const CompetitionInfo* CompetitionOf(const Teams& teams);

inline RosterId RosterAt(const CompetitionInfo& info, int teamIndex) {
  return static_cast<RosterId>(static_cast<int>(info.firstRoster) + teamIndex);
}

}  // namespace cricket
