/*
 * Adds up many simulated seasons per team and turns the sums into means with intervals.
 * PlaySeasons has each season played from its own derived seed and folded into a tally with Add,
 * and Merge joins two tallies field by field. MeanOf needs the finished sums alone, so no single
 * season has to be kept.
 */
#include "season/SeasonOdds.h"

#include <algorithm>
#include <cmath>

#include "platform/ThreadShares.h"
#include "session/MatchPlayer.h"
#include "session/Seed.h"

namespace season {

void OddsTally::Add(const SeasonResult& season) {
  ++seasons;
  for (int team : season.champions) ++teams[static_cast<std::size_t>(team)].titles;
  for (int team : season.playoffTeams) ++teams[static_cast<std::size_t>(team)].playoffs;
  for (const LeagueTable& table : season.tables) {
    std::int64_t position = 0;
    for (const TableRow& row : table.Ranked()) {
      TeamOdds& odds = teams[static_cast<std::size_t>(row.team)];
      ++position;
      odds.points += row.points;
      // Widened before multiplying, so that the square is worked out in 64 bits.
      odds.pointsSquared += static_cast<std::int64_t>(row.points) * row.points;
      odds.position += position;
      odds.positionSquared += position * position;
    }
  }
}

void OddsTally::Merge(const OddsTally& other) {
  seasons += other.seasons;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    TeamOdds& mine = teams[t];
    const TeamOdds& theirs = other.teams[t];
    mine.titles += theirs.titles;
    mine.playoffs += theirs.playoffs;
    mine.points += theirs.points;
    mine.pointsSquared += theirs.pointsSquared;
    mine.position += theirs.position;
    mine.positionSquared += theirs.positionSquared;
  }
}

Mean MeanOf(std::int64_t sum, std::int64_t sumOfSquares, std::uint64_t count) {
  if (count == 0) return {};
  const double n = static_cast<double>(count);
  const double mean = static_cast<double>(sum) / n;
  // One value shows no spread, and n - 1 would divide by zero below.
  if (count == 1) return {mean, mean, mean};
  // The sample variance from the two sums: points of 10 and 14 give 24 and 296, so (296 - 2 * 12 *
  // 12) / 1 = 8, and half is 1.96 * sqrt(8 / 2) = 3.92. Rounding can leave a tiny negative
  // difference for equal values; max makes it 0 before the square root.
  const double variance =
      std::max(0.0, (static_cast<double>(sumOfSquares) - n * mean * mean) / (n - 1));
  const double half = 1.959963984540054 * std::sqrt(variance / n);
  return {mean, mean - half, mean + half};
}

OddsTally PlaySeasons(session::Competition competition, std::uint64_t seed, std::uint64_t seasons,
                      int threads, std::uint64_t first,
                      const std::function<void(std::uint64_t done)>& progress) {
  const auto play = [&](session::MatchPlayer& player, OddsTally& tally, std::uint64_t i) {
    tally.Add(PlaySeason(player, competition, session::DerivedSeed(seed, i)));
  };
  const std::atomic<bool> never{false};
  return platform::PlayShares<session::MatchPlayer, OddsTally>(
      {first, seasons, std::clamp(threads, 1, kMostSeasonThreads)}, play, never, progress);
}

}  // namespace season
