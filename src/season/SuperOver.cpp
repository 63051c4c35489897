#include "season/SuperOver.h"

#include <utility>

#include "session/LooseBall.h"

namespace season {

namespace {

constexpr int kSuperOverBalls = 6;
constexpr int kSuperOverWickets = 2;

// The side's card of the match (0 first, 1 second) for the team index.
int SideOf(const MatchResult& match, int team) { return team == match.batFirst ? 0 : 1; }

SuperOverInnings Lineup(const MatchResult& match, session::Competition competition, int batting) {
  SuperOverInnings over;
  over.team = batting;
  const int battingSide = SideOf(match, batting);
  const int quotaBalls = session::InfoOf(competition).maxOvers / 5 * 6;
  // The innings the side batted in the match holds its order and the other side's bowlers.
  for (const session::InningsCard& innings : match.card.innings) {
    if (innings.battingSide != battingSide) continue;
    for (std::size_t i = 0; i < over.batters.size() && i < innings.batting.size(); ++i) {
      over.batters[i] = innings.batting[i].name;
    }
    for (const session::BowlingFigures& bowler : innings.bowling) {
      if (bowler.balls < quotaBalls) {
        over.bowler = bowler.name;
        break;
      }
    }
    break;
  }
  return over;
}

// One side's over: six balls, two wickets, or (chasing) until the target is passed.
void Bowl(SuperOverInnings& over, session::Competition competition, platform::RandomSource& dice,
          std::optional<int> toBeat) {
  int striker = 0, nonStriker = 1;
  while (static_cast<int>(over.balls.size()) < kSuperOverBalls &&
         over.wickets < kSuperOverWickets && !(toBeat && over.runs > *toBeat)) {
    const session::LooseBall ball = session::RollLooseBall(competition, dice);
    over.balls.push_back({striker, nonStriker, ball.runs, ball.wicket});
    over.runs += ball.runs;
    if (ball.wicket) {
      ++over.wickets;
      striker = over.wickets + 1;  // the next in comes to the striker's end
    } else if (ball.runs % 2 == 1) {
      std::swap(striker, nonStriker);
    }
  }
}

}  // namespace

void SettleBySuperOvers(MatchResult& match, session::Competition competition,
                        platform::RandomSource& dice) {
  const int first = match.batSecond;
  const int second = match.batFirst;
  for (int played = 0; played < kMostSuperOvers; ++played) {
    SuperOverPair pair{Lineup(match, competition, first), Lineup(match, competition, second)};
    Bowl(pair[0], competition, dice, std::nullopt);
    Bowl(pair[1], competition, dice, pair[0].runs);
    const int a = pair[0].runs, b = pair[1].runs;
    match.superOvers.push_back(std::move(pair));
    if (a != b) {
      match.winner = a > b ? first : second;
      return;
    }
  }
  throw SuperOverError("the super overs did not settle the match");
}

}  // namespace season
