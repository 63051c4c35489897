#pragma once

#include <iosfwd>

#include "season/RecordsView.h"

namespace season {

// The records as `dicecricket records` prints them: the seasons, newest first, with their
// final tables, then each competition's titles, the player's sides against every opponent and
// the all-time lists, each with its qualification rule and the line that replays its match.
void WriteRecords(const RecordsView& view, std::ostream& out);

}  // namespace season
