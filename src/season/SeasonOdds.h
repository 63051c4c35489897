#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "season/Season.h"

namespace season {

// What many seasons add up to, per team (by team index). Whole numbers only, so that the sum
// over seasons is the same in whatever order the threads add them.
struct TeamOdds {
  std::uint64_t titles = 0;    // won or shared
  std::uint64_t playoffs = 0;  // reached the play-offs (or the ODI semi-finals, the Test final)
  std::int64_t points = 0, pointsSquared = 0;
  std::int64_t position = 0, positionSquared = 0;  // in the table (the ODI: in its group)
};

struct OddsTally {
  std::uint64_t seasons = 0;
  std::array<TeamOdds, session::kTeamsPerCompetition> teams{};

  void Add(const SeasonResult& season);
  void Merge(const OddsTally& other);
};

// A mean with its 95 % interval (normal approximation).
struct Mean {
  double value = 0, low = 0, high = 0;
};
Mean MeanOf(std::int64_t sum, std::int64_t sumOfSquares, std::uint64_t count);

inline constexpr int kMostSeasonThreads = 256;

// Plays `seasons` seasons of the competition on `threads` threads, seasons first to first +
// seasons - 1 of the run, season i on the seed session::DerivedSeed(seed, i); thread t plays
// seasons first + t, first + t + threads, ... on a game of its own. The tally is the same for
// any number of threads. `progress`, when given, is told the seasons done five times a second.
OddsTally PlaySeasons(session::Competition competition, std::uint64_t seed, std::uint64_t seasons,
                      int threads, std::uint64_t first = 0,
                      const std::function<void(std::uint64_t done)>& progress = nullptr);

}  // namespace season
