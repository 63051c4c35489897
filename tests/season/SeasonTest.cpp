#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "headless/QuickMatch.h"
#include "season/Season.h"
#include "season/SeasonExport.h"
#include "season/SeasonJson.h"
#include "season/SeasonText.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace {

using season::Fixture;
using season::MatchResult;
using season::Stage;
using session::Competition;

// A season of made-up results: in the league the lower team index always wins, so the table
// runs 0, 1, 2, ... ; in the play-offs `favourite` wins every match it plays, else the lower
// index. Every fixture and whether a tie would go to a super over is kept.
struct MadeUpSeason {
  // No team has the index -1, so by default the lower index wins the play-offs as well.
  int favourite = -1;
  std::vector<std::pair<Fixture, bool>> played;

  season::SeasonResult Run(Competition competition) {
    return season::RunSeason({competition, 11}, [this](const Fixture& f, bool superOvers) {
      played.emplace_back(f, superOvers);
      MatchResult match;
      match.fixture = f;
      match.batFirst = f.home;
      match.batSecond = f.away;
      const bool knockout = f.stage != Stage::League && f.stage != Stage::Group;
      if (knockout && (f.home == favourite || f.away == favourite)) {
        match.winner = favourite;
      } else {
        match.winner = std::min(f.home, f.away);
      }
      return match;
    });
  }
};

// One expected play-off match, in the order in which ExpectPlayoffs compares it.
struct Tie {
  Stage stage;
  int home, away, winner;
};

// Checks the matches that follow the first `league` ones, in playing order. The size is asserted
// first because the loop indexes by it.
void ExpectPlayoffs(const season::SeasonResult& result, std::size_t league,
                    const std::vector<Tie>& ties) {
  ASSERT_EQ(result.matches.size(), league + ties.size());
  for (std::size_t i = 0; i < ties.size(); ++i) {
    const MatchResult& m = result.matches[league + i];
    SCOPED_TRACE(season::StageKey(ties[i].stage));
    // Match numbers start at 1 and run on from the league: after 56 league matches the first
    // play-off is number 57.
    EXPECT_EQ(m.fixture.number, static_cast<int>(league + i + 1));
    EXPECT_EQ(m.fixture.stage, ties[i].stage);
    EXPECT_EQ(m.fixture.home, ties[i].home);
    EXPECT_EQ(m.fixture.away, ties[i].away);
    EXPECT_EQ(m.winner, ties[i].winner);
  }
}

TEST(Playoffs, TheIplLoserOfQualifierOneCanStillWinTheTitle) {
  // Team 1 beats 0 in Qualifier 1 and goes straight to the final. Team 0 drops into Qualifier 2,
  // beats 2 there and meets 1 again. The side that reached the final first is its home side.
  MadeUpSeason made{1, {}};
  const auto result = made.Run(Competition::IPL);
  EXPECT_EQ(result.playoffTeams, (std::vector<int>{0, 1, 2, 3}));
  ExpectPlayoffs(result, 56,
                 {{Stage::Qualifier1, 0, 1, 1},
                  {Stage::Eliminator, 2, 3, 2},
                  {Stage::Qualifier2, 0, 2, 0},
                  {Stage::Final, 1, 0, 1}});
  EXPECT_EQ(result.champions, std::vector<int>{1});
}

TEST(Playoffs, TheIplQualifierTwoPutsTheLoserOfQualifierOneAgainstTheEliminatorsWinner) {
  // With team 0 winning, 1 is the loser who gets a second chance, against 2, who came through the
  // Eliminator.
  MadeUpSeason made{0, {}};
  const auto result = made.Run(Competition::IPL);
  ExpectPlayoffs(result, 56,
                 {{Stage::Qualifier1, 0, 1, 0},
                  {Stage::Eliminator, 2, 3, 2},
                  {Stage::Qualifier2, 1, 2, 1},
                  {Stage::Final, 0, 1, 0}});
}

