// A whole season as `dicecricket season` plays it: every league and play-off match through
// the session on one game, the table and the play-offs; a slice of the hub's title race; and
// many seasons on many threads, as `--seasons` plays them, each thread the same number of seasons
// so that perfect scaling keeps the time per iteration flat.
#include <thread>

#include <benchmark/benchmark.h>

#include "season/Leaders.h"
#include "season/SeasonOdds.h"
#include "season/TitleRace.h"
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

// The hub's title race: one worker's slice of continuations, the rest of the season played on
// at the level of the score, from the season's start (the longest race) and from half way.
void BM_TitleRace(benchmark::State& state, session::Competition competition, bool halfWay) {
  session::MatchPlayer player;
  const season::SeasonResult played = season::PlaySeason(player, competition, 7);
  const std::size_t from = halfWay ? played.matches.size() / 2 : 0;
  const season::TitleRaceRequest request =
      season::TitleRaceAfter({competition, 7}, played.matches, from);
  std::uint64_t first = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        season::PlayTitleRace(request, first, season::kTitleRaceSlice).continuations);
    first += season::kTitleRaceSlice;
  }
  state.SetItemsProcessed(state.iterations() * season::kTitleRaceSlice);
}
BENCHMARK_CAPTURE(BM_TitleRace, IPLStart, session::Competition::IPL, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleRace, IPLHalfWay, session::Competition::IPL, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleRace, TestStart, session::Competition::Test, false)
    ->Unit(benchmark::kMillisecond);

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
