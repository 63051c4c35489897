/*
 * Plays many seasons in one go and checks the totals gathered for each team. The same seed is run
 * on different thread counts, both through PlaySeasons and through the command, and must give
 * identical results, so neither the split of the work nor its finishing order may show. The
 * interval around a mean is checked apart from any season, with small numbers.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "season/SeasonCommand.h"
#include "season/SeasonOdds.h"

namespace {

TEST(Odds, ManySeasonsAddUpTheSameOnAnyNumberOfThreads) {
  const season::OddsTally one = season::PlaySeasons(session::Competition::BBL, 8, 6, 1);
  const season::OddsTally four = season::PlaySeasons(session::Competition::BBL, 8, 6, 4);
  ASSERT_EQ(one.seasons, 6u);
  ASSERT_EQ(four.seasons, 6u);
  std::uint64_t titles = 0, playoffs = 0;
  for (std::size_t t = 0; t < one.teams.size(); ++t) {
    EXPECT_EQ(one.teams[t].titles, four.teams[t].titles);
    EXPECT_EQ(one.teams[t].playoffs, four.teams[t].playoffs);
    EXPECT_EQ(one.teams[t].points, four.teams[t].points);
    EXPECT_EQ(one.teams[t].pointsSquared, four.teams[t].pointsSquared);
    EXPECT_EQ(one.teams[t].position, four.teams[t].position);
    titles += one.teams[t].titles;
    playoffs += one.teams[t].playoffs;
  }
  // Each of the 6 seasons has one champion and four play-off teams, hence 6 titles and 6 * 4 = 24
  // places.
  EXPECT_EQ(titles, 6u);
  EXPECT_EQ(playoffs, 24u);
}

TEST(Odds, AMeanComesWithItsInterval) {
  // Values 1, 2, 3: mean 2, sample variance 1.
  const season::Mean m = season::MeanOf(6, 14, 3);
  // The arguments are the sum 6, the sum of squares 14 and the count 3: the mean is 6 / 3 = 2 and
  // the variance (14 - 36 / 3) / 2 = 1.
  EXPECT_DOUBLE_EQ(m.value, 2.0);
  // The half-width is the 95% normal quantile times the standard error, here about 1.96 / 1.732 =
  // 1.13.
  EXPECT_NEAR(m.high - m.value, 1.959963984540054 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(m.value - m.low, m.high - m.value, 1e-12);
}

TEST(Odds, TheCommandPrintsEveryTeamTheSameOnAnyThreadCount) {
  std::string printed[2];
  for (int threads : {1, 3}) {
    season::SeasonCommandOptions options;
    options.seed = 2;
    options.seasons = 4;
    options.threads = threads;
    options.json = true;
    std::ostringstream out, err;
    ASSERT_EQ(season::RunSeasonCommand("odi", options, out, err), 0) << err.str();
    printed[threads == 1 ? 0 : 1] = out.str();
  }
  EXPECT_EQ(printed[0], printed[1]);
  const auto doc = nlohmann::json::parse(printed[0]);
  EXPECT_EQ(doc["seasons"], 4);
  ASSERT_EQ(doc["teams"].size(), 8u);
  for (const char* key : {"title", "playoffs", "points", "position"}) {
    EXPECT_TRUE(doc["teams"][0].contains(key)) << key;
  }
}

}  // namespace
