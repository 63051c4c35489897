#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "season/SeasonOdds.h"

namespace season {

inline constexpr long long kMostSeasons = 1'000'000;

// The options of `dicecricket season` beyond the competition.
struct SeasonCommandOptions {
  std::optional<std::uint64_t> seed;  // nothing: a fresh seed, printed with the season
  bool json = false;
  std::optional<std::string> cricsheetDir;
  std::optional<long long> seasons;  // many seasons: the odds instead of one season
  std::optional<int> threads;        // nothing: one for every core
};

// The `season` command: plays one season and prints it (or its JSON, and writes its matches
// as Cricsheet files), or plays many and prints each side's odds. A one-line error and 2 for
// words or options it cannot use, 1 when the season cannot be played or written.
int RunSeasonCommand(std::string_view competition, const SeasonCommandOptions& options,
                     std::ostream& out, std::ostream& err);

}  // namespace season
