#pragma once

#include "session/MatchState.h"

// The states the forecast benchmarks play on from, natively and in WebAssembly alike.
namespace bench {

// The start of a BBL chase after a middling first innings of twenty overs.
inline session::MatchState StartOfChase() {
  session::MatchState state;
  state.competition = session::Competition::BBL;
  state.oversPerInnings = 20;
  state.innings = 2;
  state.scores[0] = {160, 7, 120};
  state.teams = {"Sixers", "Stars"};
  return state;
}

// The first ball of a Test.
inline session::MatchState StartOfTest() {
  session::MatchState state;
  state.competition = session::Competition::Test;
  state.oversPerInnings = 0;
  state.inningsPerSide = 2;
  state.teams = {"Australia", "England"};
  return state;
}

}  // namespace bench