TEST(Playoffs, FourthInTheBblCanWinTheTitle) {
  // Team 3 has to win three times, against 2, then 1, then 0, and is the away side each time.
  MadeUpSeason made{3, {}};
  const auto result = made.Run(Competition::BBL);
  ExpectPlayoffs(result, 40,
                 {{Stage::Qualifier, 0, 1, 0},
                  {Stage::Knockout, 2, 3, 3},
                  {Stage::Challenger, 1, 3, 3},
                  {Stage::Final, 0, 3, 3}});
  EXPECT_EQ(result.champions, std::vector<int>{3});
}

TEST(Playoffs, TheOdiSemiFinalsCrossTheGroups) {
  MadeUpSeason made;
  const auto result = made.Run(Competition::ODI);
  // The groups are read from the result so that the test does not depend on which teams are drawn
  // together.
  const auto& a = result.groups[0];
  const auto& b = result.groups[1];
  // Each group's lowest indices top it.
  const int a1 = a[0], a2 = a[1], b1 = b[0], b2 = b[1];
  // Each group winner is at home to the other group's runner-up. Team 0 tops its group and, having
  // the lowest index, wins its semi-final and the final.
  ExpectPlayoffs(result, 12,
                 {{Stage::SemiFinal, a1, b2, std::min(a1, b2)},
                  {Stage::SemiFinal, b1, a2, std::min(b1, a2)},
                  {Stage::Final, std::min(a1, b2), std::min(b1, a2), 0}});
  // Group ties stand; knock-out ties go to super overs.
  for (const auto& [fixture, superOvers] : made.played) {
    EXPECT_EQ(superOvers, fixture.stage != Stage::Group) << fixture.number;
  }
}

TEST(Playoffs, TheTopTwoTestSidesMeetInTheFinalAndATieIsShared) {
  season::SeasonResult result =
      season::RunSeason({Competition::Test, 5}, [](const Fixture& f, bool superOvers) {
        EXPECT_FALSE(superOvers);
        MatchResult match;
        match.fixture = f;
        if (f.stage == Stage::League) match.winner = std::min(f.home, f.away);
        return match;  // the final is tied
      });
  ASSERT_EQ(result.matches.size(), 29u);
  EXPECT_EQ(result.matches[28].fixture.stage, Stage::Final);
  EXPECT_EQ(result.champions, (std::vector<int>{0, 1}));
  std::ostringstream text;
  season::WriteSeason(result, text);
  EXPECT_NE(text.str().find("Joint champions: Australia and England"), std::string::npos);
}

TEST(Playoffs, T20LeagueTiesGoToSuperOvers) {
  MadeUpSeason made;
  made.Run(Competition::BBL);
  for (const auto& [fixture, superOvers] : made.played) EXPECT_TRUE(superOvers);
}

// Joins the printed season and its JSON, so that one comparison covers both forms.
std::string SeasonText(session::MatchPlayer& player, Competition competition, std::uint64_t seed) {
  std::ostringstream out;
  const auto result = season::PlaySeason(player, competition, seed);
  season::WriteSeason(result, out);
  out << season::SeasonJson(result).dump();
  return out.str();
}

TEST(Seeds, TheSameSeedPlaysTheSameSeasonByteForByte) {
  // This player has a whole season behind it when it plays seed 42 again, so anything carried over
  // from earlier matches would show as a difference from the fresh one.
  session::MatchPlayer kept;  // one game for season after season
  const std::string first = SeasonText(kept, Competition::BBL, 42);
  session::MatchPlayer fresh;
  EXPECT_EQ(SeasonText(fresh, Competition::BBL, 42), first);
  EXPECT_EQ(SeasonText(kept, Competition::BBL, 42), first);
  EXPECT_NE(SeasonText(kept, Competition::BBL, 43), first);
}

