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

// The competition's name in ASCII ("IPL" is 0x49504c): never 0, the index of the streams of
// the season seed alone.
std::uint64_t CompetitionSalt(session::Competition competition) {
  std::uint64_t salt = 0;
  for (const char c : session::InfoOf(competition).name) {
    salt = salt << 8 | static_cast<unsigned char>(c);
  }
  return salt;
}

// The season seed mixed with a salt for each kind of draw (and with the competition), so that
// seasons of neighbouring seeds, or of one seed in two competitions, share no match and no toss.
std::uint64_t StreamBase(const SeasonSeed& season, std::uint64_t salt) {
  const std::uint64_t competition =
      season.streams == SeedStreams::WithCompetition ? CompetitionSalt(season.competition) : 0;
  return session::DerivedSeed(season.seed ^ salt, competition);
}

}  // namespace

std::uint64_t MatchSeed(const SeasonSeed& season, int matchNumber) {
  return session::DerivedSeed(StreamBase(season, kMatchSalt),
                              static_cast<std::uint64_t>(matchNumber));
}

Toss TossOf(const SeasonSeed& season, int matchNumber) {
  platform::Pcg32 coin(
      session::DerivedSeed(StreamBase(season, kTossSalt), static_cast<std::uint64_t>(matchNumber)),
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
