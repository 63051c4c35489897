// The forecast in WebAssembly, as the page's worker plays it: 1,000 continuations from the
// start of a T20 chase, to read against BM_Forecast/T20SecondInnings/1000 natively.
#include "ForecastStates.h"
#include "benchmark/benchmark.h"
#include "session/Forecast.h"

namespace bench {
namespace {

void BM_Forecast_T20SecondInnings_1000(benchmark::State& state) {
  const session::MatchState from = StartOfChase();
  std::uint64_t seed = 0;
  double firstSide = 0;  // kept, so that no forecast is left unplayed
  for (auto _ : state) firstSide += session::ForecastFrom(from, 1000, seed++).win[0];
  state.counters["firstSide"] = benchmark::Counter(firstSide, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Forecast_T20SecondInnings_1000);

}  // namespace
}  // namespace bench
