#pragma once

#include <cstdint>

#include "platform/Random.h"

namespace session {

// Names the forecasts' own seeds and dice apart from every match's ("fcast" in ASCII).
inline constexpr std::uint64_t kForecastStream = 0x6663617374ULL;

// The dice of everything played on off the match (its forecasts, a season's title race):
// PCG32 on a stream of its own, drawn into a range by a multiply (Lemire's method), which
// needs a division only once in millions of draws, where the match's dice divide twice a draw.
// Uniform all the same, and the same on every build.
class ForecastDice final : public platform::RandomSource {
 public:
  explicit ForecastDice(std::uint64_t seed);
  int Range(int min, int max) override;

 private:
  platform::Pcg32 generator_;
};

}  // namespace session
