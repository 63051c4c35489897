#include "session/PlayOn.h"

#include "result/ResultRule.h"

namespace session {

namespace {
constexpr int kBallsPerOver = 6;

InningsScore& InPlay(MatchState& state) {
  return state.scores[static_cast<std::size_t>(state.innings - 1)];
}
const InningsScore& InPlay(const MatchState& state) {
  return state.scores[static_cast<std::size_t>(state.innings - 1)];
}
int LastInnings(const MatchState& state) { return 2 * state.inningsPerSide; }

Verdict VerdictOf(cricket::Verdict verdict) {
  switch (verdict) {
    case cricket::Verdict::TeamOne:
      return Verdict::FirstSide;
    case cricket::Verdict::TeamTwo:
      return Verdict::SecondSide;
    case cricket::Verdict::Tie:
      return Verdict::Tie;
    case cricket::Verdict::None:
      break;
  }
  return Verdict::None;
}
}  // namespace

bool InningsOver(const MatchState& state) {
  const InningsScore& score = InPlay(state);
  return score.wickets >= state.wicketsPerInnings ||
         (state.oversPerInnings > 0 && score.balls >= state.oversPerInnings * kBallsPerOver);
}

Verdict JudgeState(const MatchState& state) {
  cricket::ResultTotals totals;
  // The first side bats in the odd innings, the second in the even ones.
  for (int k = 0; k < state.innings; ++k) {
    int& runs = k % 2 == 0 ? totals.teamOneRuns : totals.teamTwoRuns;
    runs += state.scores[static_cast<std::size_t>(k)].runs;
  }
  totals.finalInnings = state.innings == LastInnings(state);
  totals.inningsOver = InningsOver(state);
  return VerdictOf(cricket::JudgeTotals(totals));
}

void AddBall(MatchState& state, const LooseBall& ball) {
  InningsScore& score = InPlay(state);
  score.runs += ball.runs;
  score.wickets += ball.wicket ? 1 : 0;
  ++score.balls;
  state.verdict = JudgeState(state);
}

bool BeginNextInnings(MatchState& state) {
  if (state.decided() || !InningsOver(state) || state.innings >= LastInnings(state)) return false;
  ++state.innings;
  InPlay(state) = {};
  state.verdict = JudgeState(state);
  return true;
}

Verdict PlayOn(MatchState state, platform::RandomSource& random) {
  state.verdict = JudgeState(state);
  while (!state.decided()) {
    if (InningsOver(state)) {
      // The last innings over always decides the match; this is only a guard.
      if (!BeginNextInnings(state)) return Verdict::Tie;
      continue;
    }
    AddBall(state, RollInningsBall(state.competition, random));
  }
  return state.verdict;
}

}  // namespace session
