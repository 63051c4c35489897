/*
 * Reduces a scorebook to the score-level state of its match and checks such states. Both readers
 * start from OpeningState: StateOf copies the totals off the innings sheets and judges them once,
 * while StatesAfterEachOver replays the deliveries through AddBall and keeps a copy at each over's
 * end. Playable stands apart and checks a state from anywhere.
 */
#include "session/MatchState.h"

#include "result/Scorebook.h"
#include "session/PlayOn.h"

namespace session {

namespace {
constexpr int kBallsPerOver = 6;
constexpr int kAllOut = 10;

// The match of `book` before its first ball: its competition, sides and innings.
MatchState OpeningState(const cricket::Scorebook& book) {
  MatchState state;
  state.competition = static_cast<Competition>(book.competition());
  const cricket::FormatRules& rules = book.info().rules;
  state.oversPerInnings = rules.maxOvers;
  state.wicketsPerInnings = cricket::kWicketsPerInnings;
  state.inningsPerSide = rules.inningsPerSide;
  for (int side = 0; side < 2; ++side) {
    state.teams[static_cast<std::size_t>(side)] = std::string(book.teamName(side));
  }
  return state;
}
}  // namespace

int MatchState::ballsBowled() const {
  int balls = 0;
  for (const InningsScore& score : scores) balls += score.balls;
  return balls;
}

bool Playable(const MatchState& state) {
  // At most two innings a side keeps `innings` within the four scores.
  const bool shape = state.inningsPerSide >= 1 && state.inningsPerSide <= 2 && state.innings >= 1 &&
                     state.innings <= 2 * state.inningsPerSide && state.oversPerInnings >= 0 &&
                     state.wicketsPerInnings >= 1 && state.wicketsPerInnings <= kAllOut;
  if (!shape) return false;
  for (int k = 0; k < 4; ++k) {
    const InningsScore& score = state.scores[static_cast<std::size_t>(k)];
    const bool played = k < state.innings;
    // Twenty overs allow 120 balls; with 0 overs there is no limit and this stays false.
    const bool overLimit =
        state.oversPerInnings > 0 && score.balls > state.oversPerInnings * kBallsPerOver;
    if (score.runs < 0 || score.wickets < 0 || score.balls < 0 ||
        score.wickets > state.wicketsPerInnings || overLimit) {
      return false;
    }
    // An innings after the one in play must be untouched, all zeros.
    if (!played && score != InningsScore{}) return false;
  }
  return true;
}

MatchState StateOf(const cricket::Scorebook& book) {
  MatchState state = OpeningState(book);
  for (const cricket::InningsSheet& sheet : book.innings()) {
    // The last sheet read leaves its number as the innings in play; numbers start at 1, the scores
    // at index 0.
    state.innings = sheet.number;
    state.scores[static_cast<std::size_t>(sheet.number - 1)] = {sheet.runs, sheet.wickets,
                                                                sheet.balls};
  }
  // Judged after the loop, since the verdict needs the totals of all innings.
  state.verdict = JudgeState(state);
  return state;
}

std::vector<MatchState> StatesAfterEachOver(const cricket::Scorebook& book) {
  std::vector<MatchState> states;
  MatchState state = OpeningState(book);
  for (const cricket::Delivery& ball : book.deliveries()) {
    // The first ball of a new innings moves the state on before that ball is added, so it counts
    // for the right side.
    if (ball.innings != state.innings) {
      state.innings = ball.innings;
      state.scores[static_cast<std::size_t>(state.innings - 1)] = {};
    }
    AddBall(state, {ball.runs, ball.wicket});
    // A side all out on the third ball of an over gets its state here. One condition covers all
    // three cases, so an innings that ends on a sixth ball is kept once.
    if (ball.ball == kBallsPerOver || InningsOver(state) || state.decided()) {
      states.push_back(state);
    }
  }
  return states;
}

}  // namespace session
