#pragma once

#include <cstdint>

namespace platform {

// The PCG32 generator (O'Neill, pcg-random.org: the minimal C implementation, XSH RR 64/32).
class Pcg32 {
 public:
  Pcg32(std::uint64_t seed, std::uint64_t stream);
  std::uint32_t Next();
  // Uniform in [0, bound) without modulo bias, by rejecting the short low range.
  std::uint32_t Bounded(std::uint32_t bound);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// The game's dice: every draw is an integer uniform in the half-open range [min, max).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Range(int min, int max) = 0;
};

// Dice from a seeded PCG32: the same seed draws the same numbers on every build.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  int Range(int min, int max) override;

 private:
  Pcg32 generator_;
};

}  // namespace platform
