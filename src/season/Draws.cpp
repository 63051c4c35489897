#include "season/Draws.h"

#include "session/Seed.h"

namespace season {

namespace {
// PCG streams apart from the game's dice (stream 54) and from each other.
constexpr std::uint64_t kTossStream = 0x544f5353;       // "TOSS"
constexpr std::uint64_t kSuperOverStream = 0x5355504f;  // "SUPO"
}  // namespace

// Even indices of the season's derived seeds are the matches' dice, odd ones their tosses.
std::uint64_t MatchSeed(std::uint64_t seasonSeed, int matchNumber) {
  return session::DerivedSeed(seasonSeed, 2 * static_cast<std::uint64_t>(matchNumber));
}

Toss TossOf(std::uint64_t seasonSeed, int matchNumber) {
  platform::Pcg32 coin(
      session::DerivedSeed(seasonSeed, 2 * static_cast<std::uint64_t>(matchNumber) + 1),
      kTossStream);
  // A computer side that wins the toss bats or fields with even chances.
  const bool homeWon = coin.Bounded(2) == 0;
  const bool bat = coin.Bounded(2) == 0;
  return {homeWon, bat};
}

SuperOverDice::SuperOverDice(std::uint64_t matchSeed) : generator_(matchSeed, kSuperOverStream) {}

int SuperOverDice::Range(int min, int max) {
  if (max <= min) return min;
  return min + static_cast<int>(generator_.Bounded(static_cast<std::uint32_t>(max - min)));
}

}  // namespace season
