// A whole season as `dicecricket season` plays it: every league and play-off match through
// the session on one game, the table and the play-offs; and many seasons on many threads, as
// `--seasons` plays them, each thread the same number of seasons so that perfect scaling
// keeps the time per iteration flat.
#include <thread>

#include <benchmark/benchmark.h>

#include "season/Leaders.h"
#include "season/SeasonOdds.h"
#include "session/MatchPlayer.h"

namespace bench {
namespace {

void BM_Season(benchmark::State& state, session::Competition competition) {
  session::MatchPlayer player;  // one game, season after season, as one thread keeps it
  std::uint64_t seed = 1;
  std::size_t matches = 0;
  for (auto _ : state) {
    const season::SeasonResult result = season::PlaySeason(player, competition, seed++);
    benchmark::DoNotOptimize(season::LeadersOf(result).runs.size());
    matches += result.matches.size();
  }
  state.counters["matches"] =
      benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_Season, IPL, session::Competition::IPL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Season, BBL, session::Competition::BBL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Season, ODI, session::Competition::ODI)->Unit(benchmark::kMillisecond);

constexpr int kSeasonsPerThread = 32;

// The argument is the number of threads; 0 stands for one per core.
void BM_Seasons(benchmark::State& state) {
  const int threads = state.range(0) != 0
                          ? static_cast<int>(state.range(0))
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const auto seasons = static_cast<std::uint64_t>(kSeasonsPerThread * threads);
  std::uint64_t seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        season::PlaySeasons(session::Competition::IPL, seed++, seasons, threads).seasons);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(seasons));
  state.counters["threads"] = threads;
}
BENCHMARK(BM_Seasons)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
