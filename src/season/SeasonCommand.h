#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "season/SeasonOdds.h"
#include "session/ShardStamp.h"

namespace season {

inline constexpr long long kMostSeasons = 1'000'000;

// The options of `dicecricket season` beyond the competition.
struct SeasonCommandOptions {
  std::optional<std::uint64_t> seed;  // nothing: a fresh seed, printed with the season
  bool json = false;
  std::optional<std::string> cricsheetDir;
  std::optional<long long> seasons;  // many seasons: the odds instead of one season
  std::optional<int> threads;        // nothing: one for every core
  std::optional<long long> first;    // the first of the many seasons, from 0
  // Where the odds' tally is written ("-": printed instead of the odds), stamped with `build`.
  std::optional<std::string> tally;
  session::BuildStamp build;
  bool showProgress = false;  // a progress line on `err` while many seasons are played
};

// The odds of many seasons, seasons first to first + tally.seasons - 1 of the run with `seed`,
// as text or one line of JSON.
void WriteOdds(session::Competition competition, std::uint64_t seed, std::uint64_t first,
               const OddsTally& tally, bool json, std::ostream& out);

// The `season` command: plays one season and prints it (or its JSON, and writes its matches
// as Cricsheet files), or plays many and prints each side's odds. A one-line error and 2 for
// words or options it cannot use, 1 when the season (or the tally) cannot be played or written.
int RunSeasonCommand(std::string_view competition, const SeasonCommandOptions& options,
                     std::ostream& out, std::ostream& err);

}  // namespace season
