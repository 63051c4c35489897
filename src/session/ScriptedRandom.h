#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/Random.h"
#include "session/Refusal.h"

namespace session {

// A queued die that does not fit the draw that takes it.
class DieOutOfRange : public Refusal {
 public:
  DieOutOfRange(int value, int min, int max)
      : Refusal("scripted die " + std::to_string(value) + " is outside the draw [" +
                std::to_string(min) + ", " + std::to_string(max) + ")") {}
};

// Takes the front of `queue` for a draw in [min, max); refuses a value outside it.
int TakeQueued(std::deque<int>& queue, int min, int max);

// Dice for scripted matches: queued values first, then a seeded generator.
class ScriptedRandom : public platform::RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}
  void Queue(int value) { queue_.push_back(value); }
  // Starts again as new dice of `seed` would, with nothing queued.
  void Reseed(std::uint64_t seed) {
    queue_.clear();
    seeded_ = platform::SeededRandom(seed);
  }
  // Takes the next queued value, which must lie in [min, max); else draws from the seed.
  int Range(int min, int max) override;

 private:
  // Scripted dice come only from driver scripts and tests: taking one stays out of the draw
  // itself, so that a match on seeded dice pays for the generator and little more.
  [[gnu::noinline]] int TakeScripted(int min, int max);

  std::deque<int> queue_;
  platform::SeededRandom seeded_;
};

}  // namespace session
