#pragma once

#include "session/MatchState.h"

// Matches at the level of the score, as the forecast and the advice play on from them.
namespace testing_support {

inline session::MatchState LimitedOvers(session::Competition competition, int overs) {
  session::MatchState state;
  state.competition = competition;
  state.oversPerInnings = overs;
  state.teams = {"Sixers", "Stars"};
  return state;
}

inline session::MatchState TestMatch() {
  session::MatchState state;
  state.competition = session::Competition::Test;
  state.oversPerInnings = 0;
  state.inningsPerSide = 2;
  state.teams = {"Australia", "England"};
  return state;
}

// A chase of `target` after a first innings all out in its last over, at runs/wickets after
// `balls`.
inline session::MatchState Chase(session::Competition competition, int overs, int target, int runs,
                                 int wickets, int balls) {
  session::MatchState state = LimitedOvers(competition, overs);
  state.innings = 2;
  state.scores[0] = {target, 10, overs * 6};
  state.scores[1] = {runs, wickets, balls};
  return state;
}

// A super over is the same struct: one over and two wickets a side.
inline session::MatchState SuperOverChase(int target, int runs, int wickets, int balls) {
  session::MatchState state = Chase(session::Competition::IPL, 1, target, runs, wickets, balls);
  state.wicketsPerInnings = 2;
  state.scores[0].wickets = 1;
  return state;
}

}  // namespace testing_support
