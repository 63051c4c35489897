#pragma once

#include <cstdint>
#include <deque>

#include "platform/Random.h"

namespace season {

// Match k of a season seeded S plays its dice from MatchSeed(S, k) and tosses from a stream
// of its own, so that `sim` with the match seed replays the match and the toss takes nothing
// from its dice. Each stream is the run of SplitMix64 seeds (as `stats` derives them) from a
// base that mixes S with the stream's own salt.
std::uint64_t MatchSeed(std::uint64_t seasonSeed, int matchNumber);

// The toss: which of the two sides called it right and what it chose.
struct Toss {
  bool homeWon = true;
  bool bat = true;  // else field
};
Toss TossOf(std::uint64_t seasonSeed, int matchNumber);

// The dice of a tied match's super overs: a stream of their own from the match seed, so
// they take nothing from the match's dice and a match that was not tied replays unchanged.
// Dice queued (a script's) come first.
class SuperOverDice : public platform::RandomSource {
 public:
  explicit SuperOverDice(std::uint64_t matchSeed);
  void Queue(int value) { queue_.push_back(value); }
  int Range(int min, int max) override;

 private:
  platform::Pcg32 generator_;
  std::deque<int> queue_;
};

}  // namespace season
