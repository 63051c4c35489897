/*
 * Plays a competition from its first league fixture to its final, one match at a time.
 * RunSeasonUntil is the engine: it takes each match from a callback, files it through Calendar,
 * ranks the tables and picks the play-off sides from them. RunSeason and PlaySeason wrap it with
 * callbacks that play every fixture. A single match goes through TossedFixture, then PlayTossed,
 * which reads the scorecard and settles a tie by super overs if asked. Toss and seed come from the
 * season's draws and the fixture number, so the order of fixtures matters.
 */
#include "season/Season.h"

#include "season/Draws.h"
#include "season/SuperOver.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace season {

namespace {

// Raised inside the calendar where a season stops before a match; caught by RunSeasonUntil.
struct Stop {
  Fixture fixture;
  bool superOvers = false;
};

// The room reserved for matches. Calendar::Play hands out references into that vector, and a push
// beyond this capacity would move the matches and leave those references dangling.
constexpr std::size_t kMostMatchesInASeason = 64;
constexpr std::array<int, session::kTeamsPerCompetition> kAllTeams{0, 1, 2, 3, 4, 5, 6, 7};

// Tests have no super overs, so their final may end without a winner.
bool LimitedOvers(session::Competition competition) {
  return competition != session::Competition::Test;
}

// Plays a match and files it under the season.
class Calendar {
 public:
  // Both references are kept, so the callback and the season must outlive the calendar.
  Calendar(const MatchMakerOrStop& play, SeasonResult& season) : play_(play), season_(season) {}

  // Numbers the fixture by the matches already filed, so with three played the next is number 4.
  // The returned reference points into season_.matches.
  const MatchResult& Play(Stage stage, char group, int home, int away, bool superOvers) {
    const Fixture fixture{static_cast<int>(season_.matches.size()) + 1, stage, group, home, away};
    std::optional<MatchResult> played = play_(fixture, superOvers);
    // Thrown before anything is filed, so the season holds just the matches that were played.
    if (!played) throw Stop{fixture, superOvers};
    season_.matches.push_back(std::move(*played));
    // Callers of Knockout dereference the winner at once; this check guarantees there is one
    // wherever super overs apply. League and group matches may end level.
    if (!season_.matches.back().winner && stage != Stage::League && stage != Stage::Group &&
        superOvers) {
      throw SuperOverError("a knock-out ended without a winner");
    }
    return season_.matches.back();
  }
  // A knock-out: limited-overs ties go to super overs.
  const MatchResult& Knockout(Stage stage, int home, int away) {
    return Play(stage, 0, home, away, LimitedOvers(season_.competition));
  }

 private:
  const MatchMakerOrStop& play_;
  SeasonResult& season_;
};

// Team numbers in ranked order, the leader first.
std::vector<int> TeamsOf(const LeagueTable& table) {
  std::vector<int> teams;
  for (const TableRow& row : table.Ranked()) teams.push_back(row.team);
  return teams;
}

// IPL and BBL: the first two play for a place in the final, the loser gets a second chance
// against the winner of third against fourth.
void PlayPageSystem(Calendar& calendar, SeasonResult& season, const std::vector<int>& seeds,
                    bool ipl) {
  // With seeds 5, 2, 7, 0: 5 meets 2 and 7 meets 0. If 5 and 7 win, 2 meets 7, and the winner of
  // that meets 5 in the final.
  const MatchResult& first =
      calendar.Knockout(ipl ? Stage::Qualifier1 : Stage::Qualifier, seeds[0], seeds[1]);
  const int firstWinner = *first.winner, firstLoser = *first.Loser();
  const MatchResult& second =
      calendar.Knockout(ipl ? Stage::Eliminator : Stage::Knockout, seeds[2], seeds[3]);
  const int secondWinner = *second.winner;
  const MatchResult& third =
      calendar.Knockout(ipl ? Stage::Qualifier2 : Stage::Challenger, firstLoser, secondWinner);
  const MatchResult& final = calendar.Knockout(Stage::Final, firstWinner, *third.winner);
  season.champions = {*final.winner};
}

}  // namespace

MatchResult TossedFixture(const Fixture& fixture, const SeasonSeed& season) {
  MatchResult match;
  match.fixture = fixture;
  const Toss toss = TossOf(season, fixture.number);
  match.tossWonByHome = toss.homeWon;
  // CallToss works out the batting order from the match, so the fixture and the toss's winner must
  // be set before it.
  CallToss(match, toss.bat);
  match.seed = MatchSeed(season, fixture.number);
  return match;
}

// Can be called again before play to change the choice: it rewrites the batting order and leaves
// the seed alone. If home is 3, away is 6 and home wins the toss but bowls, 6 bats first and 3
// second.
void CallToss(MatchResult& match, bool bat) {
  match.tossBat = bat;
  const int winner = match.TossWinner();
  const int loser = winner == match.fixture.home ? match.fixture.away : match.fixture.home;
  match.batFirst = bat ? winner : loser;
  match.batSecond = bat ? loser : winner;
}

// The card numbers the sides 0 and 1 in batting order; they are turned back into the season's team
// numbers here. Old innings are cleared, so a second call replaces them. An undecided card leaves
// the winner untouched.
void ScoreFromCard(MatchResult& match, session::MatchCard card) {
  match.card = std::move(card);
  const int sides[2] = {match.batFirst, match.batSecond};
  match.innings.clear();
  for (const session::InningsCard& innings : match.card.innings) {
    match.innings.push_back(
        {sides[innings.battingSide % 2], innings.runs, innings.wickets, innings.balls});
  }
  if (match.card.decided) match.winner = sides[match.card.winnerSide % 2];
}

