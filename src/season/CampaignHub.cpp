/*
 * Turns the state of a season into what a front end shows. BuildHub fills a HubView from the
 * state, taking the title race from RaceOf and the story from StoryOf, and HubJson then writes
 * that view without seeing the state again. SeasonDump goes past the view and writes the season
 * straight from the state, with the fixtures still to play added. ChangeLine sets the season
 * before a match beside the season after it. The state is only read here, never changed.
 */
#include "platform/Ordinal.h"
#include "season/CampaignState.h"
#include "season/SeasonJson.h"
#include "season/SeasonText.h"
#include "session/JsonMembers.h"

namespace season {

using session::Put;

namespace {

using Json = nlohmann::ordered_json;

// The most matches that lastResults holds; a younger season shows fewer.
constexpr std::size_t kLastResults = 5;

// Both kinds count towards a table. Every other stage is a knock-out, which goes into the bracket
// as well as the fixtures.
bool IsLeague(Stage stage) { return stage == Stage::League || stage == Stage::Group; }

// Leaves `played`, `line` and `replay` as HubMatch starts them; PlayedLine fills those in on top.
HubMatch ToPlayLine(const Campaign::State& state, const Fixture& f) {
  HubMatch line;
  line.number = f.number;
  line.stage = std::string(StageTitle(f.stage));
  line.group = f.group;
  line.home = TeamName(state.competition, f.home);
  line.away = TeamName(state.competition, f.away);
  line.yours = f.home == state.team || f.away == state.team;
  return line;
}

// Begins from ToPlayLine, so a match keeps the same number, stage and sides once its result is in.
HubMatch PlayedLine(const Campaign::State& state, const MatchResult& match) {
  HubMatch line = ToPlayLine(state, match.fixture);
  line.played = true;
  line.line = ResultLine(state.competition, match);
  line.replay = ReplayLine(state.competition, match);
  return line;
}

// The fixtures still to play that are known: the one the season stopped at, and the rest of
// the league after it (the play-offs' sides are known only as they come).
std::vector<Fixture> ToPlay(const Campaign::State& state) {
  std::vector<Fixture> left;
  // Nothing stopped the season, so no match is left.
  if (!state.soFar.stoppedAt) return left;
  const Fixture& stop = *state.soFar.stoppedAt;
  left.push_back(stop);
  if (!IsLeague(stop.stage)) return left;
  for (const Fixture& f : LeagueFixtures(state.competition, state.seed)) {
    // Strictly later, since the stop itself is already in the list: stopped at match 12, this adds
    // 13 onwards.
    if (f.number > stop.number) left.push_back(f);
  }
  return left;
}

// The player's side's row and place in its table.
struct Standing {
  // Counted from 1 within the side's own table, so each group has its own first place.
  int position = 0;
  TableRow row;
  // Kept beside the row because RateText needs the rules of the table the row came from.
  PointsRules rules;
};
// Walks each table in ranked order, counting places afresh for each one. Empty when no table has
// the side. The row and rules are held by value, so the answer does not depend on the ranked list
// it was read from.
std::optional<Standing> StandingOf(const SeasonResult& season, int team) {
  for (const LeagueTable& table : season.tables) {
    int position = 0;
    for (const TableRow& row : table.Ranked()) {
      ++position;
      if (row.team == team) return Standing{position, row, table.rules()};
    }
  }
  return std::nullopt;
}

// How the player's side ended its season.
std::string FinishOf(const Campaign::State& state) {
  const SeasonResult& season = state.soFar.season;
  const std::string you = TeamName(state.competition, state.team);
  // Champions are looked for first: a side that won the Final also played in it, and the search
  // below would call it runners-up.
  for (int champion : season.champions) {
    if (champion == state.team) {
      return you + (season.champions.size() > 1 ? ": joint champions" : ": champions");
    }
  }
  // Read from the last match back, so the first knock-out found with the player's side is the last
  // one it played. A side that played two play-offs is told as out in the later one.
  for (auto match = season.matches.rbegin(); match != season.matches.rend(); ++match) {
    const Fixture& f = match->fixture;
    if (IsLeague(f.stage) || (f.home != state.team && f.away != state.team)) continue;
    if (f.stage == Stage::Final) return you + ": runners-up";
    return you + ": out in the " + std::string(StageTitle(f.stage));
  }
  // No knock-out match was found, so the side's season ended in the table and its place there is
  // the finish.
  const std::optional<Standing> standing = StandingOf(season, state.team);
  const int position = standing ? standing->position : 0;
  const char group = standing ? standing->row.group : '\0';
  return you + ": " + platform::Ordinal(position) +
         (group != 0 ? std::string(" in group ") + group : std::string(" in the league"));
}

// A zero char means a competition without groups and becomes null; otherwise the letter is a
// string of one character.
Json GroupJson(char group) { return group == 0 ? Json(nullptr) : Json(std::string(1, group)); }

// The keys come out in the order they are put in, as ordered_json keeps it. The same shape serves
// the next match, the last results, the bracket and the fixtures.
Json MatchJson(const HubMatch& match) {
  Json out = Json::object();
  Put(out, "number", match.number);
  Put(out, "stage", match.stage);
  Put(out, "group", GroupJson(match.group));
  Put(out, "home", match.home);
  Put(out, "away", match.away);
  Put(out, "yours", match.yours);
  Put(out, "played", match.played);
  Put(out, "line", match.line);
  Put(out, "replay", match.replay);
  return out;
}

Json MatchesJson(const std::vector<HubMatch>& matches) {
  Json out = Json::array();
  for (const HubMatch& match : matches) out.push_back(MatchJson(match));
  return out;
}

// [{"team", "title", "playoffs"}] in the table's order, or null until worked out; `texts`
// adds each chance as the hub writes it, for a front end to show.
Json OddsJson(const HubRace& race, bool texts = false) {
  if (race.odds.empty()) return nullptr;
  Json out = Json::array();
  for (const HubOdds& odds : race.odds) {
    Json entry = Json::object();
    Put(entry, "team", odds.team);
    Put(entry, "title", Json(odds.title));
    Put(entry, "playoffs", Json(odds.playoffs));
    // HubJson asks for the texts; SeasonDump leaves them out and gives the numbers alone.
    if (texts) {
      Put(entry, "titleText", ChanceText(odds.title));
      Put(entry, "playoffsText", ChanceText(odds.playoffs));
    }
    out.push_back(std::move(entry));
  }
  return out;
}

Json StoryJson(const HubStory& story) {
  Json sides = Json::array();
  for (const StorySide& side : story.sides) {
    Json line = Json::object();
    Put(line, "team", side.team);
    Put(line, "yours", side.yours);
    Put(line, "positions", Json(side.positions));
    sides.push_back(std::move(line));
  }
  Json chances = Json::array();
  for (const StoryChance& chance : story.chances) {
    Json line = Json::object();
    Put(line, "match", chance.match);
    Put(line, "stage", chance.stage);
    // An unknown chance is null with an empty text, so a reader can tell it from a known chance of
    // 0.
    Put(line, "title", chance.title ? Json(*chance.title) : Json(nullptr));
    Put(line, "titleText", chance.title ? ChanceText(*chance.title) : std::string());
    chances.push_back(std::move(line));
  }
  Json out = Json::object();
  Put(out, "rounds", story.rounds);
  Put(out, "sides", std::move(sides));
  Put(out, "chances", std::move(chances));
  return out;
}

}  // namespace

// Builds the whole view afresh at each call. The order matters for the fixtures: played matches go
// in first, the last results are cut from their end, and only then are the matches to play added.
HubView BuildHub(const Campaign::State& state) {
  HubView hub;
  const SeasonResult& season = state.soFar.season;
  hub.step = state.step;
  hub.competition = CompetitionWord(state.competition);
  // Written as text because a JSON reader that holds numbers as doubles is exact only up to 2^53,
  // while a seed may use all 64 bits.
  hub.seed = std::to_string(state.seed);
  hub.you = TeamName(state.competition, state.team);
  hub.captains = state.captains;
  if (state.ahead.stoppedAt) hub.next = ToPlayLine(state, *state.ahead.stoppedAt);
  hub.canSimulate = state.step == Step::Hub || state.MatchUnbegun();
  if (state.current) {
    // At the toss the choice to bat or bowl is still the player's to make, so only the winner is
    // named; TossLine tells the rest afterwards.
    hub.toss = state.step == Step::Toss
                   ? TeamName(state.competition, state.current->TossWinner()) + " won the toss"
                   : TossLine(state.competition, *state.current);
  }
  // The rows of all tables go into one list, with the place starting again from 1 for each table.
  // The row's group tells two first places apart.
  for (const LeagueTable& table : season.tables) {
    int position = 0;
    for (const TableRow& row : table.Ranked()) {
      hub.table.push_back({++position, TeamName(state.competition, row.team), row.group, row.played,
                           row.won, row.lost, row.tied, row.points, RateText(row, table.rules()),
                           row.team == state.team});
    }
    // Set again by each table, so the last table's rules give the wording for the whole hub.
    hub.rateTitle = table.rules().byPercentage ? "PCT" : "NRR";
    hub.tieBreaks = TieBreakText(table.rules());
  }
  for (const MatchResult& match : season.matches) {
    hub.fixtures.push_back(PlayedLine(state, match));
    if (!IsLeague(match.fixture.stage)) hub.bracket.push_back(hub.fixtures.back());
  }
  // With 12 matches played this is 7, leaving the entries at 7 to 11; with 3 played it is 0. The
  // test comes before the subtraction because an unsigned 3 - 5 would wrap to a huge number.
  const std::size_t from =
      hub.fixtures.size() > kLastResults ? hub.fixtures.size() - kLastResults : 0;
  hub.lastResults.assign(hub.fixtures.begin() + static_cast<std::ptrdiff_t>(from),
                         hub.fixtures.end());
  for (const Fixture& f : ToPlay(state)) {
    hub.fixtures.push_back(ToPlayLine(state, f));
    if (!IsLeague(f.stage)) hub.bracket.push_back(hub.fixtures.back());
  }
  hub.leaders = LeadersOf(season);
  // At the end the finish says how the player's last match left him: said once.
  if (state.step != Step::Finished) hub.change = state.change;
  if (state.step == Step::Finished) {
    for (int team : season.champions) hub.champions.push_back(TeamName(state.competition, team));
    hub.finish = FinishOf(state);
  }
  // Both read the races known at this moment. A race learned later shows only when the hub is
  // built again, which is why storing one drops the built hub.
  hub.race = RaceOf(state);
  hub.story = StoryOf(state);
  return hub;
}

// Tells what one match did for the player's side: a knock-out as won or lost, a league match as
// the move in place, points and rate. The text is empty when the side is missing from the tables
// of either season.
std::string ChangeLine(const Campaign::State& state, const SeasonSoFar& before,
                       const SeasonSoFar& after, const MatchResult& match) {
  const std::string you = TeamName(state.competition, state.team);
  if (!IsLeague(match.fixture.stage)) {
    const bool won = match.winner && *match.winner == state.team;
    const std::string stage(StageTitle(match.fixture.stage));
    if (won && match.fixture.stage == Stage::Final) return you + " won the Final";
    return you + (won ? " won the " : " lost the ") + stage;
  }
  const std::optional<Standing> was = StandingOf(before.season, state.team);
  const std::optional<Standing> now = StandingOf(after.season, state.team);
  if (!was || !now) return {};
  const std::string rateTitle = now->rules.byPercentage ? "PCT " : "NRR ";
  // Compares the texts as shown, not the values behind them. Points of 6 then 8 read "6 to 8", 6
  // then 6 read "still 6", and two rates that differ only beyond the digits shown also read
  // "still".
  const auto fromTo = [](const std::string& a, const std::string& b) {
    return a == b ? "still " + a : a + " to " + b;
  };
  return you + " " + fromTo(platform::Ordinal(was->position), platform::Ordinal(now->position)) +
         ", " + fromTo(std::to_string(was->row.points), std::to_string(now->row.points)) +
         " points, " + rateTitle +
         fromTo(RateText(was->row, was->rules), RateText(now->row, now->rules));
}

// The rate is already text, written by BuildHub with the rules of the row's table.
nlohmann::ordered_json HubRowJson(const HubRow& row) {
  Json line = Json::object();
  Put(line, "position", row.position);
  Put(line, "team", row.team);
  Put(line, "group", GroupJson(row.group));
  Put(line, "played", row.played);
  Put(line, "won", row.won);
  Put(line, "lost", row.lost);
  Put(line, "tied", row.tied);
  Put(line, "points", row.points);
  Put(line, "rate", row.rate);
  Put(line, "yours", row.yours);
  return line;
}

nlohmann::ordered_json HubJson(const HubView& hub) {
  Json table = Json::array();
  for (const HubRow& row : hub.table) table.push_back(HubRowJson(row));
  // A leader holds only a team index, and naming the team needs the competition, which the view
  // keeps as a word. It is parsed back here, with IPL taken if the word is not known.
  const session::Competition competition =
      session::ParseCompetition(hub.competition).value_or(session::Competition::IPL);
  const auto leaders = [&](const std::vector<Leader>& list) {
    Json out = Json::array();
    for (const Leader& l : list) {
      Json line = Json::object();
      Put(line, "player", l.player);
      Put(line, "team", TeamName(competition, l.team));
      Put(line, "value", l.value);
      Put(line, "second", l.second);
      Put(line, "match", l.match);
      Put(line, "notOut", l.notOut);
      out.push_back(std::move(line));
    }
    return out;
  };
  Json leaderLists = Json::object();
  Put(leaderLists, "runs", leaders(hub.leaders.runs));
  Put(leaderLists, "wickets", leaders(hub.leaders.wickets));
  Put(leaderLists, "highestScore", leaders(hub.leaders.highestScore));
  Put(leaderLists, "bestBowling", leaders(hub.leaders.bestBowling));
  Put(leaderLists, "sixes", leaders(hub.leaders.sixes));
  Json json = Json::object();
  Put(json, "step", StepWord(hub.step));
  Put(json, "competition", hub.competition);
  Put(json, "seed", hub.seed);
  Put(json, "you", hub.you);
  Put(json, "next", hub.next ? MatchJson(*hub.next) : Json(nullptr));
  Put(json, "toss", hub.toss);
  Put(json, "canSimulate", hub.canSimulate);
  Put(json, "table", std::move(table));
  Put(json, "rateTitle", hub.rateTitle);
  Put(json, "tieBreaks", hub.tieBreaks);
  Put(json, "lastResults", MatchesJson(hub.lastResults));
  Put(json, "bracket", MatchesJson(hub.bracket));
  Put(json, "fixtures", MatchesJson(hub.fixtures));
  Put(json, "leaders", std::move(leaderLists));
  Put(json, "change", hub.change);
  Put(json, "champions", Json(hub.champions));
  Put(json, "finish", hub.finish);
  Put(json, "odds", OddsJson(hub.race, true));
  Put(json, "race", hub.race.line);
  Put(json, "story", StoryJson(hub.story));
  // The key is there only when the setting is on, so a reader must take its absence as off.
  if (hub.captains.on()) {
    Json captains = Json::object();
    Put(captains, "captain", hub.captains.captain);
    Put(captains, "opponent", std::string(session::NameOf(hub.captains.opponent)));
    Put(json, "captains", std::move(captains));
  }
  return json;
}

// Takes the result of SeasonJson apart and puts it together again with the player's side, the
// matches to play and the odds added.
nlohmann::ordered_json Campaign::SeasonDump() const {
  const State& s = *state_;
  Json whole = SeasonJson(s.soFar.season);
  Json matches = std::move(whole["matches"]);
  for (const Fixture& f : ToPlay(s)) {
    // Nulls and empty lists stand where there is nothing to tell yet. The match seed is known
    // already, as it depends only on the draws and the match number.
    matches.push_back(Json{{"number", f.number},
                           {"stage", std::string(StageKey(f.stage))},
                           {"group", GroupJson(f.group)},
                           {"home", TeamName(s.competition, f.home)},
                           {"away", TeamName(s.competition, f.away)},
                           {"toss", nullptr},
                           {"seed", std::to_string(MatchSeed(s.draws(), f.number))},
                           {"innings", Json::array()},
                           {"superOvers", Json::array()},
                           {"winner", nullptr},
                           {"result", "to play"},
                           {"margin", nullptr}});
  }
  // The order written here is the order printed. The champion is null as long as the season is
  // stopped at a match, and the odds are null until the race from here is known.
  return Json{{"competition", whole["competition"]},
              {"seed", whole["seed"]},
              {"you", TeamName(s.competition, s.team)},
              {"matches", std::move(matches)},
              {"table", std::move(whole["table"])},
              {"champion", s.soFar.stoppedAt ? Json(nullptr) : std::move(whole["champion"])},
              {"leaders", std::move(whole["leaders"])},
              {"odds", OddsJson(RaceOf(s))}};
}

}  // namespace season
