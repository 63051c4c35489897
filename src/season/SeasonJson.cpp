/*
 * Builds the JSON document of a season from its finished result, changing nothing in it.
 * SeasonJson assembles the parts from helpers for matches, table rows and leader lists, and turns
 * team indexes into names for the season's competition. The ordered JSON type keeps keys as
 * inserted, so the order in the initialisers is the order in the output.
 */
#include "season/SeasonJson.h"

#include <cmath>

#include "season/Leaders.h"
#include "season/SeasonText.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// The character 0 stands for no group and becomes null, so the key is present in either case.
Json GroupOf(char group) { return group == 0 ? Json(nullptr) : Json(std::string(1, group)); }

// The scale sets the decimals kept: 0.1236 with scale 1000 becomes 123.6, rounds to 124 and gives
// 0.124.
double Rounded(double value, double scale) { return std::round(value * scale) / scale; }

Json InningsJson(session::Competition competition, int team, int runs, int wickets, int balls) {
  return Json{{"team", TeamName(competition, team)},
              {"runs", runs},
              {"wickets", wickets},
              {"balls", balls}};
}

Json MatchJson(session::Competition competition, const MatchResult& match) {
  const Fixture& f = match.fixture;
  Json innings = Json::array();
  for (const InningsScore& i : match.innings) {
    innings.push_back(InningsJson(competition, i.team, i.runs, i.wickets, i.balls));
  }
  Json superOvers = Json::array();
  for (const SuperOverPair& pair : match.superOvers) {
    // Each pair of super overs keeps its own inner array, so when a tie takes two rounds the
    // reader can tell which innings belong together.
    Json both = Json::array();
    for (const SuperOverInnings& over : pair) {
      // A super over stores its deliveries, not a count, so the balls are the length of that list.
      both.push_back(InningsJson(competition, over.team, over.runs, over.wickets,
                                 static_cast<int>(over.balls.size())));
    }
    superOvers.push_back(std::move(both));
  }
  return Json{
      {"number", f.number},
      {"stage", std::string(StageKey(f.stage))},
      {"group", GroupOf(f.group)},
      {"home", TeamName(competition, f.home)},
      {"away", TeamName(competition, f.away)},
      {"toss",
       {{"winner", TeamName(competition, match.TossWinner())},
        {"decision", match.tossBat ? "bat" : "field"}}},
      {"seed", std::to_string(match.seed)},
      {"innings", std::move(innings)},
      {"superOvers", std::move(superOvers)},
      {"winner", match.winner ? Json(TeamName(competition, *match.winner)) : Json(nullptr)},
      {"result", match.winner ? "won" : "tie"},
      {"margin", MarginText(competition, match)},
  };
}

Json TableJson(session::Competition competition, const SeasonResult& season) {
  Json rows = Json::array();
  for (const LeagueTable& table : season.tables) {
    // Positions start again at 1 in each table, so the ODI output has two rows with position 1,
    // told apart by their group.
    int position = 0;
    for (const TableRow& row : table.Ranked()) {
      // The competition's rules decide which measure applies: one of nrr and pct holds a number
      // and the other is null. A share of 0.58333 becomes 58.333 per cent and is rounded to 58.33.
      const bool pct = table.rules().byPercentage;
      rows.push_back(Json{
          {"position", ++position},
          {"team", TeamName(competition, row.team)},
          {"group", GroupOf(row.group)},
          {"played", row.played},
          {"won", row.won},
          {"lost", row.lost},
          {"tied", row.tied},
          {"points", row.points},
          {"nrr", pct ? Json(nullptr) : Json(Rounded(NetRunRate(row).Value(), 1000))},
          {"pct",
           pct ? Json(Rounded(PointsShare(row, table.rules()).Value() * 100, 100)) : Json(nullptr)},
          {"runsFor", row.runsFor},
          {"ballsFaced", row.ballsFaced},
          {"runsAgainst", row.runsAgainst},
          {"ballsBowled", row.ballsBowled},
      });
    }
  }
  return rows;
}

// `second`: the name of the figure's second number, if it has one; `scores`: a list of
// innings, which says whether each was not out.
Json LeadersJson(session::Competition competition, const std::vector<Leader>& list,
                 const char* second, bool scores = false) {
  Json out = Json::array();
  for (const Leader& leader : list) {
    Json line{{"player", leader.player},
              {"team", TeamName(competition, leader.team)},
              {"value", leader.value}};
    // The second number goes under the name the caller gives, such as "balls" for a highest score;
    // with a null name it is left out.
    if (second != nullptr) line[second] = leader.second;
    if (scores) line["notOut"] = leader.notOut;
    line["match"] = leader.match;
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace

nlohmann::ordered_json SeasonJson(const SeasonResult& season) {
  const session::Competition competition = season.competition;
  Json matches = Json::array();
  for (const MatchResult& match : season.matches) matches.push_back(MatchJson(competition, match));
  // The type depends on the count: one champion is a plain name, while a shared final gives an
  // array of both names. A season without champions yet gives an empty array.
  Json champion = season.champions.size() == 1 ? Json(TeamName(competition, season.champions[0]))
                                               : Json::array();
  if (season.champions.size() > 1) {
    for (int team : season.champions) champion.push_back(TeamName(competition, team));
  }
  // The leaders are worked out from the whole season here, as the result itself does not store
  // them.
  const Leaders leaders = LeadersOf(season);
  return Json{
      {"competition", CompetitionWord(competition)},
      {"seed", std::to_string(season.seed)},
      {"matches", std::move(matches)},
      {"table", TableJson(competition, season)},
      {"champion", std::move(champion)},
      {"leaders",
       {{"runs", LeadersJson(competition, leaders.runs, nullptr)},
        {"wickets", LeadersJson(competition, leaders.wickets, nullptr)},
        {"highestScore", LeadersJson(competition, leaders.highestScore, "balls", true)},
        {"bestBowling", LeadersJson(competition, leaders.bestBowling, "runs")},
        {"sixes", LeadersJson(competition, leaders.sixes, nullptr)}}},
  };
}

}  // namespace season
