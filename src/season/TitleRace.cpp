#include "season/TitleRace.h"

#include "season/SuperOver.h"
#include "session/ForecastDice.h"
#include "session/PlayOn.h"
#include "session/Seed.h"

namespace season {

namespace {

// Names the title race's seeds apart from every other stream ("race" in ASCII).
constexpr std::uint64_t kTitleRaceStream = 0x72616365ULL;

// A match from its start at the level of the score: the competition's innings, overs and
// wickets, no name needed.
session::MatchState FreshMatch(session::Competition competition) {
  session::MatchState state;
  state.competition = competition;
  state.oversPerInnings = session::InfoOf(competition).maxOvers;
  state.inningsPerSide = state.oversPerInnings > 0 ? 1 : 2;
  return state;
}

// A pair of super overs from its first ball: one over and two wickets a side, the side that
// batted second in the match batting first.
session::MatchState FreshSuperOvers(session::Competition competition) {
  session::MatchState state = FreshMatch(competition);
  state.oversPerInnings = 1;
  state.wicketsPerInnings = 2;
  state.inningsPerSide = 1;
  return state;
}

// A fixture played at the level of the score: the toss drawn (either side bats first, as the
// season's toss has it), the match played out, and a tie settled by super overs under
// `superOvers`.
MatchResult PlayAtScore(const Fixture& fixture, bool superOvers, session::Competition competition,
                        platform::RandomSource& dice) {
  MatchResult match;
  match.fixture = fixture;
  const bool homeBats = dice.Range(0, 2) == 0;
  match.batFirst = homeBats ? fixture.home : fixture.away;
  match.batSecond = homeBats ? fixture.away : fixture.home;
  const session::MatchState end = session::PlayOut(FreshMatch(competition), dice);
  for (int k = 0; k < end.innings; ++k) {
    const session::InningsScore& score = end.scores[static_cast<std::size_t>(k)];
    match.innings.push_back(
        {k % 2 == 0 ? match.batFirst : match.batSecond, score.runs, score.wickets, score.balls});
  }
  if (end.verdict == session::Verdict::FirstSide) match.winner = match.batFirst;
  if (end.verdict == session::Verdict::SecondSide) match.winner = match.batSecond;
  for (int pair = 0; !match.winner && superOvers; ++pair) {
    if (pair >= kMostSuperOvers) throw SuperOverError("the super overs did not settle the match");
    const session::Verdict overs = session::PlayOn(FreshSuperOvers(competition), dice);
    if (overs == session::Verdict::FirstSide) match.winner = match.batSecond;
    if (overs == session::Verdict::SecondSide) match.winner = match.batFirst;
  }
  return match;
}

// Whether a match played is the season's at its place: the same sides at the same number.
bool SameFixture(const Fixture& played, const Fixture& season) {
  return played.number == season.number && played.home == season.home && played.away == season.away;
}

// Continuation `index`: the season run again, the matches played as they were and the rest at
// the level of the score, each with dice of its own. `drew`: whether it rolled a die (none once
// the season is over).
SeasonResult PlayOnce(const TitleRaceRequest& request, std::uint64_t index, bool& drew) {
  const std::uint64_t continuation = session::DerivedSeed(request.seed, index);
  std::size_t used = 0;
  SeasonResult season = RunSeason(request.season, [&](const Fixture& fixture, bool superOvers) {
    const auto number = static_cast<std::size_t>(fixture.number);
    if (number > request.played.size()) {
      drew = true;
      session::ForecastDice dice(session::DerivedSeed(continuation, number));
      return PlayAtScore(fixture, superOvers, request.season.competition, dice);
    }
    MatchResult match = request.played[number - 1];
    if (!SameFixture(match.fixture, fixture)) {
      throw TitleRaceError("match " + std::to_string(number) + " is not the season's own");
    }
    match.fixture = fixture;  // its stage and group as the season has them
    ++used;
    return match;
  });
  if (used != request.played.size()) {
    throw TitleRaceError("the season has no match " + std::to_string(used + 1));
  }
  return season;
}

void Count(TitleRaceTally& tally, const SeasonResult& season, std::uint64_t times) {
  tally.continuations += times;
  const std::uint64_t halves = season.champions.size() > 1 ? 1 : 2;
  for (int team : season.champions)
    tally.titleHalves[static_cast<std::size_t>(team)] += halves * times;
  for (int team : season.playoffTeams) tally.playoffs[static_cast<std::size_t>(team)] += times;
}

}  // namespace

std::uint64_t TitleRaceSeed(const SeasonSeed& season) {
  return session::DerivedSeed(season.seed ^ kTitleRaceStream,
                              static_cast<std::uint64_t>(season.competition));
}

TitleRaceRequest TitleRaceAfter(const SeasonSeed& season, const std::vector<MatchResult>& matches,
                                std::size_t count) {
  TitleRaceRequest request;
  request.season = season;
  const std::size_t played = std::min(count, matches.size());
  for (std::size_t i = 0; i < played; ++i) {
    MatchResult match;
    match.fixture = matches[i].fixture;
    match.batFirst = matches[i].batFirst;
    match.batSecond = matches[i].batSecond;
    match.innings = matches[i].innings;
    match.winner = matches[i].winner;
    request.played.push_back(std::move(match));
  }
  request.seed = TitleRaceSeed(season);
  return request;
}

void TitleRaceTally::Merge(const TitleRaceTally& other) {
  continuations += other.continuations;
  for (std::size_t t = 0; t < titleHalves.size(); ++t) {
    titleHalves[t] += other.titleHalves[t];
    playoffs[t] += other.playoffs[t];
  }
}

TitleRaceTally PlayTitleRace(const TitleRaceRequest& request, std::uint64_t first,
                             std::uint64_t count) {
  TitleRaceTally tally;
  for (std::uint64_t i = first; i < first + count; ++i) {
    bool drew = false;
    const SeasonResult season = PlayOnce(request, i, drew);
    // A season with nothing left to play ends the same every time.
    const std::uint64_t times = drew ? 1 : first + count - i;
    Count(tally, season, times);
    if (!drew) break;
  }
  return tally;
}

void CheckTally(const TitleRaceRequest& request, const TitleRaceTally& tally) {
  const auto n = static_cast<std::uint64_t>(request.n);
  if (tally.continuations != n) {
    throw TitleRaceError("the race has " + std::to_string(tally.continuations) +
                         " continuations, not " + std::to_string(n));
  }
  const std::uint64_t places = request.season.competition == session::Competition::Test ? 2 : 4;
  std::uint64_t halves = 0, playoffs = 0;
  for (std::size_t t = 0; t < tally.titleHalves.size(); ++t) {
    if (tally.titleHalves[t] > 2 * n || tally.playoffs[t] > n) {
      throw TitleRaceError("a side has more titles or play-off places than continuations");
    }
    halves += tally.titleHalves[t];
    playoffs += tally.playoffs[t];
  }
  if (halves != 2 * n || playoffs != places * n) {
    throw TitleRaceError("the race does not have one title and " + std::to_string(places) +
                         " play-off places a continuation");
  }
}

TitleRace OddsOf(const TitleRaceTally& tally) {
  TitleRace race;
  race.n = static_cast<int>(tally.continuations);
  if (tally.continuations == 0) return race;
  const auto n = static_cast<double>(tally.continuations);
  for (std::size_t t = 0; t < race.title.size(); ++t) {
    race.title[t] = static_cast<double>(tally.titleHalves[t]) / (2 * n);
    race.playoffs[t] = static_cast<double>(tally.playoffs[t]) / n;
  }
  return race;
}

TitleRace WorkOut(const TitleRaceRequest& request) {
  return OddsOf(PlayTitleRace(request, 0, static_cast<std::uint64_t>(request.n)));
}

}  // namespace season
