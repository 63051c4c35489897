#pragma once

#include "platform/Random.h"
#include "session/Competitions.h"

namespace session {

// One ball bowled outside the scenes, as a super over is: what it came to.
struct LooseBall {
  int runs = 0;
  bool wicket = false;
};

// Rolls one ball with the competition's own dice: the T20 dice in the BBL and IPL, the one-day
// dice in the ODI. A Test has no super over, so it rolls the one-day dice too.
LooseBall RollLooseBall(session::Competition competition, platform::RandomSource& random);

}  // namespace session
