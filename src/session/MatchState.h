#pragma once

#include <array>
#include <string>
#include <vector>

#include "session/Competitions.h"

namespace cricket {
class Scorebook;
}

namespace session {

// The outcome of a match on its totals: none yet, a win for the side that batted first or
// second, or a tie.
enum class Verdict { None, FirstSide, SecondSide, Tie };

// One innings at the level of the score.
struct InningsScore {
  int runs = 0;
  int wickets = 0;
  int balls = 0;
  bool operator==(const InningsScore&) const = default;
};

// A match at the level of the score: all that decides who wins from here. Plain and copyable,
// so that it can be handed to a worker thread. The sides bat in turn, the first side in the
// odd innings; `innings` is the one in play, and an innings that is over (all out, its overs
// bowled) with the match undecided waits for the next one to start.
struct MatchState {
  Competition competition = Competition::BBL;
  int oversPerInnings = 20;    // 0 for no limit (a Test)
  int wicketsPerInnings = 10;  // the wickets that end an innings (two in a super over)
  int inningsPerSide = 1;      // two in a Test
  int innings = 1;             // 1 to 2 * inningsPerSide
  std::array<InningsScore, 4> scores{};
  Verdict verdict = Verdict::None;   // the game's result once decided
  std::array<std::string, 2> teams;  // the first and the second side to bat

  bool decided() const { return verdict != Verdict::None; }
  // Every ball bowled in the match: with the innings, the state's place in the match.
  int ballsBowled() const;
  bool operator==(const MatchState&) const = default;
};

// Whether `state` is a match the rules can play on: innings numbered within the match, no
// innings past its wickets or overs, none begun after the one in play.
bool Playable(const MatchState& state);

// The state of a match recorded in `book` after its latest ball (or at the start of its
// latest innings).
MatchState StateOf(const cricket::Scorebook& book);

// The state at the end of every over of the match in `book`, in order, both innings (all four
// in a Test); an innings' last over counts when it ends short of six balls.
std::vector<MatchState> StatesAfterEachOver(const cricket::Scorebook& book);

}  // namespace session
