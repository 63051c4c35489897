#pragma once

#include <iosfwd>

namespace season {

// `dicecricket records [--json]`: the player's record book, as text or one line of JSON. A
// book that cannot be read is set aside and said in one line, with status 1.
int RunRecordsCommand(bool json, std::ostream& out, std::ostream& err);

}  // namespace season
