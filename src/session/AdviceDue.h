#pragma once

#include <vector>

#include "session/Captains.h"
#include "session/MatchState.h"

namespace session {

class Session;

// A piece of advice the player may take now: for the choice of side `side` (its intent while
// it bats, its plan while it fields) in `state`, with the intent and plan standing; what
// `AdviceFrom` works out, on any thread.
struct AdviceAsk {
  MatchState state;
  int side = 0;
  Intent intent = Intent::Normal;
  Plan plan = Plan::Normal;
  bool operator==(const AdviceAsk&) const = default;
};

// The advice of each choice that is the player's to make now, the batting side's intent
// first; none while no choice is his (Captain mode off, no innings in play, the match decided).
std::vector<AdviceAsk> AdviceDue(const Session& game);

}  // namespace session
