#pragma once

#include "platform/Random.h"
#include "session/Choices.h"
#include "session/Competitions.h"

namespace session {

// One ball bowled outside the scenes, as a super over or a forecast bowls it: what it came to.
struct LooseBall {
  int runs = 0;
  bool wicket = false;
};

// Rolls one ball with the dice the competition's innings are played with: the T20 dice in the
// BBL and IPL, the one-day dice in the ODI, the Test dice in a Test.
LooseBall RollInningsBall(session::Competition competition, platform::RandomSource& random);

// The same with the dice the batting side's `intent` and the fielding side's `plan` make of
// them: the competition's own dice for Normal and Normal, draw for draw.
LooseBall RollChoiceBall(session::Competition competition, Intent intent, Plan plan,
                         platform::RandomSource& random);

// Rolls one ball of a super over with the competition's own dice. A Test has no super over, so
// it rolls the one-day dice.
LooseBall RollLooseBall(session::Competition competition, platform::RandomSource& random);

}  // namespace session
