/*
 * Splits a forecast in two: gathering its size and seed beside the state, then running it from
 * those three values.
 */
#include "session/ForecastRequest.h"

namespace session {

ForecastRequest RequestFor(const MatchState& state, std::uint64_t matchSeed) {
  return {state, ForecastSize(state), ForecastSeed(matchSeed, state)};
}

Forecast WorkOut(const ForecastRequest& request) {
  return ForecastFrom(request.state, request.n, request.seed);
}

}  // namespace session
