#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "session/Choices.h"
#include "session/MatchState.h"

// Captain mode's advice: each option's chance that the side choosing wins, worked out from
// the game's own dice.
namespace session {

// The choice a side makes: its intent while it bats, its plan while it fields.
enum class ChoiceKind : std::uint8_t { Intent, Plan };

// The advice for one side's choice. Every chance is that side's, with the option kept to the
// end of the innings, the other side's choice standing kept to the end of it too, and both
// sides Normal in every innings after.
struct Advice {
  int side = 0;      // 0 the first team (it bats first), 1 the second
  std::string team;  // that side's name
  ChoiceKind choice = ChoiceKind::Intent;
  // By option as the game numbers them: Defend (or Contain), Normal, Attack. A decided match
  // is certain: exactly 1 or 0, the same for every option.
  std::array<double, kOptions> win{};
  std::array<double, kOptions> tie{};
  // The continuations played to find the chances; 0 when they are worked out exactly, as
  // every format's are.
  int n = 0;
  bool operator==(const Advice&) const = default;
};

// The advice for side `side` (0 or 1) in `state`: its intent when it bats in the innings in
// play, its plan when it fields (in the next innings when the one in play is over and the
// match goes on). `intent` and `plan` are the batting side's intent and the fielding side's
// plan standing now; the option weighed takes the place of the side's own.
//
// Worked out exactly: a limited-overs innings from the chances of every total it can still
// score (and, in the first innings, the exact chase after each), a Test from the runs its
// innings score to all out. It reads nothing but its arguments and tables that are worked
// out once and then only read, so any thread may call it, with no session at hand (the
// terminal's forecast worker, the page's Web Worker): a few microseconds once the tables it
// reads are out; the first call that needs a pair of choices works its table out, under a
// millisecond in a T20, one or two in an ODI, a few in a Test (BM_AdviceTable). Refuses a side
// other than 0 or 1 and a state that is not Playable or not of its competition's shape.
Advice AdviceFrom(const MatchState& state, int side, Intent intent, Plan plan);

// The option a captain who follows the advice picks: the highest chance of a win, between
// equal ones the highest chance of a tie, and between those Normal, then Attack, then Defend
// (or Contain). 0 to 2, numbered as in `Advice::win`.
std::size_t BestOption(const Advice& advice);

// The name of option `option` of a choice: "Defend", "Normal", "Attack" or "Contain",
// "Normal", "Attack".
std::string_view OptionName(ChoiceKind choice, std::size_t option);

// "Attack 58% · Normal 54% · Defend 49%": Attack first, each chance a whole percentage
// rounded to the nearest, 0% and 100% only when certain (a chance short of certain shows at
// most 99%, one above none at least 1%).
std::string AdviceText(const Advice& advice);
// A chance as the advice shows it, by that rule.
int AdvicePercent(double chance);

// The rule the advice is worked out by, in words for the help (which the README shows).
std::string_view AdviceRule();

}  // namespace session
