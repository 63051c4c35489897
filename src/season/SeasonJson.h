#pragma once

#include <nlohmann/json.hpp>

#include "season/Season.h"

namespace season {

// The whole season as one JSON document: {"competition", "seed", "matches", "table",
// "champion", "leaders"}. Numbers are numbers; seeds are strings, being 64-bit.
nlohmann::ordered_json SeasonJson(const SeasonResult& season);

}  // namespace season
