#pragma once

#include <cstdint>
#include <iosfwd>

namespace cricket {
class Scorebook;
}

namespace headless {

// The continuations behind each over's chance on the printed card: fixed, so that the card
// is the same for the same seed and every over costs alike, whatever the competition.
inline constexpr int kOverForecastSize = 1'000;

// Writes who wins from here at the end of every over of innings `innings` of the match in
// `book` played from `seed`, one line an over ("  End of over 3 (24/1): Win chance: ...").
void WriteOverForecasts(const cricket::Scorebook& book, int innings, std::uint64_t seed,
                        std::ostream& out);

}  // namespace headless
