#include <array>

#include <gtest/gtest.h>

#include "Results.h"
#include "season/Table.h"

namespace {

using season::LeagueTable;
using season::TableRow;
using seasontest::Result;
using session::Competition;

constexpr std::array<int, 4> kFour{0, 1, 2, 3};

std::vector<int> Order(const LeagueTable& table) {
  std::vector<int> teams;
  for (const TableRow& row : table.Ranked()) teams.push_back(row.team);
  return teams;
}

const TableRow& Row(const std::vector<TableRow>& rows, int team) {
  for (const TableRow& row : rows) {
    if (row.team == team) return row;
  }
  throw std::out_of_range("no such team");
}

// Worked out by hand:
//   0 v 1: 0 make 5/160 in 20 overs, 1 are all out for 140 in 17 overs (counted as 20);
//   1 v 2: 1 make 8/149 in 20 overs, 2 get there with 6/150 in 19.3 overs (117 balls);
//   0 v 2: both make 150 in 20 overs; 2 win the super over, whose runs do not count.
// 0: 310 runs in 240 balls, 290 conceded in 240: 7.750 - 7.250 = +0.500
// 1: 289 in 240, 310 in 237: 7.225 - 7.848 = -0.623
// 2: 300 in 237, 299 in 240: 7.595 - 7.475 = +0.120
TEST(NetRunRate, CountsAllOutAsTheFullQuotaAChaseByItsBallsAndNoSuperOvers) {
  LeagueTable table(Competition::IPL, std::array<int, 3>{0, 1, 2});
  table.Add(Result(0, 1, 0, {{0, 160, 5, 120}, {1, 140, 10, 102}}));
  table.Add(Result(1, 2, 2, {{1, 149, 8, 120}, {2, 150, 6, 117}}));
  season::MatchResult tied = Result(0, 2, 2, {{0, 150, 7, 120}, {2, 150, 9, 120}});
  season::SuperOverInnings over;
  over.team = 2;
  over.runs = 15;
  over.balls.resize(6);
  tied.superOvers.push_back({over, over});
  table.Add(tied);

  const auto rows = table.Ranked();
  struct Expected {
    int team, won, lost, points, runsFor, ballsFaced, runsAgainst, ballsBowled;
    const char* nrr;
  };
  const Expected expected[] = {
      {2, 2, 0, 4, 300, 237, 299, 240, "+0.120"},
      {0, 1, 1, 2, 310, 240, 290, 240, "+0.500"},
      {1, 0, 2, 0, 289, 240, 310, 237, "-0.623"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    const TableRow& row = rows[i];
    SCOPED_TRACE(e.team);
    EXPECT_EQ(row.team, e.team);
    EXPECT_EQ(row.played, 2);
    EXPECT_EQ(row.won, e.won);
    EXPECT_EQ(row.lost, e.lost);
    EXPECT_EQ(row.tied, 0);  // a tie settled by a super over is a win and a loss
    EXPECT_EQ(row.points, e.points);
    EXPECT_EQ(row.runsFor, e.runsFor);
    EXPECT_EQ(row.ballsFaced, e.ballsFaced);
    EXPECT_EQ(row.runsAgainst, e.runsAgainst);
    EXPECT_EQ(row.ballsBowled, e.ballsBowled);
    EXPECT_EQ(season::SignedThreeDecimals(season::NetRunRate(row).Value()), e.nrr);
  }
}

TEST(NetRunRate, IsShownWithASignAndNeverAsMinusNought) {
  EXPECT_EQ(season::SignedThreeDecimals(0.4124), "+0.412");
  EXPECT_EQ(season::SignedThreeDecimals(-1.0376), "-1.038");
  EXPECT_EQ(season::SignedThreeDecimals(-0.0001), "+0.000");
  EXPECT_EQ(season::SignedThreeDecimals(0), "+0.000");
}

TEST(Ranking, PointsComeFirstThenTheNetRunRate) {
  LeagueTable table(Competition::IPL, kFour);
  // 3 win one match; 1 and 2 win one each, 2 by far more; 0 wins none.
  table.Add(Result(3, 0, 3, {{3, 100, 0, 120}, {0, 99, 0, 120}}));
  table.Add(Result(1, 0, 1, {{1, 101, 0, 120}, {0, 100, 0, 120}}));
  table.Add(Result(2, 0, 2, {{2, 200, 0, 120}, {0, 100, 0, 120}}));
  table.Add(Result(3, 1, 3, {{3, 100, 0, 120}, {1, 99, 0, 120}}));
  EXPECT_EQ(Order(table), (std::vector<int>{3, 2, 1, 0}));
}

TEST(Ranking, LevelOnPointsAndRateTheMoreWinsGoAhead) {
  // ODI ties stand and score one each: 0 win once and tie twice (4 points), 1 win twice
  // and lose once (4 points); no innings, so both rates are nought.
  LeagueTable table(Competition::ODI, kFour);
  table.Add(Result(0, 2, 0));
  table.Add(Result(0, 3, std::nullopt));
  table.Add(Result(0, 2, std::nullopt));
  table.Add(Result(1, 2, 1));
  table.Add(Result(1, 3, 1));
  table.Add(Result(1, 3, 3));
  const auto rows = table.Ranked();
  EXPECT_EQ(Row(rows, 0).points, 4);
  EXPECT_EQ(Row(rows, 0).tied, 2);
  EXPECT_EQ(Row(rows, 1).points, 4);
  EXPECT_EQ(rows[0].team, 1);
  EXPECT_EQ(rows[1].team, 0);
}

TEST(Ranking, SidesStillLevelGoByTheirMatchesTogetherThenTheTeamOrder) {
  // 0, 1 and 3 all have one win at a nought rate; between them 1 beat 0 and 3 beat 1, so 1
  // and 3 took two points each off the others and 0 none (its win was over 2); 1 comes
  // before 3 in the competition's order.
  LeagueTable table(Competition::IPL, kFour);
  table.Add(Result(1, 0, 1));
  table.Add(Result(0, 2, 0));
  table.Add(Result(3, 1, 3));
  EXPECT_EQ(Order(table), (std::vector<int>{1, 3, 0, 2}));
}

TEST(Ranking, TestsGoByPercentageThenRunsPerWicket) {
  LeagueTable table(Competition::Test, kFour);
  // 0 beat 1 and 2 beat 3 with the same percentage; 0 score 40 a wicket and concede 20
  // (ratio 2), 2 score 30 and concede 20 (1.5); of the losers 3 (20 for 30) stand above 1
  // (20 for 40). A tie scores six each.
  table.Add(Result(0, 1, 0, {{0, 400, 10, 600}, {1, 200, 10, 400}}));
  table.Add(Result(2, 3, 2, {{2, 300, 10, 600}, {3, 200, 10, 400}}));
  const auto rows = table.Ranked();
  EXPECT_EQ(Order(table), (std::vector<int>{0, 2, 3, 1}));
  EXPECT_EQ(rows[0].points, 12);
  EXPECT_DOUBLE_EQ(season::PointsShare(rows[0], table.rules()).Value(), 1.0);
  EXPECT_DOUBLE_EQ(season::RunsPerWicketRatio(rows[0]).Value(), 2.0);
  EXPECT_DOUBLE_EQ(season::RunsPerWicketRatio(rows[1]).Value(), 1.5);
  EXPECT_DOUBLE_EQ(season::RunsPerWicketRatio(rows[3]).Value(), 0.5);

  LeagueTable tied(Competition::Test, kFour);
  tied.Add(Result(0, 1, std::nullopt));
  EXPECT_EQ(Row(tied.Ranked(), 1).points, 6);
  EXPECT_DOUBLE_EQ(season::PointsShare(Row(tied.Ranked(), 1), tied.rules()).Value(), 0.5);
}

TEST(Ranking, TheChainIsPrintedForEachKindOfLeague) {
  EXPECT_EQ(season::TieBreakText(season::RulesOf(Competition::BBL)),
            "Ranked by points, then net run rate, then wins, then points in matches between "
            "the tied teams, then the competition's team order.");
  EXPECT_NE(season::TieBreakText(season::RulesOf(Competition::Test)).find("runs per wicket"),
            std::string::npos);
}

}  // namespace
