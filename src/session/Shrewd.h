#pragma once

#include <memory>
#include <string_view>

#include "session/Captains.h"

namespace session {

// The Shrewd captain: at each over and after each wicket it takes the option the advice
// (session/Advice.h) gives its side the best chance with, as BestOption picks it, and leaves
// the bowlers to the dice. The advice is worked out exactly, so it needs none of the dice it is
// handed, and a match it captains replays exactly from its seed.
std::unique_ptr<CaptainPolicy> MakeShrewd();

// The Shrewd captain's rule, in words for the help.
std::string_view ShrewdRule();

}  // namespace session
