#include "session/PlayOn.h"

#include "result/ResultRule.h"

namespace session {

namespace {
constexpr int kBallsPerOver = 6;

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

// What the result rule needs of the innings before the one in play, worked out once an
// innings, so that a ball costs a few additions and the rule.
struct Standing {
  cricket::ResultTotals before;  // the totals of the innings before this one
  bool firstSideBats = true;
  int ballLimit = -1;  // -1 for no limit
};

Standing StandingOf(const MatchState& state) {
  Standing standing;
  // The first side bats in the odd innings, the second in the even ones.
  for (int k = 0; k + 1 < state.innings; ++k) {
    int& runs = k % 2 == 0 ? standing.before.teamOneRuns : standing.before.teamTwoRuns;
    runs += state.scores[static_cast<std::size_t>(k)].runs;
  }
  standing.before.finalInnings = state.innings == LastInnings(state);
  standing.firstSideBats = state.innings % 2 == 1;
  if (state.oversPerInnings > 0) standing.ballLimit = state.oversPerInnings * kBallsPerOver;
  return standing;
}

const InningsScore& ScoreInPlay(const MatchState& state) {
  return state.scores[static_cast<std::size_t>(state.innings - 1)];
}

bool Over(const MatchState& state, const Standing& standing, const InningsScore& score) {
  return score.wickets >= state.wicketsPerInnings || score.balls == standing.ballLimit;
}

Verdict Judge(const MatchState& state, const Standing& standing, const InningsScore& score) {
  cricket::ResultTotals totals = standing.before;
  (standing.firstSideBats ? totals.teamOneRuns : totals.teamTwoRuns) += score.runs;
  totals.inningsOver = Over(state, standing, score);
  return VerdictOf(cricket::JudgeTotals(totals));
}

void Add(MatchState& state, const Standing& standing, const LooseBall& ball) {
  InningsScore& score = state.scores[static_cast<std::size_t>(state.innings - 1)];
  score.runs += ball.runs;
  score.wickets += ball.wicket ? 1 : 0;
  ++score.balls;
  state.verdict = Judge(state, standing, score);
}
}  // namespace

bool InningsOver(const MatchState& state) {
  return Over(state, StandingOf(state), ScoreInPlay(state));
}

Verdict JudgeState(const MatchState& state) {
  return Judge(state, StandingOf(state), ScoreInPlay(state));
}

void AddBall(MatchState& state, const LooseBall& ball) { Add(state, StandingOf(state), ball); }

bool BeginNextInnings(MatchState& state) {
  if (state.decided() || !InningsOver(state) || state.innings >= LastInnings(state)) return false;
  ++state.innings;
  state.scores[static_cast<std::size_t>(state.innings - 1)] = {};
  state.verdict = JudgeState(state);
  return true;
}

namespace {
// Plays the state on to its end in place, each ball from `roll(innings)`.
template <class Roll>
void PlayToEnd(MatchState& state, Roll&& roll) {
  state.verdict = JudgeState(state);
  while (!state.decided()) {
    if (InningsOver(state)) {
      // The last innings over always decides the match; this is only a guard.
      if (!BeginNextInnings(state)) state.verdict = Verdict::Tie;
      continue;
    }
    const Standing standing = StandingOf(state);
    const InningsScore& score = ScoreInPlay(state);
    while (!state.decided() && !Over(state, standing, score)) {
      Add(state, standing, roll(state.innings));
    }
  }
}
}  // namespace

MatchState PlayOut(MatchState state, platform::RandomSource& random) {
  const Competition competition = state.competition;
  PlayToEnd(state, [&](int) { return RollInningsBall(competition, random); });
  return state;
}

Verdict PlayOn(MatchState state, platform::RandomSource& random) {
  const Competition competition = state.competition;
  PlayToEnd(state, [&](int) { return RollInningsBall(competition, random); });
  return state.verdict;
}

Verdict PlayOn(MatchState state, platform::RandomSource& random, Intent intent, Plan plan) {
  const Competition competition = state.competition;
  int chosen = 0;  // the innings the choices are for: the first with a ball bowled here
  PlayToEnd(state, [&](int innings) {
    if (chosen == 0) chosen = innings;
    const bool weighed = innings == chosen;
    return RollChoiceBall(competition, weighed ? intent : Intent::Normal,
                          weighed ? plan : Plan::Normal, random);
  });
  return state.verdict;
}

}  // namespace session
