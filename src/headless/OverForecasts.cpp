/*
 * Replays the over-by-over states of a scorebook and prints a win forecast for those of one
 * innings, each seeded from the match seed and the state itself.
 */
#include "headless/OverForecasts.h"

#include <ostream>

#include "session/Forecast.h"

namespace headless {

namespace {
constexpr int kBallsPerOver = 6;
}  // namespace

void WriteOverForecasts(const cricket::Scorebook& book, int innings, std::uint64_t seed,
                        std::ostream& out) {
  for (const session::MatchState& state : session::StatesAfterEachOver(book)) {
    if (state.innings != innings) continue;
    const session::InningsScore& score = state.scores[static_cast<std::size_t>(innings - 1)];
    // Rounds up so that an unfinished last over counts: 18 balls give 23 / 6 = 3, and 20 give 25 /
    // 6 = 4.
    const int over = (score.balls + kBallsPerOver - 1) / kBallsPerOver;
    const session::Forecast forecast =
        session::ForecastFrom(state, kOverForecastSize, session::ForecastSeed(seed, state));
    out << "  End of over " << over << " (" << score.wickets << '/' << score.runs
        << "): " << session::ForecastText(forecast) << '\n';
  }
}

}  // namespace headless
