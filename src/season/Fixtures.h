#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "session/QuickMatch.h"

namespace season {

// Where in the season a match is played.
enum class Stage {
  League,
  Group,
  Qualifier1,
  Eliminator,
  Qualifier2,
  Qualifier,
  Knockout,
  Challenger,
  SemiFinal,
  Final
};

// "league", "group", "qualifier 1", ..., "final": the stage as the JSON names it.
std::string_view StageKey(Stage stage);
// "League", "Group", "Qualifier 1", ..., "Final": as the printed season names it.
std::string_view StageTitle(Stage stage);

// One match on the calendar. Teams are team indices 0 to 7 of the competition.
struct Fixture {
  int number = 1;  // from 1, in the order the season plays them
  Stage stage = Stage::League;
  char group = 0;  // 'A' or 'B' in the ODI groups, else 0
  int home = 0;
  int away = 1;
};

// The ODI's two groups of four, drawn by the season seed; each listed in team order.
using Groups = std::array<std::array<int, 4>, 2>;
Groups DrawGroups(std::uint64_t seasonSeed);

// The league is played in rounds: every side plays once in each run of this many league matches.
inline constexpr int kMatchesPerRound = session::kTeamsPerCompetition / 2;

// The league (or group) matches of a season, numbered from 1:
//   IPL: every pair home and away, 56 matches in fourteen rounds;
//   BBL: every pair once and a return for each pair of neighbours (k, k+1) and opposites
//        (k, k+4) round the team order, 40 matches, each side five at home;
//   ODI: a single round robin within each group, 12 matches, the groups' rounds side by side;
//   Test: a single round robin, 28 Tests.
std::vector<Fixture> LeagueFixtures(session::Competition competition, std::uint64_t seasonSeed);

}  // namespace season
