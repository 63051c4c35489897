// The cost of one scoreboard frame: while a simulate run bowls a ball on every frame, and while
// the scoreboard waits for a press with nothing to bowl.
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "Player.h"
#include "match/Game.h"
#include "platform/DebugLog.h"

namespace bench {
namespace {

// Only RunFrame is timed: the presses between simulate runs and the fresh match after each
// result happen outside the clock.
void BM_T20SimulateFrame(benchmark::State& state) {
  BenchGame bench;
  platform::Platform& platform = bench.platform;
  Player player(platform);
  player.StartMatch(cricket::Competition::BBL);
  std::uint64_t match = 0;
  long long balls = 0;
  long long frames = 0;
  long long allocations = 0;
  for (auto _ : state) {
    if (!player.BeforeFrame()) {
      player.LeaveMatch();
      balls += player.ballsBowled();
      bench.dice.Reseed(MatchSeed(++match));
      player.StartMatch(cricket::Competition::BBL);
      player.BeforeFrame();
    }
    const long long allocationsBefore = CurrentHeap().allocations;
    const auto start = std::chrono::steady_clock::now();
    platform.RunFrame();
    const auto end = std::chrono::steady_clock::now();
    allocations += CurrentHeap().allocations - allocationsBefore;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    ++frames;
  }
  balls += player.ballsBowled();
  state.counters["balls_per_frame"] = static_cast<double>(balls) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_T20SimulateFrame)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);

// A T20 scoreboard after its first frame, the opening bowler chosen and no simulate run going:
// every frame refreshes the cards and the controllers but bowls nothing.
void BM_T20IdleFrame(benchmark::State& state) {
  BenchGame bench;
  platform::Platform& platform = bench.platform;
  Player(platform).StartMatch(cricket::Competition::BBL);
  const long long allocationsBefore = CurrentHeap().allocations;
  for (auto _ : state) platform.RunFrame();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(CurrentHeap().allocations - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_T20IdleFrame)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace bench
