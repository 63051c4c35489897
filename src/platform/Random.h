#pragma once

#include <cstdint>

namespace platform {

// A draw uniform in [0, bound) from raw 32-bit values: values below 2^32 mod bound would make
// the low results more likely, so they are rejected and the next value taken.
template <class NextRaw>
std::uint32_t BoundedDraw(std::uint32_t bound, NextRaw&& next) {
  const std::uint32_t threshold = -bound % bound;
  for (;;) {
    const std::uint32_t r = next();
    if (r >= threshold) return r % bound;
  }
}

// The PCG32 generator (O'Neill, pcg-random.org: the minimal C implementation, XSH RR 64/32).
class Pcg32 {
 public:
  Pcg32(std::uint64_t seed, std::uint64_t stream);
  std::uint32_t Next();
  // Uniform in [0, bound) without modulo bias.
  std::uint32_t Bounded(std::uint32_t bound) {
    return BoundedDraw(bound, [this] { return Next(); });
  }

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
