#pragma once

#include <nlohmann/json.hpp>

#include "headless/StatsTally.h"
#include "session/ShardStamp.h"

namespace headless {

// The tally of a stats run as a tally file keeps it: every count by value, the best
// performances with the index of their match.
nlohmann::ordered_json TallyJson(const Tally& tally);

// The tally of a stats shard read back, every field checked against the shard's stamp: its
// matches are those of its range, its best performances were made in them. Throws
// session::TallyError.
Tally ReadTally(const session::TallyFields& tally, const session::ShardStamp& stamp);

}  // namespace headless