// Every competition draws its own matches from a seed: no two competitions' match k, nor two
// matches of one season, share a seed or a toss stream, and the IPL and the BBL of one seed play
// different cricket. Seasons saved in format 1 keep the seeds of the season seed alone.
TEST(Seeds, EachCompetitionDrawsItsOwnMatchesFromTheSeed) {
  std::set<std::uint64_t> seeds;
  int drawn = 0;
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    for (int match = 1; match <= 60; ++match, ++drawn) {
      seeds.insert(season::MatchSeed({info.id, 5}, match));
    }
  }
  EXPECT_EQ(seeds.size(), static_cast<std::size_t>(drawn));

  session::MatchPlayer player;
  const auto ipl = season::PlaySeason(player, Competition::IPL, 5);
  const auto bbl = season::PlaySeason(player, Competition::BBL, 5);
  int same = 0;
  for (std::size_t i = 0; i < 20; ++i) {
    same += ipl.matches[i].innings[0].runs == bbl.matches[i].innings[0].runs &&
            ipl.matches[i].innings[0].balls == bbl.matches[i].innings[0].balls;
  }
  EXPECT_LT(same, 5);

  // Match 1 of `season ipl --seed 5` as every build before the competition's streams drew it.
  const season::SeasonSeed old{Competition::IPL, 5, season::SeedStreams::SeasonSeedOnly};
  EXPECT_EQ(season::MatchSeed(old, 1), 11924924861123539734u);
  EXPECT_EQ(season::MatchSeed({Competition::BBL, 5, season::SeedStreams::SeasonSeedOnly}, 1),
            11924924861123539734u);
  EXPECT_NE(season::MatchSeed({Competition::IPL, 5}, 1), 11924924861123539734u);
}

// The words of a replay line after "dicecricket sim ".
struct Replay {
  std::string competition, team1, team2, seed;
};
// Splits on spaces, so each team must be a single word in the line. The fixed words are checked
// together, which also catches a missing or extra word before the flag.
Replay ReadReplay(const std::string& line) {
  std::istringstream in(line);
  std::string program, command, flag;
  Replay r;
  in >> program >> command >> r.competition >> r.team1 >> r.team2 >> flag >> r.seed;
  EXPECT_EQ(program + " " + command + " " + flag, "dicecricket sim --seed");
  return r;
}

TEST(Seeds, EveryReplayLinePlaysItsMatchAgain) {
  session::MatchPlayer player;
  for (Competition competition : {Competition::IPL, Competition::ODI}) {
    const auto result = season::PlaySeason(player, competition, 9);
    for (const MatchResult& match : result.matches) {
      if (!match.superOvers.empty() || !match.winner) continue;  // ties are not replayed
      const Replay replay = ReadReplay(season::ReplayLine(competition, match));
      std::ostringstream err;
      // The words go through the same reader for typed matches that turns names into team indices,
      // so a name the season prints but the reader does not know fails here.
      auto words = headless::ReadMatchWords(replay.competition, replay.team1, replay.team2, err);
      ASSERT_TRUE(words) << err.str();
      // The line carries no toss. Naming the side that batted first as the first team is enough to
      // bring back the batting order.
      EXPECT_EQ(words->team1, match.batFirst);
      EXPECT_EQ(words->team2, match.batSecond);
      words->seed = std::stoull(replay.seed);
      // A new player for each replay shows that the seed and the two teams alone determine the
      // match.
      session::MatchPlayer again;
      std::optional<session::MatchCard> card;
      // The callback runs at the end of an innings, and the card is read only when that end also
      // finishes the match. If that never happens, card stays empty and the assertion below fails.
      again.Play(*words, [&](const session::InningsEnd& end) {
        if (end.matchOver) card = session::ReadMatchCard(end.game.scene());
      });
      ASSERT_TRUE(card);
      EXPECT_EQ(card->margin, match.card.margin) << match.fixture.number;
      ASSERT_EQ(card->innings.size(), match.innings.size());
      for (std::size_t i = 0; i < match.innings.size(); ++i) {
        EXPECT_EQ(card->innings[i].runs, match.innings[i].runs);
        EXPECT_EQ(card->innings[i].balls, match.innings[i].balls);
      }
    }
  }
}

