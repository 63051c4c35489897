// Forecasts against what happened: thousands of forecasts over matches played through the
// scenes, binned by the first side's forecast chance, must be borne out within the spread
// that so many matches allow.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "result/Scorebook.h"
#include "session/Forecast.h"
#include "session/MatchPlayer.h"
#include "session/PlayOn.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace {

using session::Competition;
using session::MatchState;
using session::Verdict;

constexpr int kBins = 10;
// Under the sanitizers, which run everything many times slower, fewer matches and bins.
#ifdef DICECRICKET_FEWER_MATCHES
constexpr int kFewer = 4;
#else
constexpr int kFewer = 1;
#endif
constexpr int kFewestInABin = 40 / kFewer;

struct CalibrationCase {
  const char* name;
  Competition competition;
  int matches;
  int continuations;  // each forecast's n
  int everyOvers;     // the overs between forecasts within an innings
};

// One forecast and how its match ended.
struct Sample {
  double firstSide = 0;
  bool firstSideWon = false;
  int match = 0;
};

// The states forecast in one match: the start of every innings and the end of every
// `everyOvers`th over.
std::vector<MatchState> Checkpoints(const cricket::Scorebook& book, int everyOvers) {
  std::vector<MatchState> states;
  MatchState start = session::StateOf(book);
  start.innings = 1;
  start.scores = {};
  start.verdict = Verdict::None;
  states.push_back(start);
  for (const MatchState& state : session::StatesAfterEachOver(book)) {
    const int balls = state.scores[static_cast<std::size_t>(state.innings - 1)].balls;
    // An innings that is over is where the next one starts.
    if (session::InningsOver(state) && !state.decided()) {
      states.push_back(state);
    } else if (balls % (6 * everyOvers) == 0 && !state.decided()) {
      states.push_back(state);
    }
  }
  return states;
}

class Calibration : public testing::TestWithParam<CalibrationCase> {};

TEST_P(Calibration, ForecastsAreBorneOutBinByBin) {
  const CalibrationCase& c = GetParam();
  std::vector<Sample> samples;
  session::MatchPlayer player;
  for (int i = 0; i < c.matches; ++i) {
    const session::QuickMatch match{c.competition, i % 8, (i + 3) % 8,
                                    session::DerivedSeed(77, static_cast<std::uint64_t>(i))};
    player.Play(match, [&](const session::InningsEnd& end) {
      if (!end.matchOver) return;
      const cricket::Scorebook& book = *end.game.record();
      const bool firstSideWon = session::StateOf(book).verdict == Verdict::FirstSide;
      for (const MatchState& state : Checkpoints(book, c.everyOvers)) {
        const session::Forecast forecast =
            session::ForecastFrom(state, c.continuations, session::ForecastSeed(match.seed, state));
        samples.push_back({forecast.win[0], firstSideWon, i});
      }
    });
  }
  int binsChecked = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    double forecastSum = 0;
    int won = 0, count = 0, matches = 0, lastMatch = -1;
    for (const Sample& sample : samples) {
      const int sampleBin = std::min(kBins - 1, static_cast<int>(sample.firstSide * kBins));
      if (sampleBin != bin) continue;
      forecastSum += sample.firstSide;
      won += sample.firstSideWon ? 1 : 0;
      ++count;
      if (sample.match != lastMatch) ++matches;
      lastMatch = sample.match;
    }
    if (count < kFewestInABin) continue;
    ++binsChecked;
    const double forecast = forecastSum / count;
    const double happened = static_cast<double>(won) / count;
    // Forecasts from one match share its outcome, so the spread is counted in matches, not
    // in forecasts; the margin allows for the forecasts' own noise across the bin's edges.
    const double spread = std::sqrt(std::max(forecast * (1 - forecast), 0.01) / matches);
    EXPECT_NEAR(happened, forecast, 3 * spread + 0.01)
        << "bin " << bin << ": " << count << " forecasts over " << matches << " matches";
  }
  EXPECT_GE(binsChecked, 5 - kFewer / 2) << samples.size() << " forecasts";
}

INSTANTIATE_TEST_SUITE_P(
    Competitions, Calibration,
    testing::Values(CalibrationCase{"BBL", Competition::BBL, 700 / kFewer, 100, 5},
                    CalibrationCase{"ODI", Competition::ODI, 80 / kFewer, 100, 5},
                    CalibrationCase{"Test", Competition::Test, 24 / kFewer, 50, 25}),
    [](const testing::TestParamInfo<CalibrationCase>& param) { return param.param.name; });

}  // namespace
