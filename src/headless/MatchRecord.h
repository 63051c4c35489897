#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace session {
struct InningsEnd;
}

namespace headless {

// One innings as the scoreboard shows it at its end.
struct InningsTotal {
  int side = 0;  // 0: the first team batted, 1: the second
  int runs = 0;
  int wickets = 0;
  int balls = 0;
};

// A batter's innings or a bowler's figures, and where they were made.
struct Performance {
  std::string name;
  int side = 0;     // the player's side: 0 the first team, 1 the second
  int innings = 0;  // 1 to 4; 0: nothing recorded yet
  int runs = 0;     // scored by the batter, or conceded by the bowler
  int balls = 0;    // faced by the batter
  int wickets = 0;  // taken by the bowler
};

// Who won: the first team, the second, neither (a tie), or the match never finished.
enum class Outcome { FirstTeam, SecondTeam, Tie, NoResult };
// How a side won: by runs, by wickets in hand, or by an innings (and runs) in a Test.
enum class WinKind { ByRuns, ByWickets, ByInnings };

// What the stats keep of one whole match.
struct MatchRecord {
  std::array<InningsTotal, 4> innings{};
  int inningsPlayed = 0;
  Outcome outcome = Outcome::NoResult;
  WinKind kind = WinKind::ByRuns;
  int margin = 0;        // runs or wickets
  Performance topScore;  // the highest score in the match, the earliest first
  Performance bestBowling;

  // Reads the innings that has just ended off the match's scorebook, and after the last one
  // how the match was won.
  void AddInnings(const session::InningsEnd& end);
  // Settles who won: the side the scorebook's margin names, a tie when a finished match has
  // no margin, no result when it never finished.
  void Finish(bool finished);

 private:
  std::optional<int> winnerSide_;
};

// Whether `a` is a better innings than `b`: more runs, then fewer balls.
bool BetterScore(const Performance& a, const Performance& b);
// Whether `a` is better bowling than `b`: more wickets, then fewer runs.
bool BetterBowling(const Performance& a, const Performance& b);

}  // namespace headless
