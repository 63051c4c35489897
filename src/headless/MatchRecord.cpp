/*
 * Condenses a match into totals, the best batting, the best bowling and the winner while it is
 * being played. AddInnings is called at each innings' end and compares every performance with the
 * best so far; at the last one it also takes the winning side and margin from the scorebook.
 * Finish must come after that, since it derives the outcome from the winning side stored there.
 */
#include "headless/MatchRecord.h"

#include "session/MatchPlayer.h"
#include "session/Record.h"
#include "session/Session.h"

namespace headless {

namespace {

WinKind KindOf(session::Win::Kind kind) {
  switch (kind) {
    case session::Win::ByRuns:
      return WinKind::ByRuns;
    case session::Win::ByWickets:
      return WinKind::ByWickets;
    default:
      return WinKind::ByInnings;
  }
}

}  // namespace

// A full tie returns false, so the earlier innings keeps its place: 50 off 30 beats 50 off 40, but
// not another 50 off 30.
bool BetterScore(const Performance& a, const Performance& b) {
  // An empty record loses to any real one. Without this, a first score of 0 off 3 would lose to
  // the blank 0 off 0 on balls.
  if (b.innings == 0) return a.innings != 0;
  if (a.runs != b.runs) return a.runs > b.runs;
  return a.balls < b.balls;
}

// 3 for 20 beats 3 for 25 and 2 for 5; equal figures return false, keeping the earlier ones.
bool BetterBowling(const Performance& a, const Performance& b) {
  if (b.innings == 0) return a.innings != 0;
  if (a.wickets != b.wickets) return a.wickets > b.wickets;
  return a.runs < b.runs;
}

void MatchRecord::AddInnings(const session::InningsEnd& end) {
  const cricket::Scorebook* book = end.game.record();
  if (book == nullptr) return;
  // An innings the match was decided before, such as the fourth after a win by an innings,
  // has no total; the margin still comes with it.
  const auto numbers = session::NumbersOf(*book, end.innings);
  // The size check keeps a further innings from writing past the array.
  if (numbers && inningsPlayed < static_cast<int>(innings.size())) {
    InningsTotal& total = innings[static_cast<std::size_t>(inningsPlayed++)];
    // A name is copied only for a new best.
    total = {numbers->battingSide, numbers->runs, numbers->wickets, numbers->balls};
    for (const session::PlayerNumbers& batter : numbers->batters) {
      if (!batter.batted) continue;
      Performance score{{}, total.side, end.innings, batter.runs, batter.balls, 0};
      if (!BetterScore(score, topScore)) continue;
      topScore = std::move(score);
      topScore.name = batter.name;
    }
    for (const session::PlayerNumbers& bowler : numbers->bowlers) {
      if (bowler.balls == 0) continue;  // only those who bowled
      // Bowlers belong to the side that is not batting, so side 0 batting gives 1 - 0 = 1. The
      // zero is balls, which is kept for batters only.
      Performance bowling{{}, 1 - total.side, end.innings, bowler.runs, 0, bowler.wickets};
      if (!BetterBowling(bowling, bestBowling)) continue;
      bestBowling = std::move(bowling);
      bestBowling.name = bowler.name;
    }
  }
  if (!end.matchOver) return;
  // With no win, winnerSide_ stays empty, which Finish reads as a tie.
  if (const auto won = session::WinOf(*book)) {
    winnerSide_ = won->winnerSide;
    kind = KindOf(won->kind);
    margin = won->margin;
  }
}

void MatchRecord::Finish(bool finished) {
  if (!finished) {
    outcome = Outcome::NoResult;
  } else if (!winnerSide_) {
    outcome = Outcome::Tie;
  } else {
    outcome = *winnerSide_ == 0 ? Outcome::FirstTeam : Outcome::SecondTeam;
  }
}

}  // namespace headless
