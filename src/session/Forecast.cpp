#include "session/Forecast.h"

#include <algorithm>
#include <cmath>

#include "session/ForecastDice.h"
#include "session/PlayOn.h"
#include "session/Refusal.h"
#include "session/Seed.h"

namespace session {

namespace {
// The continuations of a limited-overs forecast.
constexpr int kLimitedOversSize = 1'000;
// A Test forecast plays as many continuations as this budget of one core's time allows.
constexpr double kTestBudgetNs = 200e6;
// What one ball of a continuation costs on one core, as BM_Forecast measures it.
constexpr double kNsPerTestBall = 20.0;
// The Test dice take a wicket once in 72 balls: ten of them make an innings.
constexpr double kBallsPerTestWicket = 72;
constexpr int kMinTestSize = 100;
constexpr int kMaxTestSize = 100'000;
// The normal quantile of a two-sided 95 % interval.
constexpr double kZ95 = 1.959964;

// The half-width of the normal approximation's 95 % interval of a share of n.
double HalfWidth(double share, int n) {
  return kZ95 * std::sqrt(share * (1 - share) / static_cast<double>(n));
}

// The balls a Test is expected to last from `state`: the wickets left in the innings in play
// and whole innings after it.
double ExpectedTestBallsLeft(const MatchState& state) {
  const int inPlay = state.scores[static_cast<std::size_t>(state.innings - 1)].wickets;
  const int inningsAfter = 2 * state.inningsPerSide - state.innings;
  const double wicketsLeft =
      std::max(0, state.wicketsPerInnings - inPlay) + inningsAfter * state.wicketsPerInnings;
  return wicketsLeft * kBallsPerTestWicket;
}
}  // namespace

Forecast ForecastFrom(const MatchState& state, int n, std::uint64_t seed) {
  if (n < 1 || n > kMaxForecastSize) {
    throw Refusal("a forecast plays 1 to " + std::to_string(kMaxForecastSize) + " continuations");
  }
  if (!Playable(state)) throw Refusal("no match the rules can play on");
  Forecast forecast;
  forecast.n = n;
  forecast.teams = state.teams;
  std::array<int, 3> outcomes{};  // first side, second side, tie
  const auto count = [&outcomes](Verdict verdict, int times) {
    if (verdict == Verdict::FirstSide) outcomes[0] += times;
    if (verdict == Verdict::SecondSide) outcomes[1] += times;
    if (verdict == Verdict::Tie) outcomes[2] += times;
  };
  if (const Verdict now = JudgeState(state); now != Verdict::None) {
    count(now, n);  // a decided match is certain
  } else {
    ForecastDice dice(seed);
    for (int i = 0; i < n; ++i) count(PlayOn(state, dice), 1);
  }
  const auto share = [n](int times) { return static_cast<double>(times) / n; };
  forecast.win = {share(outcomes[0]), share(outcomes[1])};
  forecast.tie = share(outcomes[2]);
  for (const int times : outcomes) {
    forecast.interval = std::max(forecast.interval, HalfWidth(share(times), n));
  }
  return forecast;
}

int ForecastSize(const MatchState& state) {
  if (state.oversPerInnings > 0) return kLimitedOversSize;
  if (!Playable(state) || JudgeState(state) != Verdict::None) return kMinTestSize;
  const double balls = std::max(1.0, ExpectedTestBallsLeft(state));
  const double affordable = kTestBudgetNs / (balls * kNsPerTestBall);
  return static_cast<int>(std::clamp(affordable, double{kMinTestSize}, double{kMaxTestSize}));
}

std::uint64_t ForecastSeed(std::uint64_t matchSeed, const MatchState& state) {
  const auto place = static_cast<std::uint64_t>(state.innings) << 32 |
                     static_cast<std::uint64_t>(state.ballsBowled());
  return DerivedSeed(matchSeed ^ kForecastStream, place);
}

std::string ForecastText(const Forecast& forecast) {
  // Whole percentages by the largest remainder, so that the three always sum to 100.
  const std::array<double, 3> shares{forecast.win[0], forecast.win[1], forecast.tie};
  std::array<int, 3> percent{};
  std::array<double, 3> remainder{};
  int given = 0;
  for (std::size_t k = 0; k < shares.size(); ++k) {
    const double exact = shares[k] * 100;
    percent[k] = static_cast<int>(std::floor(exact));
    remainder[k] = exact - percent[k];
    given += percent[k];
  }
  for (; given < 100; ++given) {
    // The earliest of the largest remainders goes up first, so ties break the same way always.
    std::size_t pick = 0;
    for (std::size_t k = 1; k < shares.size(); ++k) {
      if (remainder[k] > remainder[pick]) pick = k;
    }
    ++percent[pick];
    remainder[pick] = -1;
  }
  std::string text = "Win chance: " + forecast.teams[0] + " " + std::to_string(percent[0]) + "%, " +
                     forecast.teams[1] + " " + std::to_string(percent[1]) + "%";
  if (percent[2] > 0) text += ", tie " + std::to_string(percent[2]) + "%";
  return text;
}

}  // namespace session
