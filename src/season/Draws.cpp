#include "season/Draws.h"

#include "session/ScriptedRandom.h"
#include "session/Seed.h"

namespace season {

namespace {

// PCG streams apart from the game's dice (stream 54) and from each other.
constexpr std::uint64_t kTossStream = 0x544f5353;       // "TOSS"
constexpr std::uint64_t kSuperOverStream = 0x5355504f;  // "SUPO"
// What tells the season's two derived streams apart: the matches' dice and their tosses.
constexpr std::uint64_t kMatchSalt = 0x4d41544348000000;  // "MATCH"
constexpr std::uint64_t kTossSalt = 0x544f535300000000;   // "TOSS"

// The season seed mixed with a salt for each kind of draw, so that seasons of neighbouring
// seeds share no match and no toss.
std::uint64_t StreamBase(std::uint64_t seasonSeed, std::uint64_t salt) {
  return session::DerivedSeed(seasonSeed ^ salt, 0);
}

}  // namespace

std::uint64_t MatchSeed(std::uint64_t seasonSeed, int matchNumber) {
  return session::DerivedSeed(StreamBase(seasonSeed, kMatchSalt),
                              static_cast<std::uint64_t>(matchNumber));
}

Toss TossOf(std::uint64_t seasonSeed, int matchNumber) {
  platform::Pcg32 coin(session::DerivedSeed(StreamBase(seasonSeed, kTossSalt),
                                            static_cast<std::uint64_t>(matchNumber)),
                       kTossStream);
  // A computer side that wins the toss bats or fields with even chances.
  const bool homeWon = coin.Bounded(2) == 0;
  const bool bat = coin.Bounded(2) == 0;
  return {homeWon, bat};
}

SuperOverDice::SuperOverDice(std::uint64_t matchSeed) : generator_(matchSeed, kSuperOverStream) {}

int SuperOverDice::Range(int min, int max) {
  if (!queue_.empty()) return session::TakeQueued(queue_, min, max);
  if (max <= min) return min;
  return min + static_cast<int>(generator_.Bounded(static_cast<std::uint32_t>(max - min)));
}

}  // namespace season
