#pragma once

#include <cstdint>

#include "session/Forecast.h"
#include "session/MatchState.h"

namespace session {

// A forecast for a front end to work out off the frame (on a worker thread, in a Web Worker):
// a plain copy of the match's state with the size and the seed the game gives its forecast.
struct ForecastRequest {
  MatchState state;
  int n = 0;
  std::uint64_t seed = 0;
  bool operator==(const ForecastRequest&) const = default;
};

// The request of the forecast shown for `state` in the match of `matchSeed`.
ForecastRequest RequestFor(const MatchState& state, std::uint64_t matchSeed);

// The forecast the request asks for; refuses as ForecastFrom does.
Forecast WorkOut(const ForecastRequest& request);

}  // namespace session
