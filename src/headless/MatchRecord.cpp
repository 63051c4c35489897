#include "headless/MatchRecord.h"

#include "headless/MatchPlayer.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"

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

void MatchRecord::AddInnings(const InningsEnd& end) {
  const cricket::Scorebook* book = cricket::FindScorebook(end.platform);
  if (book == nullptr || inningsPlayed >= static_cast<int>(innings.size())) return;
  const cricket::figures::InningsFigures figures = cricket::figures::FiguresOf(*book, end.innings);
  const int batting = figures.battingSide;
  innings[static_cast<std::size_t>(inningsPlayed++)] = {batting, figures.runs, figures.wickets,
                                                        figures.balls};
  for (const cricket::figures::BattingLine& line : figures.batting) {
    const Performance score{line.name, batting, end.innings, line.runs, line.balls, 0};
    if (line.batted && BetterScore(score, topScore)) topScore = score;
  }
  for (const cricket::figures::BowlingLine& line : figures.bowling) {
    const Performance bowling{line.name, 1 - batting, end.innings, line.runs, 0, line.wickets};
    if (BetterBowling(bowling, bestBowling)) bestBowling = bowling;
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
