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

// Whether the over is done: six balls, two wickets, or (chasing) the target passed.
bool OverDone(const SuperOverInnings& over, std::optional<int> toBeat) {
  return static_cast<int>(over.balls.size()) >= kSuperOverBalls ||
         over.wickets >= kSuperOverWickets || (toBeat && over.runs > *toBeat);
}

}  // namespace

SuperOvers::SuperOvers(MatchResult& match, session::Competition competition)
    : match_(match), competition_(competition) {
  StartPair();
}

void SuperOvers::StartPair() {
  if (played_ >= kMostSuperOvers) throw SuperOverError("the super overs did not settle the match");
  // The side that batted second in the match bats first.
  pair_ = {Lineup(match_, competition_, match_.batSecond),
           Lineup(match_, competition_, match_.batFirst)};
  side_ = 0;
  striker_ = 0;
  nonStriker_ = 1;
}

void SuperOvers::Bowl(platform::RandomSource& dice) {
  if (decided()) return;
  SuperOverInnings& over = pair_[static_cast<std::size_t>(side_)];
  const std::optional<int> toBeat = side_ == 1 ? std::optional<int>(pair_[0].runs) : std::nullopt;
  const session::LooseBall ball = session::RollLooseBall(competition_, dice);
  over.balls.push_back({striker_, nonStriker_, ball.runs, ball.wicket});
  over.runs += ball.runs;
  if (ball.wicket) {
    ++over.wickets;
    striker_ = over.wickets + 1;  // the next in comes to the striker's end
  } else if (ball.runs % 2 == 1) {
    std::swap(striker_, nonStriker_);
  }
  if (!OverDone(over, toBeat)) return;
  if (side_ == 0) {
    side_ = 1;
    striker_ = 0;
    nonStriker_ = 1;
    return;
  }
  const int a = pair_[0].runs, b = pair_[1].runs;
  const int first = pair_[0].team, second = pair_[1].team;
  match_.superOvers.push_back(pair_);
  ++played_;
  if (a != b) {
    match_.winner = a > b ? first : second;
    return;
  }
  StartPair();
}

void SettleBySuperOvers(MatchResult& match, session::Competition competition,
                        platform::RandomSource& dice) {
  SuperOvers overs(match, competition);
  while (!overs.decided()) overs.Bowl(dice);
}

}  // namespace season
