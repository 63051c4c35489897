// The Cricsheet export of a whole Test match, the longest match there is.
#include <benchmark/benchmark.h>

#include "Player.h"
#include "result/Scorebook.h"
#include "session/Cricsheet.h"

namespace bench {
namespace {

// One iteration turns the scorebook of a finished Test match into its JSON text.
void BM_CricsheetTestMatch(benchmark::State& state) {
  BenchGame bench;
  Player player(bench.platform);
  player.StartMatch(cricket::Competition::Test);
  while (player.BeforeFrame()) bench.platform.RunFrame();
  const cricket::Scorebook* book = cricket::FindScorebook(bench.platform);
  if (book == nullptr) {
    state.SkipWithError("no scorebook at the end of the match");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = session::CricsheetText(*book, "2025-12-23");
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["balls"] = static_cast<double>(book->deliveries().size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CricsheetTestMatch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace bench
