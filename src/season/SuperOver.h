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

}  // namespace season
