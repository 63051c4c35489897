// Whole matches of each competition, played through the real scenes and buttons.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Player.h"
#include "match/Game.h"
#include "platform/DebugLog.h"

namespace bench {
namespace {

// One iteration is one match: mode menu, team selection, simulate runs and next innings
// until the result shows, then back to the menu.
void BM_WholeMatch(benchmark::State& state, cricket::Competition competition) {
  BenchGame bench;
  Player player(bench.platform);
  std::uint64_t match = 0;
  long long balls = 0;
  long long frames = 0;
  for (auto _ : state) {
    bench.dice.Reseed(MatchSeed(match++));
    frames += player.PlayMatch(competition);
    balls += player.ballsBowled();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["balls"] =
      benchmark::Counter(static_cast<double>(balls), benchmark::Counter::kAvgIterations);
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_WholeMatch, BBL, cricket::Competition::BBL)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WholeMatch, IPL, cricket::Competition::IPL)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WholeMatch, ODI, cricket::Competition::ODI)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WholeMatch, Test, cricket::Competition::Test)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace bench
