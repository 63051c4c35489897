/*
 * Builds a league's standings from match results. Adding a match updates the totals of both sides
 * and records who met whom; ranking sorts a copy of the rows and turns to those recorded meetings
 * only for sides the main keys leave level. Rates are kept as integer fractions, so two sides
 * count as level only when their figures are exactly equal, not when rounding makes them look so.
 */
#include "season/Table.h"

#include <algorithm>
#include <cmath>

#include "platform/FixedDecimal.h"
#include "season/SortFew.h"

namespace season {

// The values fill PointsRules by position, so its field order matters here. A quota of 0 for Tests
// switches off the all-out adjustment in Add.
PointsRules RulesOf(session::Competition competition) {
  switch (competition) {
    case session::Competition::BBL:
    case session::Competition::IPL:
      return {2, 1, true, false, 120};
    case session::Competition::ODI:
      return {2, 1, false, false, 300};
    case session::Competition::Test:
      break;
  }
  return {12, 6, false, true, 0};
}

// Cross-multiplying keeps the order only while both denominators are positive: 1/2 against 2/3
// compares 3 with 4 and gives -1.
int Compare(const Ratio& a, const Ratio& b) {
  // Season aggregates keep both products far inside 64 bits.
  const std::int64_t left = a.num * b.den;
  const std::int64_t right = b.num * a.den;
  return left < right ? -1 : left > right ? 1 : 0;
}

namespace {

// runs / balls as runs per over, or nothing for no balls.
Ratio PerOver(int runs, int balls) {
  // Zero over one keeps the denominator positive for Compare.
  if (balls == 0) return {0, 1};
  return {6 * static_cast<std::int64_t>(runs), balls};
}

}  // namespace

// The fractions are subtracted over a common denominator: 160 off 120 balls against 150 off 120
// gives (960 * 120 - 900 * 120) / 14400, or +0.5 an over.
Ratio NetRunRate(const TableRow& row) {
  const Ratio scored = PerOver(row.runsFor, row.ballsFaced);
  const Ratio conceded = PerOver(row.runsAgainst, row.ballsBowled);
  return {scored.num * conceded.den - conceded.num * scored.den, scored.den * conceded.den};
}

// Raising lost and conceded to at least 1 keeps the denominator above zero. For example, 300 runs
// for 10 wickets against 200 for 20 gives 6000 / 2000, a ratio of 3.
Ratio RunsPerWicketRatio(const TableRow& row) {
  const std::int64_t lost = std::max(row.wicketsLost, 1);
  const std::int64_t taken = std::max(row.wicketsTaken, 1);
  const std::int64_t conceded = std::max(row.runsAgainst, 1);
  // (runsFor / lost) / (conceded / taken)
  return {row.runsFor * taken, lost * conceded};
}

// A win, a tie and a loss at 12 and 6 points make 18 of 36, a share of one half.
Ratio PointsShare(const TableRow& row, const PointsRules& rules) {
  if (row.played == 0) return {0, 1};
  return {row.points, static_cast<std::int64_t>(rules.win) * row.played};
}

std::string SignedThreeDecimals(double value) {
  const std::string text = platform::FixedDecimal<3>(value);
  if (text == "-0.000") return "+0.000";
  return text[0] == '-' ? text : "+" + text;
}

LeagueTable::LeagueTable(session::Competition competition, std::span<const int> teams, char group)
    : rules_(RulesOf(competition)), group_(group) {
  // Rows exist from the start, so a side yet to play is still ranked, with zeros.
  for (int team : teams) rows_.push_back({team, group});
}

TableRow& LeagueTable::RowOf(int team) {
  for (TableRow& row : rows_) {
    if (row.team == team) return row;
  }
  rows_.push_back({team, group_});
  return rows_.back();
}

void LeagueTable::Add(const MatchResult& match) {
  TableRow& home = RowOf(match.fixture.home);
  TableRow& away = RowOf(match.fixture.away);
  for (TableRow* row : {&home, &away}) {
    ++row->played;
    // No winner means tie points for both sides.
    if (!match.winner) {
      ++row->tied;
      row->points += rules_.tie;
    } else if (*match.winner == row->team) {
      ++row->won;
      row->points += rules_.win;
    } else {
      ++row->lost;
    }
  }
  for (const InningsScore& innings : match.innings) {
    TableRow& batting = innings.team == home.team ? home : away;
    TableRow& bowling = innings.team == home.team ? away : home;
    // A side bowled out is taken to have faced its whole quota.
    const int balls =
        rules_.quotaBalls > 0 && innings.wickets >= 10 ? rules_.quotaBalls : innings.balls;
    batting.runsFor += innings.runs;
    // The adjusted count goes to both sides: all out in 80 balls of a T20 adds 120 to one side's
    // balls faced and 120 to the other's balls bowled.
    batting.ballsFaced += balls;
    batting.wicketsLost += innings.wickets;
    bowling.runsAgainst += innings.runs;
    bowling.ballsBowled += balls;
    bowling.wicketsTaken += innings.wickets;
  }
  meetings_.push_back({match.fixture.home, match.fixture.away, match.winner});
}

// Counts only matches with both sides in `level`, which must include `team` itself. A loss adds
// nothing.
int LeagueTable::HeadToHeadPoints(int team, std::span<const int> level) const {
  const auto isLevel = [&](int t) {
    return std::find(level.begin(), level.end(), t) != level.end();
  };
  int points = 0;
  for (const Meeting& meeting : meetings_) {
    if (meeting.home != team && meeting.away != team) continue;
    if (!isLevel(meeting.home) || !isLevel(meeting.away)) continue;
    if (!meeting.winner) {
      points += rules_.tie;
    } else if (*meeting.winner == team) {
      points += rules_.win;
    }
  }
  return points;
}

std::vector<TableRow> LeagueTable::Ranked() const {
  // Points (or percentage), then the rate, then wins: -1, 0 or 1 for a behind, level, ahead.
  const auto firstKeys = [this](const TableRow& a, const TableRow& b) {
    int c = rules_.byPercentage ? Compare(PointsShare(a, rules_), PointsShare(b, rules_))
                                : (a.points > b.points) - (a.points < b.points);
    if (c != 0) return c;
    c = rules_.byPercentage ? Compare(RunsPerWicketRatio(a), RunsPerWicketRatio(b))
                            : Compare(NetRunRate(a), NetRunRate(b));
    if (c != 0) return c;
    return (a.won > b.won) - (a.won < b.won);
  };
  std::vector<TableRow> ranked = rows_;
  // Sorting by the main keys puts sides level on them next to each other, as the grouping below
  // needs.
  SortFew(ranked, [&](const TableRow& a, const TableRow& b) {
    const int c = firstKeys(a, b);
    return c != 0 ? c > 0 : a.team < b.team;
  });
  // Sides still level are split by the points they took off each other, then team order.
  for (std::size_t from = 0; from < ranked.size();) {
    std::size_t to = from + 1;
    while (to < ranked.size() && firstKeys(ranked[from], ranked[to]) == 0) ++to;
    if (to - from > 1) {
      std::vector<int> level;
      // The whole level group is listed before any points are counted, so each side is measured
      // against the same opponents.
      for (std::size_t i = from; i < to; ++i) level.push_back(ranked[i].team);
      std::vector<std::pair<int, TableRow>> keyed;
      for (std::size_t i = from; i < to; ++i) {
        keyed.emplace_back(HeadToHeadPoints(ranked[i].team, level), ranked[i]);
      }
      SortFew(keyed, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.team < b.second.team;
      });
      // The group goes back into the places it held, leaving its standing against other sides
      // unchanged.
      for (std::size_t i = from; i < to; ++i) ranked[i] = keyed[i - from].second;
    }
    from = to;
  }
  return ranked;
}

// This wording is separate from the code in Ranked, so a change to the keys there needs one here
// too.
std::string TieBreakText(const PointsRules& rules) {
  if (rules.byPercentage) {
    return "Ranked by percentage of points contested, then runs per wicket scored over runs per "
           "wicket conceded, then wins, then points in matches between the tied teams, then the "
           "competition's team order.";
  }
  return "Ranked by points, then net run rate, then wins, then points in matches between the "
         "tied teams, then the competition's team order.";
}

}  // namespace season
