// Who wins from here: what a forecast costs beside what whole matches cost. The forecast from
// the start of a T20 chase and 1,000 whole BBL matches as `stats` plays them on one thread run
// together, so that the one is read against the other in the same run; a Test forecast plays
// the continuations its cost model gives for a budget of 200 ms. The same matches with a
// Shrewd captain on one side show what the advice costs a whole match.
#include <array>
#include <atomic>

#include <benchmark/benchmark.h>

#include "ForecastStates.h"
#include "headless/StatsRun.h"
#include "session/Forecast.h"

namespace bench {
namespace {

void ReportForecast(benchmark::State& state, const session::MatchState& from, int n) {
  std::uint64_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(session::ForecastFrom(from, n, seed++));
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["n"] = n;
}

// The argument is the number of continuations.
void BM_Forecast(benchmark::State& state, session::MatchState (*from)()) {
  ReportForecast(state, from(), static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Forecast, T20SecondInnings, StartOfChase)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// A Test forecast from the first ball with the continuations it adapts to.
void BM_TestForecast(benchmark::State& state) {
  const session::MatchState from = StartOfTest();
  ReportForecast(state, from, session::ForecastSize(from));
}
BENCHMARK(BM_TestForecast)->Name("BM_Forecast/TestStart/AdaptedN")->Unit(benchmark::kMillisecond);

// The argument is the number of whole matches, played as `stats` plays them on one thread,
// with the captains given (the dice's: the game as it always was).
void BM_WholeMatches(benchmark::State& state, std::array<session::PolicyName, 2> captains) {
  headless::StatsRun run{{session::Competition::BBL, 0, 1, 2024},
                         static_cast<std::uint64_t>(state.range(0)),
                         1,
                         std::nullopt};
  run.fixture.captains = captains;
  const std::atomic<bool> stop{false};
  std::uint64_t seed = 0;
  for (auto _ : state) {
    run.fixture.seed = seed++;
    benchmark::DoNotOptimize(headless::PlayMatches(run, stop, nullptr).matches);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
constexpr std::array<session::PolicyName, 2> kDiceCaptains{session::PolicyName::Dice,
                                                           session::PolicyName::Dice};
BENCHMARK_CAPTURE(BM_WholeMatches, Dice, kDiceCaptains)
    ->Name("BM_Forecast/WholeBBLMatches")
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The first team captained by Shrewd, the game's own advice, the second by the dice.
constexpr std::array<session::PolicyName, 2> kShrewdCaptain{session::PolicyName::Shrewd,
                                                            session::PolicyName::Dice};
BENCHMARK_CAPTURE(BM_WholeMatches, Shrewd, kShrewdCaptain)
    ->Name("BM_Advice/ShrewdBBLMatches")
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