MatchResult PlayFixture(session::MatchPlayer& player, const SeasonSeed& season,
                        const Fixture& fixture, bool superOvers, const SeasonOptions& options) {
  MatchResult tossed = TossedFixture(fixture, season);
  // Both sides get the same captain policy. PlayTossed reads the captains from the match, not from
  // the options.
  tossed.captains = {options.captains, options.captains};
  return PlayTossed(player, season.competition, std::move(tossed), superOvers, options);
}

MatchResult PlayTossed(session::MatchPlayer& player, session::Competition competition,
                       MatchResult match, bool superOvers, const SeasonOptions& options) {
  std::optional<session::MatchCard> card;
  player.Play({competition, match.batFirst, match.batSecond, match.seed, match.captains},
              [&](const session::InningsEnd& end) {
                // The callback also runs for innings that don't end the match; card and Cricsheet
                // line are read from the scene at the last one.
                if (!end.matchOver) return;
                card = session::ReadMatchCard(end.game.scene());
                if (options.cricsheet) {
                  match.cricsheet = options.cricsheet(end.game.scene()).value_or("");
                }
              });
  if (!card) throw session::MatchError("the match keeps no scorebook");
  ScoreFromCard(match, std::move(*card));
  if (!match.winner && superOvers) {
    // The dice start from the match's own seed, so replaying the match repeats its super overs.
    SuperOverDice dice(match.seed);
    SettleBySuperOvers(match, competition, dice);
  }
  return match;
}

SeasonResult PlaySeason(session::MatchPlayer& player, session::Competition competition,
                        std::uint64_t seed, const SeasonOptions& options) {
  const SeasonSeed draws{competition, seed};
  return RunSeason(draws, [&](const Fixture& fixture, bool superOvers) {
    return PlayFixture(player, draws, fixture, superOvers, options);
  });
}

// The wrapped callback returns a match for every fixture, so the run cannot stop early and the
// season is complete.
SeasonResult RunSeason(const SeasonSeed& draws, const MatchMaker& play) {
  return RunSeasonUntil(draws,
                        [&](const Fixture& fixture, bool superOvers) {
                          return std::optional<MatchResult>(play(fixture, superOvers));
                        })
      .season;
}

// Each call starts again at fixture 1, so a caller resuming a season must hand back the earlier
// results through `play`. Exceptions other than Stop pass through to the caller.
SeasonSoFar RunSeasonUntil(const SeasonSeed& draws, const MatchMakerOrStop& play) {
  const session::Competition competition = draws.competition;
  const std::uint64_t seed = draws.seed;
  SeasonSoFar soFar;
  SeasonResult& season = soFar.season;
  season.competition = competition;
  season.seed = seed;
  season.streams = draws.streams;
  // The play-offs look back at earlier matches by reference: no match may move.
  season.matches.reserve(kMostMatchesInASeason);
  Calendar calendar(play, season);
  const PointsRules rules = RulesOf(competition);
  const std::vector<Fixture> league = LeagueFixtures(competition, seed);

  if (competition == session::Competition::ODI) {
    season.groups = DrawGroups(seed);
    season.tables.emplace_back(competition, season.groups[0], 'A');
    season.tables.emplace_back(competition, season.groups[1], 'B');
  } else {
    season.tables.emplace_back(competition, kAllTeams);
  }
  try {
    for (const Fixture& fixture : league) {
      const MatchResult& match = calendar.Play(fixture.stage, fixture.group, fixture.home,
                                               fixture.away, rules.superOverOnTie);
      // Fixtures outside group B go to table 0, which is also the single table of the other
      // competitions.
      season.tables[fixture.group == 'B' ? 1 : 0].Add(match);
    }

    switch (competition) {
      case session::Competition::IPL:
      case session::Competition::BBL: {
        std::vector<int> order = TeamsOf(season.tables[0]);
        season.playoffTeams.assign(order.begin(), order.begin() + 4);
        PlayPageSystem(calendar, season, season.playoffTeams,
                       competition == session::Competition::IPL);
        break;
      }
      case session::Competition::ODI: {
        const std::vector<int> a = TeamsOf(season.tables[0]);
        const std::vector<int> b = TeamsOf(season.tables[1]);
        // Seeding order is both group winners, then both runners-up. Each winner meets the other
        // group's runner-up, so two sides of one group can meet again only in the final.
        season.playoffTeams = {a[0], b[0], a[1], b[1]};
        const int first = *calendar.Knockout(Stage::SemiFinal, a[0], b[1]).winner;
        const int second = *calendar.Knockout(Stage::SemiFinal, b[0], a[1]).winner;
        season.champions = {*calendar.Knockout(Stage::Final, first, second).winner};
        break;
      }
      case session::Competition::Test: {
        const std::vector<int> order = TeamsOf(season.tables[0]);
        season.playoffTeams = {order[0], order[1]};
        const MatchResult& final = calendar.Knockout(Stage::Final, order[0], order[1]);
        // A tied Test final is shared.
        season.champions =
            final.winner ? std::vector<int>{*final.winner} : std::vector<int>{order[0], order[1]};
        break;
      }
    }
  } catch (const Stop& stop) {
    // A stop leaves the tables with the league matches played so far and the champions empty. The
    // play-off sides are known only if the league was finished.
    soFar.stoppedAt = stop.fixture;
    soFar.superOversAtStop = stop.superOvers;
  }
  return soFar;
}

}  // namespace season
