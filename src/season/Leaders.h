#pragma once

#include <string>
#include <vector>

#include "season/Season.h"

namespace season {

// One line of a leaders' list: a player of a team, the figure, and the match it came from
// (for a season's total, the match of the player's best day at it).
struct Leader {
  std::string player;
  int team = 0;
  int value = 0;        // runs, wickets, the score, the wickets of the figures, sixes
  int second = 0;       // highest score: its balls; best bowling: its runs; else 0
  int match = 0;        // the match number
  bool notOut = false;  // highest score: the batter was not out
};

struct Leaders {
  std::vector<Leader> runs, wickets, highestScore, bestBowling, sixes;
};

inline constexpr std::size_t kLeadersListed = 5;

// The season's top five at each, over every match (league and play-offs, super overs left
// out). Level figures are split by the earlier match, then the name.
Leaders LeadersOf(const SeasonResult& season);

}  // namespace season
