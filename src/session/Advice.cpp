#include "session/Advice.h"

#include <algorithm>
#include <cmath>

#include "session/InningsRuns.h"
#include "session/PlayOn.h"
#include "session/Refusal.h"

namespace session {

namespace {

constexpr int kBallsPerOver = 6;
constexpr int kTestWickets = 10;

// The chance of each result from a state with one pair of choices.
struct Shares {
  double first = 0;   // the side that batted first wins
  double second = 0;  // the side that batted second wins
  double tie = 0;
};

// Each share worked out on its own, so a result the dice cannot reach has exactly none, and
// then scaled to sum to 1, so the only result they can reach has exactly all.
Shares Scaled(Shares shares) {
  const double sum = shares.first + shares.second + shares.tie;
  return {shares.first / sum, shares.second / sum, shares.tie / sum};
}

Shares Certain(Verdict verdict) {
  return {verdict == Verdict::FirstSide ? 1.0 : 0.0, verdict == Verdict::SecondSide ? 1.0 : 0.0,
          verdict == Verdict::Tie ? 1.0 : 0.0};
}

void RefuseShape() { throw Refusal("no match of its competition's shape to advise on"); }

// A limited-overs innings played out with one pair of choices. In the chase, the chaser wins
// when the runs still to come reach the target, and ties a run short. In the first innings,
// each final total meets the chase after it with Normal and Normal, from nothing.
Shares LimitedOversShares(const MatchState& state, Intent intent, Plan plan) {
  const Format format = FormatOf(state.competition);
  const int balls = state.oversPerInnings * kBallsPerOver;
  const int wickets = state.wicketsPerInnings;
  if (state.inningsPerSide != 1 || balls <= 0 || balls > TabledBalls(format)) RefuseShape();
  const InningsScore& score = state.scores[static_cast<std::size_t>(state.innings - 1)];
  const RunsChances left =
      LimitedOversRunsLeft(format, intent, plan, balls - score.balls, wickets - score.wickets);
  Shares shares;
  if (state.innings == 2) {
    const int toWin = state.scores[0].runs - score.runs + 1;
    shares.second = left.AtLeast(toWin);
    shares.tie = left.Of(toWin - 1);
    shares.first = left.Below(toWin - 1);
    return Scaled(shares);
  }
  const RunsChances chase =
      LimitedOversRunsLeft(format, Intent::Normal, Plan::Normal, balls, wickets);
  const LeadChances chaseRuns(chase);
  for (std::size_t k = 0; k < left.chances.size(); ++k) {
    const double chance = left.chances[k];
    const int total = score.runs + left.first + static_cast<int>(k);
    shares.first += chance * chaseRuns.Below(total);
    shares.tie += chance * chaseRuns.Of(total);
    shares.second += chance * chaseRuns.Above(total);
  }
  return Scaled(shares);
}

// The runs the Test innings in play still scores with one pair of choices.
RunsChances TestRunsFrom(const MatchState& state, Intent intent, Plan plan) {
  if (state.inningsPerSide != 2 || state.oversPerInnings != 0 ||
      state.wicketsPerInnings != kTestWickets) {
    RefuseShape();
  }
  const InningsScore& score = state.scores[static_cast<std::size_t>(state.innings - 1)];
  return TestRunsLeft(intent, plan, kTestWickets - score.wickets);
}

// A Test innings played out to all out with the runs `left`, and every innings after it from
// nothing with Normal and Normal: the match goes to the side with the larger aggregate.
Shares TestShares(const MatchState& state, const RunsChances& left) {
  int lead = 0;  // the first side's aggregate less the second's, so far
  for (int k = 0; k < state.innings; ++k) {
    const int runs = state.scores[static_cast<std::size_t>(k)].runs;
    lead += k % 2 == 0 ? runs : -runs;
  }
  const bool firstSideBats = state.innings % 2 == 1;
  const LeadChances& toCome = TestInningsToCome(state.innings);
  Shares shares;
  for (std::size_t k = 0; k < left.chances.size(); ++k) {
    const double chance = left.chances[k];
    const int runs = left.first + static_cast<int>(k);
    // The lead at the end of the match is this one, plus the innings to come's.
    const int now = lead + (firstSideBats ? runs : -runs);
    shares.second += chance * toCome.Below(-now);
    shares.tie += chance * toCome.Of(-now);
    shares.first += chance * toCome.Above(-now);
  }
  return Scaled(shares);
}

}  // namespace

Advice AdviceFrom(const MatchState& state, int side, Intent intent, Plan plan) {
  if (side != 0 && side != 1) throw Refusal("a side is 0 (the first team) or 1");
  if (!Playable(state)) throw Refusal("no match the rules can play on");
  MatchState now = state;
  now.verdict = JudgeState(now);
  if (!now.decided() && InningsOver(now)) BeginNextInnings(now);
  const int batting = now.innings % 2 == 1 ? 0 : 1;
  Advice advice;
  advice.side = side;
  advice.team = state.teams[static_cast<std::size_t>(side)];
  advice.choice = side == batting ? ChoiceKind::Intent : ChoiceKind::Plan;
  const bool test = FormatOf(now.competition) == Format::Test;
  // A Test's options that share their runs' row (intents that only add dots) share chances.
  std::array<const float*, kOptions> rows{};
  std::array<Shares, kOptions> byOption{};
  for (std::size_t option = 0; option < kOptions; ++option) {
    const Intent weighedIntent =
        advice.choice == ChoiceKind::Intent ? static_cast<Intent>(option) : intent;
    const Plan weighedPlan = advice.choice == ChoiceKind::Plan ? static_cast<Plan>(option) : plan;
    Shares shares;
    if (now.decided()) {
      shares = Certain(now.verdict);
    } else if (test) {
      const RunsChances left = TestRunsFrom(now, weighedIntent, weighedPlan);
      rows[option] = left.chances.data();
      const auto same = std::find(rows.begin(), rows.begin() + option, rows[option]);
      shares = same != rows.begin() + option
                   ? byOption[static_cast<std::size_t>(same - rows.begin())]
                   : TestShares(now, left);
    } else {
      shares = LimitedOversShares(now, weighedIntent, weighedPlan);
    }
    byOption[option] = shares;
    advice.win[option] = side == 0 ? shares.first : shares.second;
    advice.tie[option] = shares.tie;
  }
  return advice;
}

std::size_t BestOption(const Advice& advice) {
  constexpr std::array<std::size_t, kOptions> kPreference{1, 2, 0};  // Normal, Attack, Defend
  std::size_t best = kPreference[0];
  for (const std::size_t option : kPreference) {
    const bool better =
        advice.win[option] > advice.win[best] ||
        (advice.win[option] == advice.win[best] && advice.tie[option] > advice.tie[best]);
    if (better) best = option;
  }
  return best;
}

std::string_view OptionName(ChoiceKind choice, std::size_t option) {
  return choice == ChoiceKind::Intent ? NameOf(static_cast<Intent>(option))
                                      : NameOf(static_cast<Plan>(option));
}

int AdvicePercent(double chance) {
  if (chance <= 0) return 0;
  if (chance >= 1) return 100;
  return std::clamp(static_cast<int>(std::lround(chance * 100)), 1, 99);
}

std::string AdviceText(const Advice& advice) {
  std::string text;
  for (std::size_t k = kOptions; k-- > 0;) {
    if (!text.empty()) text += " \u00b7 ";
    text += OptionName(advice.choice, k);
    text += " " + std::to_string(AdvicePercent(advice.win[k])) + "%";
  }
  return text;
}

std::string_view AdviceRule() {
  return "The advice beside a choice (\"Attack 58% \u00b7 Normal 54% \u00b7 Defend 49%\") is each\n"
         "option's chance that the side choosing wins, worked out exactly from the dice with\n"
         "that choice and the other side's kept to the end of the innings, and Normal for both\n"
         "after: whole percentages, 0% and 100% only when certain.\n";
}

}  // namespace session
