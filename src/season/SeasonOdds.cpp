/*
 * Plays many seasons, shared out among threads, and reduces them to sums per team. Each worker
 * fills its own tally, and the tallies are merged once all threads have ended, so no locking is
 * needed. MeanOf later turns the sums into means with intervals, which is why squares are summed
 * beside the values.
 */
#include "season/SeasonOdds.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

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
      // Widened before multiplying, so the product is formed in 64 bits.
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
  // Values 2, 4 and 6 give sum 12 and squares 56: mean 4, variance (56 - 48) / 2 = 4, and an
  // interval of about 1.74 to 6.26. No values give zeros, and a single value is its own interval,
  // since n - 1 would divide by zero.
  if (count == 0) return {};
  const double n = static_cast<double>(count);
  const double mean = static_cast<double>(sum) / n;
  if (count == 1) return {mean, mean, mean};
  const double variance =
      std::max(0.0, (static_cast<double>(sumOfSquares) - n * mean * mean) / (n - 1));
  const double half = 1.959963984540054 * std::sqrt(variance / n);
  return {mean, mean - half, mean + half};
}

namespace {

// The alignment keeps two workers out of the same 64-byte block, so threads updating their tallies
// do not slow each other down.
struct alignas(64) Worker {
  OddsTally tally;
  std::exception_ptr failure;
};

void PlayShare(session::Competition competition, std::uint64_t seed, std::uint64_t seasons,
               std::uint64_t first, std::uint64_t step, Worker& worker) {
  try {
    session::MatchPlayer player;  // this thread's game, season after season
    // With 10 seasons and 4 threads, the share starting at 1 plays seasons 1, 5 and 9.
    for (std::uint64_t i = first; i < seasons; i += step) {
      worker.tally.Add(PlaySeason(player, competition, session::DerivedSeed(seed, i)));
    }
  } catch (...) {
    // An exception leaving a thread's function would end the program, so it is stored for
    // PlaySeasons to rethrow.
    worker.failure = std::current_exception();
  }
}

}  // namespace

OddsTally PlaySeasons(session::Competition competition, std::uint64_t seed, std::uint64_t seasons,
                      int threads) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  threads = 1;  // this build plays on the calling thread
#endif
  const auto count = static_cast<std::size_t>(std::clamp(threads, 1, kMostSeasonThreads));
  // Sized once before the threads start, because they hold references to the elements.
  std::vector<Worker> workers(count);
  if (count == 1) {
    PlayShare(competition, seed, seasons, 0, 1, workers[0]);
  } else {
    std::vector<std::thread> running;
    for (std::size_t t = 0; t < count; ++t) {
      running.emplace_back(PlayShare, competition, seed, seasons, t, count, std::ref(workers[t]));
    }
    for (std::thread& thread : running) thread.join();
  }
  OddsTally total;
  for (const Worker& worker : workers) {
    // The first failure by worker index is rethrown after all threads are joined, and no partial
    // total is returned.
    if (worker.failure) std::rethrow_exception(worker.failure);
    total.Merge(worker.tally);
  }
  return total;
}

}  // namespace season
