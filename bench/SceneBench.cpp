// The cost of loading a scoreboard scene, in time and in heap held.
#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "Player.h"
#include "core/Tags.h"
#include "match/Game.h"
#include "platform/DebugLog.h"
#include "platform/Recycler.h"

namespace bench {
namespace {

// The heap in use: what is live, less the blocks the platform keeps for reuse.
HeapUse InUse() {
  HeapUse use = CurrentHeap();
  use.bytes -= static_cast<long long>(platform::RecycledBytesKept());
  use.blocks -= static_cast<long long>(platform::RecycledBlocksKept());
  return use;
}

// A scene with nothing in it, so that a scoreboard's heap can be told from the rest.
constexpr std::string_view kEmptyScene = "BenchEmpty";

// Reloads the chasing innings of a T20 match: the previous scoreboard is destroyed and freed,
// the new one built and started. The umpire and winner objects stay alive throughout.
void BM_LoadInningsTwo(benchmark::State& state) {
  BenchGame bench;
  platform::Platform& platform = bench.platform;
  Player(platform).StartMatch(cricket::Competition::BBL);
  const long long allocationsBefore = CurrentHeap().allocations;
  for (auto _ : state) platform.LoadScene(cricket::scene::kInningsTwo);
  state.counters["allocs_per_load"] =
      benchmark::Counter(static_cast<double>(CurrentHeap().allocations - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadInningsTwo)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first scoreboard as a player reaches it: continue pressed on the BBL team selection.
// Getting back to the selection through the menus is not timed.
void BM_ContinueToScoreboard(benchmark::State& state) {
  BenchGame bench;
  platform::Platform& platform = bench.platform;
  Player(platform).StartMatch(cricket::Competition::BBL);
  for (auto _ : state) {
    state.PauseTiming();
    Press(platform, "back");
    Press(platform, "t20");
    Press(platform, "bbl");
    state.ResumeTiming();
    Press(platform, "continue");
  }
}
BENCHMARK(BM_ContinueToScoreboard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Heap held by one T20 chasing scoreboard: live bytes with it loaded, less live bytes with an
// empty scene loaded in its place. game_bytes is everything the game holds at that point.
// Blocks the platform keeps for reuse hold no object, so they are not counted.
void BM_ScoreboardHeap(benchmark::State& state) {
  platform::NullLog log;
  ReseedableDice dice(MatchSeed(0));
  const HeapUse beforeGame = InUse();
  cricket::Game game(dice, log);
  platform::Platform& platform = game.platform();
  platform.RegisterScene(std::string(kEmptyScene), [](platform::Platform&) {});
  Player(platform).StartMatch(cricket::Competition::BBL);
  HeapUse empty;
  HeapUse loaded;
  for (auto _ : state) {
    platform.LoadScene(kEmptyScene);
    empty = InUse();
    platform.LoadScene(cricket::scene::kInningsTwo);
    loaded = InUse();
  }
  state.counters["heap_bytes"] = static_cast<double>(loaded.bytes - empty.bytes);
  state.counters["heap_blocks"] = static_cast<double>(loaded.blocks - empty.blocks);
  state.counters["game_bytes"] = static_cast<double>(loaded.bytes - beforeGame.bytes);
}
BENCHMARK(BM_ScoreboardHeap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