// The printed line itself, run as a command, prints the margin the season recorded.
TEST(Seeds, TheReplayLineRunAsACommandGivesTheSameResult) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build starts no program";
#endif
  session::MatchPlayer player;
  const auto result = season::PlaySeason(player, Competition::IPL, 3);
  const MatchResult& match = result.matches[0];
  std::string line = season::ReplayLine(Competition::IPL, match);
  // Puts the path of the built program in place of the leading word, so the test runs this build
  // and not one found on the PATH.
  line.replace(0, std::string("dicecricket").size(), DICECRICKET_BINARY);
  // The deleter closes the pipe and waits for the program on every way out, including a failed
  // assertion.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string out;
  char buffer[4096];
  // Appends exactly the n bytes read, since fread adds no terminator, and stops when a read
  // returns nothing.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  // The newlines on both sides demand the margin as a whole line, not as part of a longer one.
  EXPECT_NE(out.find("\n" + match.card.margin + "\n"), std::string::npos) << out;
}

TEST(Toss, TheTossIsItsOwnDrawAndDecidesWhoBatsFirst) {
  session::MatchPlayer player;
  const auto result = season::PlaySeason(player, Competition::IPL, 21);
  int homeWon = 0, bat = 0;
  for (const MatchResult& match : result.matches) {
    const int winner = match.TossWinner();
    // The flags count as 0 or 1, so these sums are the numbers of matches in which they were set.
    homeWon += match.tossWonByHome;
    bat += match.tossBat;
    // Holds both ways: a winner who chose to bat goes in first, and one who chose to field goes in
    // second.
    EXPECT_EQ(match.batFirst == winner, match.tossBat);
    EXPECT_NE(match.batFirst, match.batSecond);
    // The first team in the scorebook is the side that batted first.
    EXPECT_EQ(match.card.teams[0], season::TeamName(Competition::IPL, match.batFirst));
  }
  // Both ways, over sixty tosses.
  EXPECT_GT(homeWon, 10);
  // The limits are wide because they only have to catch a toss that always, or nearly always,
  // falls the same way. The seed is fixed, so the counts do not vary between runs.
  EXPECT_LT(homeWon, 50);
  EXPECT_GT(bat, 10);
  EXPECT_LT(bat, 50);
}

// A Test won by an innings has three innings on every path that tells it: the season's
// record, its line, its JSON and its Cricsheet file, as the match's own scorecard has them.
TEST(Innings, ATestWonByAnInningsIsToldWithTheThreeInningsPlayed) {
  session::MatchPlayer player;
  const season::SeasonOptions options = season::CricsheetOptions("2026-01-02");
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 40 && found < 3; ++seed) {
    const auto result = season::PlaySeason(player, Competition::Test, seed, options);
    const nlohmann::ordered_json json = season::SeasonJson(result);
    for (const MatchResult& match : result.matches) {
      if (match.card.margin.find("by an innings") == std::string::npos) continue;
      ++found;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", match " +
                   std::to_string(match.fixture.number));
      EXPECT_EQ(match.card.innings.size(), 3u);
      EXPECT_EQ(match.innings.size(), 3u);
      const std::string line = season::ResultLine(Competition::Test, match);
      EXPECT_EQ(line.find("0/0 (0.0)"), std::string::npos) << line;
      EXPECT_EQ(std::count(line.begin(), line.end(), '&'), 1) << line;
      const auto& shown = json["matches"][static_cast<std::size_t>(match.fixture.number - 1)];
      EXPECT_EQ(shown["innings"].size(), 3u);
      const auto sheet = nlohmann::json::parse(season::SeasonCricsheet(Competition::Test, match));
      EXPECT_EQ(sheet["innings"].size(), 3u);
    }
  }
  EXPECT_GE(found, 1) << "no Test was won by an innings in forty seasons";
}

}  // namespace
