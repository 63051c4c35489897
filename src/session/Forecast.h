#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "session/MatchState.h"

namespace session {

// Who wins from here: the share of n continuations of a match, each played to its end with
// the game's own dice and rules, won by each side and tied.
struct Forecast {
  int n = 0;
  std::array<std::string, 2> teams;  // the first and the second side to bat
  std::array<double, 2> win{};
  double tie = 0;
  // The half-width of the 95 % interval: the largest over the three shares.
  double interval = 0;
  bool operator==(const Forecast&) const = default;
};

// The most continuations one forecast may play.
inline constexpr int kMaxForecastSize = 100'000;

// Plays `n` (1 to kMaxForecastSize) continuations of `state`, one after another on one stream
// of dice seeded with `seed`, never the match's dice. A decided match is certain: all to its
// winner. Refuses any other n, and a state that is not Playable. It reads nothing but its
// arguments and the dice tables, so any thread may call it, with no session at hand.
Forecast ForecastFrom(const MatchState& state, int n, std::uint64_t seed);

// The n a front end asks for: 1,000 in a limited-overs match; in a Test as many as a fixed
// budget of one core's time allows for the balls left, by a fixed cost per ball.
int ForecastSize(const MatchState& state);

// The seed of the forecast of `state` in the match of `matchSeed`: the same state of the
// same match always gets the same forecast.
std::uint64_t ForecastSeed(std::uint64_t matchSeed, const MatchState& state);

// "Win chance: Sixers 64%, Stars 35%, tie 1%": whole percentages summing to 100, the tie only
// when it has any.
std::string ForecastText(const Forecast& forecast);

}  // namespace session
