#pragma once

#include <nlohmann/json.hpp>

#include "season/SeasonOdds.h"
#include "session/ShardStamp.h"

namespace season {

// The tally of many seasons as a tally file keeps it: each side's sums, by team index.
nlohmann::ordered_json TallyJson(const OddsTally& tally);

// The tally of a shard of seasons read back, every field checked against the shard's stamp.
// Throws session::TallyError.
OddsTally ReadOddsTally(const session::TallyFields& tally, const session::ShardStamp& stamp);

}  // namespace season
