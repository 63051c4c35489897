#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace session {

// A seed written as a whole number from 0 to 2^64-1 in plain decimal; nothing for any other
// word ("-4", "1e3", " 7", "").
std::optional<std::uint64_t> ParseSeed(std::string_view word);

// The seed of match `index` of a run seeded with `runSeed`: SplitMix64 of the mixed run seed
// plus the index, so that every match has its own well-mixed seed, `sim` with that seed
// replays it, and runs with different seeds (even adjacent ones) share no matches.
std::uint64_t DerivedSeed(std::uint64_t runSeed, std::uint64_t index);

// The seeds the game makes up itself are below this: at most six digits, short enough to read
// beside the keys of an 80-column screen and to type after `--seed` (which takes any 64-bit
// seed).
inline constexpr std::uint64_t kShortSeeds = 1'000'000;

// A seed of its own for a new launch, from the system's entropy; short.
std::uint64_t FreshSeed();

// The seed of the match after one played from `seed` in the same launch: a different seed
// of its own, the same for the same seed on every build, and short.
std::uint64_t NextMatchSeed(std::uint64_t seed);

}  // namespace session
