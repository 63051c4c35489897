#include "session/Forecast.h"

namespace session {

Forecast ForecastFrom(const MatchState& state, int n, std::uint64_t /*seed*/) {
  Forecast forecast;
  forecast.n = n;
  forecast.teams = state.teams;
  return forecast;
}

int ForecastSize(const MatchState& /*state*/) { return 1000; }

std::uint64_t ForecastSeed(std::uint64_t matchSeed, const MatchState& /*state*/) {
  return matchSeed;
}

std::string ForecastText(const Forecast& /*forecast*/) { return {}; }

}  // namespace session
