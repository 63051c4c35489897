#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace headless {

// The `merge` command: reads the tally files that shards of one `stats` or `season --seasons`
// run wrote and prints the report one run over all their matches (or seasons) prints, as text
// or JSON, byte for byte and in whatever order the files are given. A file that cannot be read
// or is not a sound tally, tallies of different runs (builds, seeds, competitions, teams,
// captains' policies) and ranges that overlap or leave a gap are refused in one line on `err`,
// with status 2.
int RunMerge(const std::vector<std::string>& files, bool json, std::ostream& out,
             std::ostream& err);

}  // namespace headless
