#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "season/MatchResult.h"

namespace season {

// How a competition scores its league.
struct PointsRules {
  int win = 2;
  int tie = 1;                 // a tie that stands
  bool superOverOnTie = true;  // a tied league match goes to a super over (T20)
  bool byPercentage = false;   // ranked by the percentage of points contested (Tests)
  int quotaBalls = 120;        // a side bowled out has faced these; 0 without an over limit
};
PointsRules RulesOf(session::Competition competition);

// A side's line in the table.
struct TableRow {
  int team = 0;
  char group = 0;
  int played = 0, won = 0, lost = 0, tied = 0, points = 0;
  // The net run rate's aggregates, balls after the all-out rule; super overs left out.
  int runsFor = 0, ballsFaced = 0, runsAgainst = 0, ballsBowled = 0;
  // The Tests' runs per wicket.
  int wicketsLost = 0, wicketsTaken = 0;
};

// An exact ratio num / den (den > 0), compared without rounding.
struct Ratio {
  std::int64_t num = 0;
  std::int64_t den = 1;
  double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
};
int Compare(const Ratio& a, const Ratio& b);  // -1, 0, 1

// Runs per over faced minus runs per over conceded, over the season's aggregates.
Ratio NetRunRate(const TableRow& row);
// Runs per wicket scored over runs per wicket conceded; a side never out counts one wicket
// lost, a side that conceded nothing one run conceded.
Ratio RunsPerWicketRatio(const TableRow& row);
// Points as a share of those contested, as a fraction of one.
Ratio PointsShare(const TableRow& row, const PointsRules& rules);

// "+0.412", "-1.038"; "+0.000" when it rounds to nothing.
std::string SignedThreeDecimals(double value);

// The table of a league: adds every match of the league to the sides' rows.
class LeagueTable {
 public:
  LeagueTable(session::Competition competition, std::span<const int> teams, char group = 0);

  void Add(const MatchResult& match);
  // The rows ranked: points (or percentage), net run rate (Tests: runs per wicket ratio),
  // wins, points in the matches between the sides still level, the competition's team order.
  std::vector<TableRow> Ranked() const;
  const PointsRules& rules() const { return rules_; }
  char group() const { return group_; }

 private:
  TableRow& RowOf(int team);
  int HeadToHeadPoints(int team, std::span<const int> level) const;

  PointsRules rules_;
  char group_;
  std::vector<TableRow> rows_;
  struct Meeting {
    int home = 0, away = 0;
    std::optional<int> winner;
  };
  std::vector<Meeting> meetings_;  // the league's results, for the sides still level
};

// The tie-break chain as printed under the table.
std::string TieBreakText(const PointsRules& rules);

}  // namespace season
