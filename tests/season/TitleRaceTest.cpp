#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "season/Season.h"
#include "season/TitleRace.h"
#include "season/TitleRaceJson.h"
#include "session/MatchPlayer.h"
#include "session/Seed.h"

namespace {

using season::MatchResult;
using season::SeasonResult;
using season::TitleRace;
using season::TitleRaceRequest;
using session::Competition;

constexpr std::uint64_t kSeason = 7;

SeasonResult EngineSeason(Competition competition, std::uint64_t seed = kSeason) {
  session::MatchPlayer player;
  return season::PlaySeason(player, competition, seed);
}

TitleRaceRequest RaceAfter(const SeasonResult& season, std::size_t played, int n = 400) {
  TitleRaceRequest request =
      season::TitleRaceAfter({season.competition, season.seed}, season.matches, played);
  request.n = n;
  return request;
}

std::size_t LeagueMatches(const SeasonResult& season) {
  std::size_t league = 0;
  for (const MatchResult& match : season.matches) {
    league +=
        match.fixture.stage == season::Stage::League || match.fixture.stage == season::Stage::Group;
  }
  return league;
}

bool Holds(const std::vector<int>& teams, std::size_t team) {
  return std::find(teams.begin(), teams.end(), static_cast<int>(team)) != teams.end();
}

// From the first ball to the last, every competition's race hands out one title and every
// play-off place in each continuation; once the league is over the play-off places are certain,
// and once the season is over the title is.
TEST(TitleRace, TheOddsSumToOneAPlaceAndAreExactOnceDecided) {
  for (const Competition competition :
       {Competition::IPL, Competition::BBL, Competition::ODI, Competition::Test}) {
    const SeasonResult season = EngineSeason(competition);
    const std::size_t league = LeagueMatches(season);
    const double places = competition == Competition::Test ? 2 : 4;
    for (const std::size_t played : {std::size_t{0}, league / 2, league, season.matches.size()}) {
      SCOPED_TRACE(std::string(session::InfoOf(competition).name) + " after " +
                   std::to_string(played));
      const TitleRace race = season::WorkOut(RaceAfter(season, played, 60));
      EXPECT_EQ(race.n, 60);
      EXPECT_NEAR(std::accumulate(race.title.begin(), race.title.end(), 0.0), 1.0, 1e-12);
      EXPECT_NEAR(std::accumulate(race.playoffs.begin(), race.playoffs.end(), 0.0), places, 1e-12);
      for (std::size_t t = 0; t < race.title.size(); ++t) {
        if (played >= league) {
          EXPECT_EQ(race.playoffs[t], Holds(season.playoffTeams, t) ? 1.0 : 0.0) << t;
          // Only the sides still in it can win it.
          if (!Holds(season.playoffTeams, t)) {
            EXPECT_EQ(race.title[t], 0.0) << t;
          }
        }
        if (played == season.matches.size()) {
          EXPECT_EQ(race.title[t], Holds(season.champions, t) ? 1.0 : 0.0) << t;
        }
      }
    }
  }
}

// The same state plays the same race every time, in slices or whole: continuation i rolls the
// same dice whoever plays it, so a worker's slices add up to the race.
TEST(TitleRace, SlicesAddUpToTheWholeRaceAndItIsTheSameEveryTime) {
  const SeasonResult season = EngineSeason(Competition::BBL);
  const TitleRaceRequest request = RaceAfter(season, 10, 40);
  season::TitleRaceTally sliced;
  for (std::uint64_t first = 0; first < 40; first += season::kTitleRaceSlice) {
    sliced.Merge(season::PlayTitleRace(
        request, first, std::min<std::uint64_t>(40 - first, season::kTitleRaceSlice)));
  }
  EXPECT_EQ(sliced, season::PlayTitleRace(request, 0, 40));
  EXPECT_EQ(season::OddsOf(sliced), season::WorkOut(request));
  // Another season's seed is another race.
  TitleRaceRequest other = request;
  other.seed = season::TitleRaceSeed({Competition::IPL, kSeason});
  EXPECT_NE(season::PlayTitleRace(other, 0, 40), sliced);
}

// The rest of the season played on from one table by the game itself, every match through its
// scenes with seeds of its own, gives each side the titles and play-off places the race says,
// within five standard errors of the two estimates together, which no sound race misses by
// chance.
TEST(TitleRace, TheOddsAreCalibratedAgainstSeasonsPlayedOnFromTheSameTable) {
#ifdef DICECRICKET_FEWER_MATCHES
  constexpr int kSeasons = 300;
#else
  constexpr int kSeasons = 2000;
#endif
  constexpr int kContinuations = 20'000;
  for (const auto& [which, after] : {std::pair{Competition::IPL, std::size_t{44}},
                                     std::pair{Competition::ODI, std::size_t{8}}}) {
    const Competition competition = which;
    const std::size_t played = after;
    SCOPED_TRACE(session::InfoOf(competition).name);
    const SeasonResult season = EngineSeason(competition);
    const TitleRaceRequest request = RaceAfter(season, played, kContinuations);
    const TitleRace race = season::WorkOut(request);

    session::MatchPlayer player;
    std::array<int, session::kTeamsPerCompetition> titles{}, playoffs{};
    for (int k = 0; k < kSeasons; ++k) {
      // Seeds and tosses of their own for every match still to play.
      const season::SeasonSeed own{competition,
                                   session::DerivedSeed(99, static_cast<std::uint64_t>(k))};
      const SeasonResult on = season::RunSeason(
          {competition, kSeason}, [&](const season::Fixture& fixture, bool superOvers) {
            const auto number = static_cast<std::size_t>(fixture.number);
            if (number <= played) return season.matches[number - 1];
            return season::PlayTossed(player, competition, season::TossedFixture(fixture, own),
                                      superOvers);
          });
      for (int team : on.champions) titles[static_cast<std::size_t>(team)] += 1;
      for (int team : on.playoffTeams) playoffs[static_cast<std::size_t>(team)] += 1;
    }
    const auto within = [&](double odds, int times, const char* what, std::size_t team) {
      const double share = static_cast<double>(times) / kSeasons;
      const double p = std::clamp((odds + share) / 2, 0.01, 0.99);
      const double error = std::sqrt(p * (1 - p) * (1.0 / kSeasons + 1.0 / kContinuations));
      EXPECT_NEAR(odds, share, 5 * error) << what << " of side " << team;
    };
    for (std::size_t t = 0; t < titles.size(); ++t) {
      within(race.title[t], titles[t], "title", t);
      within(race.playoffs[t], playoffs[t], "play-offs", t);
    }
  }
}

// A race whose matches are not the season's own is refused, never played on a wrong calendar.
TEST(TitleRace, MatchesThatAreNotTheSeasonsOwnAreRefused) {
  const SeasonResult season = EngineSeason(Competition::IPL);
  TitleRaceRequest swapped = RaceAfter(season, 3, 5);
  std::swap(swapped.played[1].fixture.home, swapped.played[1].fixture.away);
  EXPECT_THROW(season::PlayTitleRace(swapped, 0, 1), season::TitleRaceError);
  TitleRaceRequest tooMany = RaceAfter(season, season.matches.size(), 5);
  tooMany.played.push_back(tooMany.played.back());
  EXPECT_THROW(season::PlayTitleRace(tooMany, 0, 1), season::TitleRaceError);
}

// What a worker hands back is the whole race or nothing: the continuations asked for, one title
// and every play-off place in each.
TEST(TitleRace, OnlyAWholeTallyIsTakenForTheRace) {
  const SeasonResult season = EngineSeason(Competition::Test);
  const TitleRaceRequest request = RaceAfter(season, season.matches.size() - 1, 20);
  const season::TitleRaceTally whole = season::PlayTitleRace(request, 0, 20);
  EXPECT_NO_THROW(season::CheckTally(request, whole));
  const auto broken = [&](auto change) {
    season::TitleRaceTally tally = whole;
    change(tally);
    return tally;
  };
  for (const season::TitleRaceTally& tally :
       {broken([](auto& t) { t.continuations = 19; }),
        broken([](auto& t) { t.titleHalves[0] += 2; }), broken([](auto& t) { t.playoffs[7] += 1; }),
        broken([](auto& t) { t.playoffs = {}; }), broken([](auto& t) { t.titleHalves = {41}; })}) {
    EXPECT_THROW(season::CheckTally(request, tally), season::TitleRaceError);
  }
}

// The race crosses to a Web Worker and back as JSON: read back, it is the same race; anything
// not a race's fields, in type and range, is refused in one line.
TEST(TitleRace, ItsJsonReadsBackAndRefusesWhatIsNotARace) {
  for (const Competition competition : {Competition::ODI, Competition::Test}) {
    const SeasonResult season = EngineSeason(competition);
    const TitleRaceRequest request = RaceAfter(season, 9, 10);
    const TitleRaceRequest back = season::ParseRequest(season::RequestJson(request).dump());
    EXPECT_EQ(season::PlayTitleRace(back, 0, 10), season::PlayTitleRace(request, 0, 10));
    EXPECT_EQ(season::RequestJson(back), season::RequestJson(request));
  }
  const season::NamedTally named{
      12, 42, season::PlayTitleRace(RaceAfter(EngineSeason(Competition::IPL), 12, 3), 0, 3)};
  const season::NamedTally read = season::ParseTally(season::TallyJson(named).dump());
  EXPECT_EQ(read.played, 12u);
  EXPECT_EQ(read.seed, 42u);
  EXPECT_EQ(read.tally, named.tally);

  const std::string good =
      season::RequestJson(RaceAfter(EngineSeason(Competition::BBL), 2, 5)).dump();
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  for (const std::string& bad :
       {std::string("{\"competition\":"), std::string("[]"), edited("\"bbl\"", "\"county\""),
        edited("\"season\":\"7\"", "\"season\":7"), edited("\"n\":5", "\"n\":0"),
        edited("\"n\":5", "\"n\":1.5"), edited("\"played\":[[", "\"played\":[[9,"),
        edited("\"played\":[[", "\"played\":[[\"x\","), edited("\"seed\":\"", "\"seed\":\"-")}) {
    EXPECT_THROW(season::ParseRequest(bad), season::TitleRaceError) << bad;
  }
  for (const std::string& bad :
       {std::string("{}"),
        std::string("{\"played\":1,\"seed\":\"1\",\"continuations\":1,"
                    "\"titleHalves\":[1,1],\"playoffs\":[0,0,0,0,0,0,0,0]}"),
        std::string("{\"played\":1,\"seed\":\"1\",\"continuations\":-1,"
                    "\"titleHalves\":[0,0,0,0,0,0,0,0],\"playoffs\":[0,0,0,0,0,0,0,0]}")}) {
    EXPECT_THROW(season::ParseTally(bad), season::TitleRaceError) << bad;
  }
}

}  // namespace
