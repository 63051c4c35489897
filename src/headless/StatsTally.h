#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "headless/MatchRecord.h"
#include "platform/Proportion.h"

namespace headless {

// Whole numbers counted by value, so that the median and percentiles are exact and two
// counts merge by adding: the same numbers give the same answers however they were split.
class Distribution {
 public:
  void Add(int value);
  void Merge(const Distribution& other);
  // The counts of a tally file, by value from 0, as counts() gives them.
  static Distribution FromCounts(std::vector<std::uint64_t> counts);

  // How many of each value, from 0 (the list may end before the highest value possible).
  const std::vector<std::uint64_t>& counts() const { return counts_; }

  std::uint64_t count() const { return count_; }
  double Mean() const;
  // The smallest value with at least `percent` of the values at or below it (nearest rank);
  // 0 when there are none.
  int Percentile(double percent) const;
  int Lowest() const;
  int Highest() const;
  // How many values lie in [from, to].
  std::uint64_t CountBetween(int from, int to) const;

 private:
  std::vector<std::uint64_t> counts_;  // by value, from 0
  std::uint64_t count_ = 0;
  std::uint64_t sum_ = 0;
};

// Shares and their intervals are worked out below every front end.
using platform::Proportion;
using platform::Wilson;

// Everything the stats report adds up over the matches played.
struct Tally {
  std::uint64_t matches = 0;
  std::array<std::uint64_t, 4> outcomes{};  // by Outcome
  std::array<Distribution, 4> totals;       // by innings, 1st to 4th
  // The margins of the wins of each side (0, 1), by WinKind.
  std::array<std::array<Distribution, 3>, 2> margins;
  Performance topScore;
  std::uint64_t topScoreMatch = 0;  // the index of the match it was made in
  Performance bestBowling;
  std::uint64_t bestBowlingMatch = 0;

  void Add(const MatchRecord& match, std::uint64_t index);
  // Adds another tally in; the best performances keep the earliest match among equals.
  void Merge(const Tally& other);
};

}  // namespace headless
