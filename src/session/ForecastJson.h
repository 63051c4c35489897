#pragma once

#include <nlohmann/json.hpp>

#include "session/Forecast.h"

namespace session {

// A forecast as front ends and scripts read it, shares as fractions:
//   {"n", "teams": [first, second], "win": [first, second], "tie", "interval"}
nlohmann::ordered_json ForecastJson(const Forecast& forecast);

}  // namespace session
