/*
 * Accumulates match records into counts that can be split between tallies and merged without
 * changing the answers. A Distribution keeps one counter per value plus a running count and sum,
 * and works out its percentiles and extremes by scanning the counters.
 */
#include "headless/StatsTally.h"

#include <algorithm>
#include <cmath>

namespace headless {

// Negative values are counted as 0, in the sum too. The list grows to the largest value seen, so
// memory follows the size of the values and not how many there are.
void Distribution::Add(int value) {
  const auto at = static_cast<std::size_t>(std::max(value, 0));
  if (at >= counts_.size()) counts_.resize(at + 1, 0);
  ++counts_[at];
  ++count_;
  sum_ += at;
}

void Distribution::Merge(const Distribution& other) {
  if (other.counts_.size() > counts_.size()) counts_.resize(other.counts_.size(), 0);
  for (std::size_t i = 0; i < other.counts_.size(); ++i) counts_[i] += other.counts_[i];
  count_ += other.count_;
  sum_ += other.sum_;
}

// Rebuilds the count and sum from the list, so they cannot disagree with it.
Distribution Distribution::FromCounts(std::vector<std::uint64_t> counts) {
  Distribution d;
  d.counts_ = std::move(counts);
  for (std::size_t value = 0; value < d.counts_.size(); ++value) {
    d.count_ += d.counts_[value];
    d.sum_ += value * d.counts_[value];
  }
  return d;
}

double Distribution::Mean() const {
  return count_ == 0 ? 0.0 : static_cast<double>(sum_) / static_cast<double>(count_);
}

// For the values 1, 1, 2 and 3, 50 percent gives rank 2 and so 1, while 90 percent gives ceil(3.6)
// = 4 and so 3. The floor of 1 on the rank makes 0 percent the lowest value, not an unused 0.
int Distribution::Percentile(double percent) const {
  if (count_ == 0) return 0;
  const auto rank = static_cast<std::uint64_t>(
      std::max(1.0, std::ceil(percent / 100.0 * static_cast<double>(count_))));
  std::uint64_t seen = 0;
  for (std::size_t value = 0; value < counts_.size(); ++value) {
    seen += counts_[value];
    if (seen >= rank) return static_cast<int>(value);
  }
  return Highest();
}

int Distribution::Lowest() const {
  for (std::size_t value = 0; value < counts_.size(); ++value) {
    if (counts_[value] != 0) return static_cast<int>(value);
  }
  return 0;
}

int Distribution::Highest() const {
  // Runs one above the value it looks at, because an unsigned index cannot go below 0 to end the
  // loop.
  for (std::size_t value = counts_.size(); value > 0; --value) {
    if (counts_[value - 1] != 0) return static_cast<int>(value - 1);
  }
  return 0;
}

std::uint64_t Distribution::CountBetween(int from, int to) const {
  std::uint64_t n = 0;
  for (int value = std::max(from, 0); value <= to; ++value) {
    if (static_cast<std::size_t>(value) >= counts_.size()) break;
    n += counts_[static_cast<std::size_t>(value)];
  }
  return n;
}

void Tally::Add(const MatchRecord& match, std::uint64_t index) {
  ++matches;
  ++outcomes[static_cast<std::size_t>(match.outcome)];
  for (int i = 0; i < match.inningsPlayed; ++i) {
    totals[static_cast<std::size_t>(i)].Add(match.innings[static_cast<std::size_t>(i)].runs);
  }
  // Ties and matches without a result have no margin, so each side's margins count exactly its
  // wins; ReadTally checks this.
  if (match.outcome == Outcome::FirstTeam || match.outcome == Outcome::SecondTeam) {
    const std::size_t side = match.outcome == Outcome::FirstTeam ? 0 : 1;
    margins[side][static_cast<std::size_t>(match.kind)].Add(match.margin);
  }
  // Matches are added in rising order within a tally, so the first of equals stays.
  if (BetterScore(match.topScore, topScore)) {
    topScore = match.topScore;
    topScoreMatch = index;
  }
  if (BetterBowling(match.bestBowling, bestBowling)) {
    bestBowling = match.bestBowling;
    bestBowlingMatch = index;
  }
}

void Tally::Merge(const Tally& other) {
  matches += other.matches;
  for (std::size_t i = 0; i < outcomes.size(); ++i) outcomes[i] += other.outcomes[i];
  for (std::size_t i = 0; i < totals.size(); ++i) totals[i].Merge(other.totals[i]);
  for (std::size_t side = 0; side < margins.size(); ++side) {
    for (std::size_t kind = 0; kind < margins[side].size(); ++kind) {
      margins[side][kind].Merge(other.margins[side][kind]);
    }
  }
  const auto keep = [](auto better, Performance& mine, std::uint64_t& mineAt,
                       const Performance& theirs, std::uint64_t theirsAt) {
    // Neither beating the other counts as equal, and then the lower match index wins: an equal
    // score from match 7 replaces one from match 40. This makes the result independent of the
    // merge order. The innings test keeps two unset performances from being treated as a tie to
    // settle.
    const bool equal = !better(theirs, mine) && !better(mine, theirs);
    if (better(theirs, mine) || (equal && theirs.innings != 0 && theirsAt < mineAt)) {
      mine = theirs;
      mineAt = theirsAt;
    }
  };
  keep(BetterScore, topScore, topScoreMatch, other.topScore, other.topScoreMatch);
  keep(BetterBowling, bestBowling, bestBowlingMatch, other.bestBowling, other.bestBowlingMatch);
}

}  // namespace headless
