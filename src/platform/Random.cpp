#include "platform/Random.h"

namespace platform {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Any odd increment selects a stream; this one is fixed so that a seed alone names a match.
constexpr std::uint64_t kGameStream = 54;
}  // namespace

Pcg32::Pcg32(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1u) | 1u) {
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Pcg32::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((-rotation) & 31u));
}

SeededRandom::SeededRandom(std::uint64_t seed) : generator_(seed, kGameStream) {}

int SeededRandom::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + generator_.Bounded(span));
}

}  // namespace platform
