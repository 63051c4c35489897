#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "season/Draws.h"
#include "season/Season.h"

namespace season {

// How many times the rest of a season is played on for its title race: every side's chance to
// one in a thousand, its 95 % interval within three points either way.
inline constexpr int kTitleRaceSize = 1'000;
// The continuations a worker plays at a time, so that a match's forecast waiting behind a title
// race is never kept long.
inline constexpr int kTitleRaceSlice = 25;

// A title race that cannot be played on from the matches it was given: they are not the
// season's own, in order.
struct TitleRaceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The title race as a season stands after its first matches, for a worker to play on: the
// season's draws, the matches played (each at the level of the table: its sides, their innings
// and the winner), how many continuations and the seed of their own dice. A plain copy, so that
// it can be handed to another thread or, as JSON, to a Web Worker.
struct TitleRaceRequest {
  SeasonSeed season;
  std::vector<MatchResult> played;  // matches 1 to played.size(), their cards left out
  int n = kTitleRaceSize;
  std::uint64_t seed = 0;
};

// The request of the race after the first `count` of the season's matches (as far as they go).
TitleRaceRequest TitleRaceAfter(const SeasonSeed& season, const std::vector<MatchResult>& matches,
                                std::size_t count);

// The seed of the season's continuations: dice of their own, never the season's. Continuation i
// plays match m with dice seeded from this, i and m alone, so the race from a state is the same
// every time and on every build, and the races from two states of a season play every match
// still ahead of both with the same dice: what moves between them is what was played between.
std::uint64_t TitleRaceSeed(const SeasonSeed& season);

// What continuations add up to, per team index. Whole numbers, so that slices played apart add
// up to the very same tally. A title shared (a tied Test final) is half a title each.
struct TitleRaceTally {
  std::uint64_t continuations = 0;
  std::array<std::uint64_t, session::kTeamsPerCompetition> titleHalves{};
  std::array<std::uint64_t, session::kTeamsPerCompetition> playoffs{};

  void Merge(const TitleRaceTally& other);
  bool operator==(const TitleRaceTally&) const = default;
};

// Plays continuations `first` to `first + count - 1` of the request: each the rest of the
// season, every match at the level of the score with the game's own dice and rules (the toss
// drawn, a tie settled by super overs where the rules have them), on dice of its own (see
// TitleRaceSeed). TitleRaceError when the matches played are not the season's own in order.
TitleRaceTally PlayTitleRace(const TitleRaceRequest& request, std::uint64_t first,
                             std::uint64_t count);

// Refuses (TitleRaceError) a tally that is not the whole of the request's continuations: their
// number, each side's counts within them, one title and every play-off place in each.
void CheckTally(const TitleRaceRequest& request, const TitleRaceTally& tally);

// Each side's chance, by team index, from 0 to 1: of the title (a decided race is exactly 1 for
// the champion and 0 for the rest) and of a place in the play-offs.
struct TitleRace {
  int n = 0;
  std::array<double, session::kTeamsPerCompetition> title{};
  std::array<double, session::kTeamsPerCompetition> playoffs{};
  bool operator==(const TitleRace&) const = default;
};
TitleRace OddsOf(const TitleRaceTally& tally);

// The whole request, played on here: PlayTitleRace over every continuation.
TitleRace WorkOut(const TitleRaceRequest& request);

}  // namespace season
