/*
 * Scales seeded 32-bit draws to uniform integers from min up to but excluding max.
 */
#include "session/ForecastDice.h"

namespace session {

ForecastDice::ForecastDice(std::uint64_t seed) : generator_(seed, kForecastStream) {}

int ForecastDice::Range(int min, int max) {
  // An empty range consumes no draw.
  if (max <= min) return min;
  const auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t product = std::uint64_t{generator_.Next()} * bound;
  if (static_cast<std::uint32_t>(product) < bound) {
    // Unsigned wraparound makes this 2^32 mod bound: for bound 6 it is 4, so low words 0 to 3 are
    // redrawn, keeping values equally likely.
    const std::uint32_t threshold = -bound % bound;
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = std::uint64_t{generator_.Next()} * bound;
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) +
                          static_cast<std::int64_t>(product >> 32));
}

}  // namespace session
