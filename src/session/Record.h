#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace cricket {
class Scorebook;
}
namespace platform {
class Platform;
}

// The match record, read-only: the scorebook that the game writes every ball into, held by
// front ends as an opaque handle and read through the session's views of it.
namespace session {

// The scene's match record, or nothing outside a match.
const cricket::Scorebook* RecordOf(const platform::Platform& scene);

// A player's numbers in one innings, straight off the balls; the name is the scorebook's
// own, valid while the match is.
struct PlayerNumbers {
  std::string_view name;
  int runs = 0;     // scored by the batter, or conceded by the bowler
  int balls = 0;    // faced, or bowled
  int wickets = 0;  // taken by the bowler
  bool batted = false;
};

// One innings' totals and every player's numbers, without the scorecard's texts.
struct InningsNumbers {
  int battingSide = 0;  // 0: the first team batted, 1: the second
  int runs = 0;
  int wickets = 0;
  int balls = 0;
  std::array<PlayerNumbers, 11> batters;  // in batting order
  std::array<PlayerNumbers, 6> bowlers;   // by bowling position
};

// Innings `number` (from 1), or nothing before it has begun or when the match was decided
// before it (the fourth innings of a Test won by an innings).
std::optional<InningsNumbers> NumbersOf(const cricket::Scorebook& book, int number);

// One ball as it was scored: the runs off the bat, or a wicket (which scores none).
struct BallScored {
  int runs = 0;
  bool wicket = false;
  bool operator==(const BallScored&) const = default;
};
// The balls of innings `number` (from 1) in the order they were bowled; none before it has
// begun.
std::vector<BallScored> BallsOf(const cricket::Scorebook& book, int number);

// The name of side 0 (the first team) or 1, as the scorebook has it.
std::string_view TeamNameOf(const cricket::Scorebook& book, int side);

// How a decided match was won; nothing for a tie or an undecided match.
struct Win {
  enum Kind { ByRuns, ByWickets, ByInnings } kind = ByRuns;
  int winnerSide = 0;
  int margin = 0;  // runs or wickets
};
std::optional<Win> WinOf(const cricket::Scorebook& book);

}  // namespace session
