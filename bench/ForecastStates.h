#pragma once

#include "common/MatchStates.h"
#include "session/MatchState.h"

// The states the forecast and advice benchmarks play on from, natively and in WebAssembly
// alike.
namespace bench {

// The start of a BBL chase after a middling first innings of twenty overs.
inline session::MatchState StartOfChase() {
  session::MatchState state = testing_support::LimitedOvers(session::Competition::BBL, 20);
  state.innings = 2;
  state.scores[0] = {160, 7, 120};
  return state;
}

// A BBL first innings just after its fourth wicket, in the 11th over.
inline session::MatchState FirstInningsAfterAWicket() {
  session::MatchState state = testing_support::LimitedOvers(session::Competition::BBL, 20);
  state.scores[0] = {84, 4, 65};
  return state;
}

// The first ball of an ODI.
inline session::MatchState StartOfODI() {
  return testing_support::LimitedOvers(session::Competition::ODI, 50);
}

// The first ball of a Test.
inline session::MatchState StartOfTest() { return testing_support::TestMatch(); }

}  // namespace bench
