#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/MatchResult.h"

namespace season {

// A tied match's super overs as the player watches them, ball by ball: one over and two
// wickets each side, the side that batted second in the match batting first, a tie played
// again. The dice are the super overs' own stream from the match seed, so the overs bowled
// here are those the season engine would bowl for the same match.
struct SuperOverScene {
  std::string label = "Super over";
  int round = 1;            // 1 for the first super over, 2 when the first was tied...
  std::string battingTeam;  // display names
  std::string bowlingTeam;
  std::string striker, nonStriker, bowler;
  int runs = 0, wickets = 0, balls = 0;
  std::optional<int> target;           // runs to win, in the second over of a pair
  std::vector<std::string> lastBalls;  // this over's balls: "1", "4", "W", "0", ...
  std::vector<std::string> overs;      // the overs bowled so far: "Royals 11/1 (1.0)"
  bool over = false;                   // decided: `result` says who won
  std::string result;                  // "Royals won the super over"
};

// The scene as the page and the driver read it: every field above by its name, the target
// null in the first over of a pair.
nlohmann::ordered_json SuperOverJson(const SuperOverScene& scene);

}  // namespace season
