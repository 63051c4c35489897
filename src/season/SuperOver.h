#pragma once

#include <stdexcept>

#include "platform/Random.h"
#include "season/MatchResult.h"

namespace season {

// The most super overs played before a match is given up as undecidable: far beyond any tie
// the dice can bring about, it stops a loop, never a real match.
inline constexpr int kMostSuperOvers = 1000;

struct SuperOverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Settles a tied limited-overs match by super overs, each side facing one over with two
// wickets to lose and the competition's own dice, rolled from `dice`. The side that batted
// second in the match bats first. The batters are the top three of each side's batting order
// in the match; the bowler is the bowling side's first bowler in bowling order who has overs
// left under the match's quota (four in a T20, ten in an ODI) after the match itself. A tied
// super over is played again, by the same players. Fills the match's super overs and winner.
void SettleBySuperOvers(MatchResult& match, session::Competition competition,
                        platform::RandomSource& dice);

// The same super overs a ball at a time, for a player who watches them: each Bowl() rolls one
// ball from `dice`; a tied pair starts the next. Played to the end it fills the match's super
// overs and winner exactly as SettleBySuperOvers does.
class SuperOvers {
 public:
  // `match` (tied, its card filled) is kept by reference and filled as the overs go.
  SuperOvers(MatchResult& match, session::Competition competition);

  // One ball; nothing once decided. Throws SuperOverError past kMostSuperOvers.
  void Bowl(platform::RandomSource& dice);
  bool decided() const { return match_.winner.has_value(); }
  // The pair being bowled (the last one once decided), and which of its overs is on.
  const SuperOverPair& pair() const { return pair_; }
  int side() const { return side_; }
  int played() const { return played_; }  // pairs finished
  // The batters at either end for the next ball, as places in the over's `batters`.
  int striker() const { return striker_; }
  int nonStriker() const { return nonStriker_; }

 private:
  void StartPair();

  MatchResult& match_;
  session::Competition competition_;
  SuperOverPair pair_{};
  int side_ = 0;
  int played_ = 0;
  int striker_ = 0, nonStriker_ = 1;
};

}  // namespace season
