#include "headless/MatchRecord.h"

#include <tuple>

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace headless {

namespace {

WinKind KindOf(cricket::figures::Margin::Kind kind) {
  switch (kind) {
    case cricket::figures::Margin::Runs:
      return WinKind::ByRuns;
    case cricket::figures::Margin::Wickets:
      return WinKind::ByWickets;
    default:
      return WinKind::ByInnings;
  }
}

}  // namespace

bool BetterScore(const Performance& a, const Performance& b) {
  if (b.innings == 0) return a.innings != 0;
  if (a.runs != b.runs) return a.runs > b.runs;
  return a.balls < b.balls;
}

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
  const cricket::InningsSheet* sheet = cricket::figures::SheetOf(*book, end.innings);
  if (sheet != nullptr && cricket::figures::Played(*book, end.innings) &&
      inningsPlayed < static_cast<int>(innings.size())) {
    InningsTotal& total = innings[static_cast<std::size_t>(inningsPlayed++)];
    total = {};
    // Each player's numbers straight off the balls, without the scorecard's texts; a name is
    // copied only for a new best.
    total.side = sheet->battingSide;
    struct Numbers {
      int runs = 0, balls = 0, wickets = 0;
    };
    std::array<Numbers, std::tuple_size_v<decltype(sheet->batters)>> batters{};
    std::array<Numbers, std::tuple_size_v<decltype(sheet->bowlers)>> bowlers{};
    for (const cricket::Delivery& ball : book->DeliveriesOf(end.innings)) {
      ++total.balls;
      total.runs += ball.runs;
      if (ball.wicket) ++total.wickets;
      if (ball.striker < batters.size()) {
        ++batters[ball.striker].balls;
        batters[ball.striker].runs += ball.runs;
      }
      if (ball.bowler < bowlers.size()) {
        Numbers& bowler = bowlers[ball.bowler];
        ++bowler.balls;
        bowler.runs += ball.runs;
        if (ball.wicket) ++bowler.wickets;
      }
    }
    const int battersIn = cricket::figures::BattersIn(*book, *sheet);
    for (std::size_t i = 0; i < batters.size(); ++i) {
      const Numbers& batter = batters[i];
      if (!cricket::figures::Batted(static_cast<int>(i), battersIn, batter.balls)) continue;
      Performance score{{}, total.side, end.innings, batter.runs, batter.balls, 0};
      if (!BetterScore(score, topScore)) continue;
      topScore = std::move(score);
      topScore.name = sheet->batters[i];
    }
    for (std::size_t i = 0; i < bowlers.size(); ++i) {
      const Numbers& bowler = bowlers[i];
      if (bowler.balls == 0) continue;  // only those who bowled
      Performance bowling{{}, 1 - total.side, end.innings, bowler.runs, 0, bowler.wickets};
      if (!BetterBowling(bowling, bestBowling)) continue;
      bestBowling = std::move(bowling);
      bestBowling.name = sheet->bowlers[i];
    }
  }
  if (!end.matchOver) return;
  if (const auto won = cricket::figures::MarginOf(*book)) {
    winnerSide_ = won->winnerSide;
    kind = KindOf(won->kind);
    margin = won->amount;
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
