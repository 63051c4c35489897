/*
 * Checks the league fixtures of each competition by counting them. CountsOf turns a list into
 * tallies by pair and by side, and the tests compare these with what the format requires. Only the
 * ODI test also looks into the draw of the groups, which the seed decides. The last test takes the
 * list in order, because a round is known only by its place in it.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "season/Fixtures.h"

namespace {

using season::Fixture;
using season::LeagueFixtures;
using session::Competition;

// ordered tells who was at home, while unordered counts a pair's meetings wherever they were
// played. The braces start the arrays at zero, which the increments in CountsOf need.
struct Counts {
  std::map<std::pair<int, int>, int> ordered;    // (home, away)
  std::map<std::pair<int, int>, int> unordered;  // (low, high)
  std::array<int, 8> played{}, home{};
};

Counts CountsOf(const std::vector<Fixture>& fixtures) {
  Counts c;
  for (const Fixture& f : fixtures) {
    EXPECT_NE(f.home, f.away);
    ++c.ordered[{f.home, f.away}];
    // Putting the lower side first files 3 v 5 and 5 v 3 under the same key, (3, 5).
    ++c.unordered[{std::min(f.home, f.away), std::max(f.home, f.away)}];
    ++c.played[static_cast<std::size_t>(f.home)];
    ++c.played[static_cast<std::size_t>(f.away)];
    ++c.home[static_cast<std::size_t>(f.home)];
  }
  return c;
}

// Numbers follow the place in the list: index 0 is match 1, with no gaps or repeats.
void ExpectNumberedFromOne(const std::vector<Fixture>& fixtures) {
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    EXPECT_EQ(fixtures[i].number, static_cast<int>(i) + 1);
  }
}

TEST(Fixtures, TheIplPlaysEveryPairHomeAndAway) {
  const auto fixtures = LeagueFixtures(Competition::IPL, 1);
  // 8 sides at home to 7 others each make 56 matches, so a side plays 14, 7 of them at home.
  ASSERT_EQ(fixtures.size(), 56u);
  ExpectNumberedFromOne(fixtures);
  const Counts c = CountsOf(fixtures);
  EXPECT_EQ(c.ordered.size(), 56u);  // every ordered pair once
  for (const auto& [pair, n] : c.ordered) EXPECT_EQ(n, 1);
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(c.played[static_cast<std::size_t>(t)], 14);
    EXPECT_EQ(c.home[static_cast<std::size_t>(t)], 7);
  }
}

TEST(Fixtures, TheBblPlaysEveryPairOnceAndThreeReturnsEach) {
  const auto fixtures = LeagueFixtures(Competition::BBL, 1);
  // 28 pairs meet once and 12 of them again, which makes 40. Those 12 returns fill 24 places, 3
  // for each of 8 sides, so a side plays 7 + 3 = 10.
  ASSERT_EQ(fixtures.size(), 40u);
  ExpectNumberedFromOne(fixtures);
  const Counts c = CountsOf(fixtures);
  EXPECT_EQ(c.unordered.size(), 28u);  // every pair meets
  std::array<int, 8> returns{};
  for (const auto& [pair, n] : c.unordered) {
    ASSERT_LE(n, 2);
    if (n == 2) {
      ++returns[static_cast<std::size_t>(pair.first)];
      ++returns[static_cast<std::size_t>(pair.second)];
      // A pair met twice has one home match each.
      EXPECT_EQ(c.ordered.at(pair), 1);
      // pair holds the lower side first, so the two lookups cover both grounds. If both matches
      // were on one ground, at would throw for the other and fail the test.
      EXPECT_EQ(c.ordered.at({pair.second, pair.first}), 1);
    }
  }
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(c.played[static_cast<std::size_t>(t)], 10);
    EXPECT_EQ(returns[static_cast<std::size_t>(t)], 3);
    EXPECT_EQ(c.home[static_cast<std::size_t>(t)], 5);
  }
  // Fixed, not drawn.
  const auto again = LeagueFixtures(Competition::BBL, 99);
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    EXPECT_EQ(std::make_pair(fixtures[i].home, fixtures[i].away),
              std::make_pair(again[i].home, again[i].away));
  }
}

TEST(Fixtures, ATestSeasonIsASingleRoundRobin) {
  const auto fixtures = LeagueFixtures(Competition::Test, 1);
  ASSERT_EQ(fixtures.size(), 28u);
  const Counts c = CountsOf(fixtures);
  EXPECT_EQ(c.unordered.size(), 28u);
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(c.played[static_cast<std::size_t>(t)], 7);
    // 7 matches cannot be split evenly, so a side has 3 or 4 at home.
    EXPECT_GE(c.home[static_cast<std::size_t>(t)], 3);
    EXPECT_LE(c.home[static_cast<std::size_t>(t)], 4);
  }
}

TEST(Fixtures, TheOdiGroupsAreDrawnBySeedAndEachPlaysARoundRobin) {
  std::set<season::Groups> draws;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const season::Groups groups = season::DrawGroups(seed);
    EXPECT_EQ(groups, season::DrawGroups(seed));  // the same seed, the same draw
    draws.insert(groups);
    std::set<int> all(groups[0].begin(), groups[0].end());
    all.insert(groups[1].begin(), groups[1].end());
    // Putting both groups in one set shows that together they hold 8 different sides, none drawn
    // twice in place of another.
    EXPECT_EQ(all.size(), 8u);

    const auto fixtures = LeagueFixtures(Competition::ODI, seed);
    // 4 sides make 6 pairs, so two groups make 12 matches, 3 for each side.
    ASSERT_EQ(fixtures.size(), 12u);
    ExpectNumberedFromOne(fixtures);
    const Counts c = CountsOf(fixtures);
    EXPECT_EQ(c.unordered.size(), 12u);
    for (const Fixture& f : fixtures) {
      // Checked first because the line below takes anything other than 'A' to be the second group.
      ASSERT_TRUE(f.group == 'A' || f.group == 'B');
      const auto& group = groups[f.group == 'A' ? 0 : 1];
      EXPECT_NE(std::find(group.begin(), group.end(), f.home), group.end());
      EXPECT_NE(std::find(group.begin(), group.end(), f.away), group.end());
      EXPECT_EQ(f.stage, season::Stage::Group);
    }
    for (int t = 0; t < 8; ++t) EXPECT_EQ(c.played[static_cast<std::size_t>(t)], 3);
  }
  // Different seeds may draw the same groups, so this asks for more than 10 different draws out of
  // 20, not for 20.
  EXPECT_GT(draws.size(), 10u);  // the seed does decide
}

// The league is played in rounds: each run of kMatchesPerRound matches has every side once,
// which the season's story counts its rounds by.
TEST(Fixtures, EverySidePlaysOnceInEachRound) {
  for (const Competition competition :
       {Competition::IPL, Competition::BBL, Competition::ODI, Competition::Test}) {
    for (const std::uint64_t seed : {1u, 7u, 99u}) {
      const std::vector<Fixture> league = LeagueFixtures(competition, seed);
      // The list must divide into whole rounds, or the inner loop would read past its end.
      ASSERT_EQ(league.size() % season::kMatchesPerRound, 0u);
      for (std::size_t from = 0; from < league.size(); from += season::kMatchesPerRound) {
        std::set<int> sides;
        for (std::size_t i = from; i < from + season::kMatchesPerRound; ++i) {
          sides.insert({league[i].home, league[i].away});
        }
        // The set drops repeats, so a side that plays twice in a round leaves fewer than 8.
        EXPECT_EQ(sides.size(), 8u) << "the round from match " << from + 1;
      }
    }
  }
}

}  // namespace
