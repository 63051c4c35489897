#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/MatchResult.h"
#include "session/Competitions.h"
#include "session/MatchState.h"

namespace season {

// A batter of the over on, as the match board's card shows him.
struct SuperOverBatter {
  std::string name;
  std::string howOut;  // "b P. Kunjumon", "not out" once in; empty while yet to bat
  int runs = 0, balls = 0;
  bool striker = false;  // on strike for the next ball
};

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
  // The score as the match board writes it: wickets/runs and the overs, "1/9 (0.4)".
  std::string score;
  std::optional<int> target;  // runs to win, in the second over of a pair
  // The over's batters in their order, each with his runs and balls, and the bowler's figures
  // as the board gives them: wickets/runs and the overs, "1/9 (0.4)".
  std::vector<SuperOverBatter> batters;
  std::string bowlerFigures;
  std::vector<std::string> lastBalls;  // this over's balls as the board writes them: "1", "4",
                                       // "W", "-" for a dot, ...
  std::vector<std::string> overs;      // the overs bowled so far: "Royals 11/1 (1.0)"
  bool over = false;                   // decided: `result` says who won
  std::string result;                  // "Royals won the super over"
  // Who wins this pair of overs from here ("Win chance: ..."; a tie means another pair).
  std::string forecast;
};

// The pair of overs on, at the level of the score, for a forecast: the side batting first in
// the pair is the first side, one over and two wickets an innings, the one-day dice in a
// Test's super over as the overs themselves roll them.
session::MatchState ForecastState(const SuperOverScene& scene, session::Competition competition);

// What a forecast plays on once the match ends level and super overs follow: the first pair
// from its first ball, the side that batted second in the match batting first.
session::MatchState SuperOversAhead(const MatchResult& match, session::Competition competition);

// The scene as the page and the driver read it: every field above by its name, the target
// null in the first over of a pair.
nlohmann::ordered_json SuperOverJson(const SuperOverScene& scene);

}  // namespace season
