#pragma once

#include <nlohmann/json.hpp>

#include "session/Advice.h"

namespace session {

// The advice as scripts read it, Attack first and chances as fractions:
//   {"side": team, "choice": "intent"|"plan", "options": [{"name": "attack", "win": P}, ...],
//    "n": continuations played, 0 when worked out exactly}
nlohmann::ordered_json AdviceJson(const Advice& advice);

}  // namespace session
