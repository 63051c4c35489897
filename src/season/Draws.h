#pragma once

#include <cstdint>
#include <deque>

#include "platform/Random.h"
#include "session/Competitions.h"

namespace season {

// How a season's match seeds and tosses are drawn from its seed. The streams of the season
// seed and the competition are every new season's, so that the IPL and the BBL of one seed (or
// match k of every competition) share no match; the season seed's alone are those of the
// seasons saved in format 1, which play on as they were begun.
enum class SeedStreams { SeasonSeedOnly, WithCompetition };

// What a season's draws come from.
struct SeasonSeed {
  session::Competition competition = session::Competition::IPL;
  std::uint64_t seed = 0;
  SeedStreams streams = SeedStreams::WithCompetition;
};

// Match k of a season plays its dice from MatchSeed(season, k) and tosses from a stream of its
// own, so that `sim` with the match seed replays the match and the toss takes nothing from its
// dice. Each stream is the run of SplitMix64 seeds (as `stats` derives them) from a base that
// mixes the season seed with the stream's own salt and the competition.
std::uint64_t MatchSeed(const SeasonSeed& season, int matchNumber);

// The toss: which of the two sides called it right and what it chose.
struct Toss {
  bool homeWon = true;
  bool bat = true;  // else field
};
Toss TossOf(const SeasonSeed& season, int matchNumber);

// The dice of a tied match's super overs: a stream of their own from the match seed, so
// they take nothing from the match's dice and a match that was not tied replays unchanged.
// Dice queued (a script's) come first.
class SuperOverDice : public platform::RandomSource {
 public:
  explicit SuperOverDice(std::uint64_t matchSeed);
  void Queue(int value) { queue_.push_back(value); }
  int Range(int min, int max) override;

 private:
  platform::Pcg32 generator_;
  std::deque<int> queue_;
};

}  // namespace season
