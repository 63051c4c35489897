/*
 * Keeps the title races of the season and turns them into the hub's odds, its race line and its
 * story. Races are stored in the state by the number of matches played before them. RacesShown
 * says which counts the hub needs, KnowTitleRace and WorkOutTitleRaces store them, and RaceOf and
 * StoryOf read them, leaving blank what is not known yet. Storing a race also drops the built hub,
 * so that the next one shows it.
 */
#include <algorithm>

#include "season/CampaignState.h"
#include "season/SeasonText.h"
#include "season/SortFew.h"

namespace season {

namespace {

bool IsLeague(Stage stage) { return stage == Stage::League || stage == Stage::Group; }

// The numbers of the player's matches played so far, in order.
std::vector<int> PlayersMatches(const Campaign::State& state) {
  std::vector<int> numbers;
  for (const MatchResult& match : state.soFar.season.matches) {
    if (match.fixture.home == state.team || match.fixture.away == state.team) {
      numbers.push_back(match.fixture.number);
    }
  }
  return numbers;
}

// Null until that race is stored. The pointer leads into state.races, so it is for use before the
// races change.
const TitleRace* Known(const Campaign::State& state, std::size_t played) {
  const auto found = state.races.find(played);
  return found == state.races.end() ? nullptr : &found->second;
}

// An exact test: a chance of 0.999 is still open, however it would be rounded for show.
bool Certain(double chance) { return chance == 0 || chance == 1; }

// "Title 23% (was 12%)"
std::string ChangeOf(const std::string& what, double now, const double* was) {
  std::string text = what + " " + ChanceText(now);
  if (was != nullptr) text += " (was " + ChanceText(*was) + ")";
  return text;
}

// Every side's team index in the table's order (group A before group B in the ODI).
std::vector<int> TableOrder(const SeasonResult& season) {
  std::vector<int> teams;
  for (const LeagueTable& table : season.tables) {
    for (const TableRow& row : table.Ranked()) teams.push_back(row.team);
  }
  return teams;
}

}  // namespace

// Each count appears once, the most pressing first. With 10 matches played and the player's at 3
// and 8, the list is 10, 7, 0, 3, 8. It counts on match numbers running from 1 in playing order,
// so that number - 1 is the count before a match.
std::vector<std::size_t> RacesShown(const Campaign::State& state) {
  std::vector<std::size_t> counts;
  const auto want = [&counts](std::size_t played) {
    if (std::find(counts.begin(), counts.end(), played) == counts.end()) counts.push_back(played);
  };
  want(state.soFar.season.matches.size());
  const std::vector<int> mine = PlayersMatches(state);
  if (!mine.empty()) want(static_cast<std::size_t>(mine.back() - 1));
  want(0);
  for (int number : mine) want(static_cast<std::size_t>(number));
  return counts;
}

HubRace RaceOf(const Campaign::State& state) {
  HubRace race;
  const SeasonResult& season = state.soFar.season;
  const TitleRace* now = Known(state, season.matches.size());
  if (now == nullptr) return race;
  for (int team : TableOrder(season)) {
    const auto t = static_cast<std::size_t>(team);
    race.odds.push_back(
        {TeamName(state.competition, team), now->title[t], now->playoffs[t], team == state.team});
  }
  // Before the player's last match, once he has played one.
  const std::vector<int> mine = PlayersMatches(state);
  const TitleRace* was =
      mine.empty() ? nullptr : Known(state, static_cast<std::size_t>(mine.back() - 1));
  // The earlier race is wanted but not known, so the odds go out without a line. Before the
  // player's first match there is no earlier race, and the line is written without "was".
  if (!mine.empty() && was == nullptr) return race;
  const auto you = static_cast<std::size_t>(state.team);
  race.line = ChangeOf("Title", now->title[you], was ? &was->title[you] : nullptr);
  // The play-off place once settled says nothing more.
  const bool settled =
      Certain(now->playoffs[you]) && (!was || was->playoffs[you] == now->playoffs[you]);
  // From 0.8 to 1 the place is still told; from 1 to 1 it is left out.
  if (!settled) {
    race.line +=
        ", " + ChangeOf("play-offs", now->playoffs[you], was ? &was->playoffs[you] : nullptr);
  }
  return race;
}

HubStory StoryOf(const Campaign::State& state) {
  HubStory story;
  const SeasonResult& season = state.soFar.season;
  story.rounds =
      static_cast<int>(LeagueFixtures(state.competition, state.seed).size()) / kMatchesPerRound;
  // The league again from its first match, the positions taken after every round.
  std::vector<LeagueTable> tables;
  // The teams are put in index order, so the replayed tables do not begin from today's standings.
  for (const LeagueTable& table : season.tables) {
    std::vector<int> teams;
    for (const TableRow& row : table.Ranked()) teams.push_back(row.team);
    SortFew(teams, [](int a, int b) { return a < b; });
    tables.emplace_back(state.competition, teams, table.group());
  }
  std::array<std::vector<int>, session::kTeamsPerCompetition> positions;
  int league = 0;
  for (const MatchResult& match : season.matches) {
    // The knock-outs follow the league and add nothing to a table.
    if (!IsLeague(match.fixture.stage)) break;
    tables[match.fixture.group == 'B' ? 1 : 0].Add(match);
    // Places are taken only after a full round, counted over both groups together; an unfinished
    // round adds none.
    if (++league % kMatchesPerRound != 0) continue;
    for (const LeagueTable& table : tables) {
      int position = 0;
      for (const TableRow& row : table.Ranked()) {
        positions[static_cast<std::size_t>(row.team)].push_back(++position);
      }
    }
  }
  for (int team : TableOrder(season)) {
    story.sides.push_back({TeamName(state.competition, team), team == state.team,
                           positions[static_cast<std::size_t>(team)]});
  }
  const auto chance = [&](std::size_t played) -> std::optional<double> {
    const TitleRace* race = Known(state, played);
    if (race == nullptr) return std::nullopt;
    return race->title[static_cast<std::size_t>(state.team)];
  };
  // The first point is the chance before the season, as match 0 with no stage.
  story.chances.push_back({0, {}, chance(0)});
  for (int number : PlayersMatches(state)) {
    const Stage stage = season.matches[static_cast<std::size_t>(number - 1)].fixture.stage;
    story.chances.push_back(
        {number, std::string(StageTitle(stage)), chance(static_cast<std::size_t>(number))});
  }
  return story;
}

// A smaller count asks for the race as it stood earlier in the season; the season itself is not
// changed.
TitleRaceRequest Campaign::TitleRaceJob(std::size_t played) const {
  const State& s = *state_;
  if (played > s.soFar.season.matches.size()) {
    throw CampaignError("the season has played " + std::to_string(s.soFar.season.matches.size()) +
                        " matches, not " + std::to_string(played));
  }
  return TitleRaceAfter(s.draws(), s.soFar.season.matches, played);
}

std::vector<std::size_t> Campaign::TitleRacesWanted() const {
  std::vector<std::size_t> wanted;
  for (std::size_t played : RacesShown(*state_)) {
    if (!state_->races.contains(played)) wanted.push_back(played);
  }
  return wanted;
}

// The request is made again to check the tally against it, and nothing is stored unless that
// passes. The error for too large a count is already a CampaignError and goes through the catch
// untouched.
void Campaign::KnowTitleRace(std::size_t played, const TitleRaceTally& tally) {
  try {
    CheckTally(TitleRaceJob(played), tally);
  } catch (const TitleRaceError& e) {
    throw CampaignError(std::string("the title race cannot be shown: ") + e.what());
  }
  state_->races.insert_or_assign(played, OddsOf(tally));
  state_->hub.reset();
}

std::uint64_t Campaign::WorkOutTitleRaces(Races races, std::uint64_t continuations) {
  std::uint64_t played = 0;
  std::vector<std::size_t> wanted = TitleRacesWanted();
  const std::size_t fromHere = state_->soFar.season.matches.size();
  // If the race from here is already known, this leaves nothing to do and the answer is 0.
  if (races == Races::FromHere) {
    wanted.erase(std::remove_if(wanted.begin(), wanted.end(),
                                [fromHere](std::size_t count) { return count != fromHere; }),
                 wanted.end());
  }
  for (std::size_t count : wanted) {
    const TitleRaceRequest request = TitleRaceJob(count);
    const auto n = static_cast<std::uint64_t>(request.n);
    // Only whole races are played: 2500 allowed at 1000 each gives two races and returns 2000.
    // `played` never exceeds the allowance, so the subtraction cannot wrap, whereas a sum could
    // near UINT64_MAX.
    if (continuations - played < n) break;
    state_->races.insert_or_assign(count, WorkOut(request));
    played += n;
  }
  if (played > 0) state_->hub.reset();
  return played;
}

}  // namespace season
