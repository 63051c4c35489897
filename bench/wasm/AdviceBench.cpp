// Captain mode's advice in WebAssembly, as the page's worker works it out: one T20 decision
// once its tables are out, and a T20 table worked out afresh, to read against BM_Advice and
// BM_AdviceTable natively.
#include "ForecastStates.h"
#include "benchmark/benchmark.h"
#include "session/Advice.h"
#include "session/InningsRuns.h"

namespace bench {
namespace {

void BM_Advice_T20SecondInnings_1(benchmark::State& state) {
  const session::MatchState from = StartOfChase();
  double normal =
      session::AdviceFrom(from, 1, session::Intent::Normal, session::Plan::Normal).win[1];
  for (auto _ : state) {
    normal += session::AdviceFrom(from, 1, session::Intent::Normal, session::Plan::Normal).win[1];
  }
  state.counters["normal"] = benchmark::Counter(normal, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Advice_T20SecondInnings_1);

void BM_Advice_T20FirstInningsAfterAWicket_0(benchmark::State& state) {
  const session::MatchState from = FirstInningsAfterAWicket();
  double normal = 0;
  for (auto _ : state) {
    normal += session::AdviceFrom(from, 0, session::Intent::Normal, session::Plan::Normal).win[1];
  }
  state.counters["normal"] = benchmark::Counter(normal, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Advice_T20FirstInningsAfterAWicket_0);

void BM_AdviceTable_T20(benchmark::State& state) {
  double chances = 0;
  for (auto _ : state) {
    chances += static_cast<double>(session::TabulateAfresh(
        session::Format::T20, session::Intent::Attack, session::Plan::Normal));
  }
  state.counters["chances"] = benchmark::Counter(chances, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AdviceTable_T20);

}  // namespace
}  // namespace bench
