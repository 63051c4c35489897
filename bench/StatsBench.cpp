// `stats` throughput: whole matches a second, played as `stats` plays them, on one thread and
// on many. Each thread plays the same number of matches, so a perfect scaling keeps the time
// per iteration flat as threads are added.
#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>

#include "headless/StatsRun.h"

namespace bench {
namespace {

constexpr int kMatchesPerThread = 64;

// The argument is the number of threads; 0 stands for one per core.
void BM_Stats(benchmark::State& state, session::Competition competition) {
  const int threads = state.range(0) != 0
                          ? static_cast<int>(state.range(0))
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  headless::StatsRun run{{competition, 0, 1, 2024}, 0, threads, std::nullopt};
  run.matches = static_cast<std::uint64_t>(kMatchesPerThread * threads);
  const std::atomic<bool> stop{false};
  std::uint64_t seed = 0;
  for (auto _ : state) {
    run.fixture.seed = seed++;
    benchmark::DoNotOptimize(headless::PlayMatches(run, stop, nullptr).matches);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(run.matches));
  state.counters["threads"] = threads;
}
BENCHMARK_CAPTURE(BM_Stats, BBL, session::Competition::BBL)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stats, Test, session::Competition::Test)
    ->Arg(1)
    ->Arg(8)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
