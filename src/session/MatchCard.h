#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cricket {
class Scorebook;
}
namespace platform {
class Platform;
}

namespace session {

// A batter's innings, read off the balls.
struct BattingFigures {
  std::string name;
  int runs = 0, balls = 0, sixes = 0;
  bool batted = false;
  bool out = false;
};

// A bowler's figures in one innings; every one of the six bowling positions is listed.
struct BowlingFigures {
  std::string name;
  int balls = 0, runs = 0, wickets = 0;
};

// One innings as the scorebook has it.
struct InningsCard {
  int number = 1;       // 1 to 4
  int battingSide = 0;  // 0: the first team batted, 1: the second
  int runs = 0, wickets = 0, balls = 0;
  std::vector<BattingFigures> batting;  // the eleven in batting order
  std::vector<BowlingFigures> bowling;  // bowling positions 1 to 6
};

// A whole match as the scorebook records it, for what keeps score beyond one match.
struct MatchCard {
  std::array<std::string, 2> teams;  // the display names, the first team first
  std::vector<InningsCard> innings;  // those played, in order
  bool decided = false;              // won by one side; a finished match that is not is a tie
  int winnerSide = 0;
  std::string margin;  // "Royals won by 3 wickets (14 balls left)"; empty unless decided
  std::string by;      // the margin's "by ..." without the balls left: "by 3 wickets"
};

// The match on the scoreboard, or nothing outside a match.
std::optional<MatchCard> ReadMatchCard(const platform::Platform& platform);
// The match the scorebook records.
MatchCard ReadMatchCard(const cricket::Scorebook& book);

// The match on the scoreboard as one line of Cricsheet JSON dated `date`, or nothing outside
// a match.
std::optional<std::string> MatchCricsheet(const platform::Platform& platform,
                                          const std::string& date);

}  // namespace session
