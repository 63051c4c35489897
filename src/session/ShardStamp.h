#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "session/Competitions.h"
#include "session/TallyFields.h"

namespace session {

// The furthest a run reaches: a shard ends at or before it, so that the counts of any shards
// merged fit their numbers.
inline constexpr std::uint64_t kMostRunLength = 1'000'000'000'000;
// The most matches or seasons one shard holds.
inline constexpr std::uint64_t kMostShardCount = 10'000'000;
// The biggest tally file that is read.
inline constexpr std::size_t kMostTallyBytes = 4 << 20;

// The program a tally was written by.
struct BuildStamp {
  std::string version;
  std::string commit;
  bool operator==(const BuildStamp&) const = default;
};

// What a tally is a share of: the program, the run (its kind, competition, teams, the
// captains' policies and seed) and the range it holds, items first to first + count - 1.
struct ShardStamp {
  std::string kind;  // "stats" or "seasons"
  BuildStamp build;
  Competition competition = Competition::BBL;
  std::vector<int> teams;                               // stats: the two sides; seasons: none
  std::array<std::string, 2> captains{"dice", "dice"};  // how each side's captain decides
  std::uint64_t seed = 0;
  std::uint64_t first = 0;
  std::uint64_t count = 0;

  std::uint64_t end() const { return first + count; }
};

// A tally file: the stamp's fields and the tally itself under "tally", one line of JSON.
std::string TallyFileText(const ShardStamp& stamp, const nlohmann::ordered_json& tally);
// A tally file's text parsed, at most kMostTallyBytes and shallowly nested; throws TallyError.
nlohmann::json ParseTallyFile(std::string_view text);
// The stamp of a parsed tally file, every field checked; throws TallyError.
ShardStamp ReadStamp(const nlohmann::json& file);

// What makes two stamps shares of different runs ("different seeds, 7 and 8"); "" for
// shares of one run.
std::string Difference(const ShardStamp& a, const ShardStamp& b);

}  // namespace session
