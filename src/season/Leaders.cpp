#include "season/Leaders.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace season {

namespace {

// A player's season at one figure, with the match of their best day at it.
struct Tally {
  int total = 0;
  int bestDay = std::numeric_limits<int>::min();
  int bestMatch = 0;
};

void Count(Tally& tally, int day, int match) {
  tally.total += day;
  if (day > tally.bestDay) {
    tally.bestDay = day;
    tally.bestMatch = match;
  }
}

using PlayerKey = std::pair<int, std::string>;  // team, name

std::vector<Leader> Totals(const std::map<PlayerKey, Tally>& tallies) {
  std::vector<Leader> out;
  for (const auto& [key, tally] : tallies) {
    if (tally.total > 0) out.push_back({key.second, key.first, tally.total, 0, tally.bestMatch});
  }
  return out;
}

// The top five, by `better` and then by the earlier match and the name.
template <class Better>
std::vector<Leader> TopFive(std::vector<Leader> list, Better better) {
  std::sort(list.begin(), list.end(), [&](const Leader& a, const Leader& b) {
    if (better(a, b)) return true;
    if (better(b, a)) return false;
    return std::tie(a.match, a.player, a.team) < std::tie(b.match, b.player, b.team);
  });
  if (list.size() > kLeadersListed) list.resize(kLeadersListed);
  return list;
}

}  // namespace

Leaders LeadersOf(const SeasonResult& season) {
  std::map<PlayerKey, Tally> runs, wickets, sixes;
  std::vector<Leader> scores, figures;
  for (const MatchResult& match : season.matches) {
    const int sides[2] = {match.batFirst, match.batSecond};
    const int number = match.fixture.number;
    for (const session::InningsCard& innings : match.card.innings) {
      const int batting = sides[innings.battingSide % 2];
      const int bowling = sides[(innings.battingSide + 1) % 2];
      for (const session::BattingFigures& batter : innings.batting) {
        if (!batter.batted) continue;
        Count(runs[{batting, batter.name}], batter.runs, number);
        Count(sixes[{batting, batter.name}], batter.sixes, number);
        scores.push_back({batter.name, batting, batter.runs, batter.balls, number, !batter.out});
      }
      for (const session::BowlingFigures& bowler : innings.bowling) {
        if (bowler.balls == 0) continue;
        // Best days at wickets: more wickets, and fewer runs among the same.
        Tally& tally = wickets[{bowling, bowler.name}];
        const int day = bowler.wickets * 10000 - bowler.runs;
        tally.total += bowler.wickets;
        if (day > tally.bestDay) {
          tally.bestDay = day;
          tally.bestMatch = number;
        }
        figures.push_back({bowler.name, bowling, bowler.wickets, bowler.runs, number});
      }
    }
  }
  Leaders leaders;
  const auto more = [](const Leader& a, const Leader& b) { return a.value > b.value; };
  leaders.runs = TopFive(Totals(runs), more);
  leaders.wickets = TopFive(Totals(wickets), more);
  leaders.sixes = TopFive(Totals(sixes), more);
  // The higher score, then the fewer balls; the more wickets, then the fewer runs.
  const auto fewerSecond = [](const Leader& a, const Leader& b) {
    return a.value != b.value ? a.value > b.value : a.second < b.second;
  };
  leaders.highestScore = TopFive(std::move(scores), fewerSecond);
  leaders.bestBowling = TopFive(std::move(figures), fewerSecond);
  return leaders;
}

}  // namespace season
