// Captain mode's advice: one decision (three options) once the tables it reads are worked
// out, as every decision after the first of a format costs, what working out one pair of
// choices' table costs, once for all the decisions that read it. Whole BBL matches with a
// Shrewd captain are BM_Advice/ShrewdBBLMatches, beside the dice's in ForecastBench.cpp.
#include <benchmark/benchmark.h>

#include "ForecastStates.h"
#include "session/Advice.h"
#include "session/InningsRuns.h"

namespace bench {
namespace {

// The argument is the side choosing: 0 the first team, 1 the second.
void BM_Advice(benchmark::State& state, session::MatchState (*from)()) {
  const session::MatchState match = from();
  const int side = static_cast<int>(state.range(0));
  session::AdviceFrom(match, side, session::Intent::Normal, session::Plan::Normal);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        session::AdviceFrom(match, side, session::Intent::Normal, session::Plan::Normal));
  }
}
BENCHMARK_CAPTURE(BM_Advice, T20SecondInnings, StartOfChase)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Advice, T20FirstInningsAfterAWicket, FirstInningsAfterAWicket)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Advice, ODIStart, StartOfODI)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Advice, TestStart, StartOfTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The table of Attack against a Normal field, worked out afresh each time.
void BM_AdviceTable(benchmark::State& state, session::Format format) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        session::TabulateAfresh(format, session::Intent::Attack, session::Plan::Normal));
  }
  state.counters["chances"] = static_cast<double>(
      session::TabulateAfresh(format, session::Intent::Attack, session::Plan::Normal));
}
BENCHMARK_CAPTURE(BM_AdviceTable, T20, session::Format::T20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AdviceTable, ODI, session::Format::ODI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AdviceTable, Test, session::Format::Test)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
