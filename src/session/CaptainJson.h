#pragma once

#include <nlohmann/json.hpp>

#include "session/Captains.h"

namespace session {

// Captain mode as the driver's dump shows it: {"player", "opponent", "inPlay", "batting",
// "intent", "plan", "intentIsPlayers", "planIsPlayers", "bowlerDue", "mayBowl" (the cards),
// "nextBowler"}, the options in lower case as the driver's commands name them.
nlohmann::ordered_json CaptainJson(const CaptainView& view);

}  // namespace session
