#pragma once

#include <cstdint>

#include "season/CaptainSetting.h"
#include "session/Competitions.h"

namespace terminal {

// A season to start in the terminal: the competition, the player's side (team index 0 to 7),
// the season's seed and its Captain setting.
struct NewSeason {
  session::Competition competition = session::Competition::IPL;
  int team = 0;
  std::uint64_t seed = 0;
  season::CaptainSetting captains;
};

}  // namespace terminal
