#include "season/RecordsView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "platform/FixedDecimal.h"
#include "season/SeasonText.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// The qualification of the averages and rates: below it a figure means little.
constexpr int kAverageInnings = 10;
constexpr int kStrikeRateBalls = 100;
constexpr int kBowlingAverageWickets = 10;
constexpr int kEconomyBalls = 120;

std::string Overs(int balls) { return std::to_string(balls / 6) + "." + std::to_string(balls % 6); }
std::string Score(int runs, bool notOut) { return std::to_string(runs) + (notOut ? "*" : ""); }
std::string Figures(int wickets, int runs) {
  return std::to_string(wickets) + "/" + std::to_string(runs);
}

// A ratio as shown with `Places` decimals, and as its number rounded the same; "–" and
// nothing when it is undefined. Written without printf, which the page's module does without.
template <int Places>
std::pair<std::string, std::optional<double>> Shown(const Ratio& ratio) {
  if (ratio.den == 0) return {kUndefinedFigure, std::nullopt};
  const double scale = std::pow(10.0, Places);
  const double value = std::round(ratio.Value() * scale) / scale;
  return {platform::FixedDecimal<Places>(ratio.Value()), value};
}

void Add(RecordRow& row, const std::string& key, const std::string& cell,
         std::optional<double> figure) {
  row.cells.push_back(cell);
  row.figures.emplace_back(key, figure);
}
void Add(RecordRow& row, const std::string& key, int figure) {
  Add(row, key, std::to_string(figure), figure);
}
template <int Places>
void AddRatio(RecordRow& row, const std::string& key, const Ratio& ratio) {
  const auto [cell, figure] = Shown<Places>(ratio);
  Add(row, key, cell, figure);
}

// Where the row's record was made, and what replays it.
void Locate(RecordRow& row, session::Competition competition, const RecordMatch& at) {
  MatchResult match;
  match.batFirst = at.first;
  match.batSecond = at.second;
  match.seed = at.seed;
  row.season = at.season;
  row.match = at.match;
  row.sides = {TeamName(competition, at.first), TeamName(competition, at.second)};
  row.seed = std::to_string(at.seed);
  row.replay = ReplayLine(competition, match);
}

// A list of careers: who is in it, the figure it ranks by (a ratio; one with a zero
// denominator is undefined and goes last), which way is better, the day whose match it names
// and its columns.
struct CareerList {
  const char* key;
  const char* title;
  const char* rule;
  std::vector<RecordColumn> columns;
  bool (*qualifies)(const PlayerRecord&);
  Ratio (*figure)(const PlayerRecord&);
  bool lowerIsBetter;
  RecordMatch PlayerRecord::*day;
  void (*fill)(const PlayerRecord&, RecordRow&);
};

const std::vector<CareerList>& CareerLists() {
  static const std::vector<CareerList> lists{
      {"runs",
       "Most runs",
       "",
       {{"runs", "Runs"}, {"innings", "Inns"}, {"notOuts", "NO"}, {"highest", "HS"}},
       [](const PlayerRecord& p) { return p.runs > 0; },
       [](const PlayerRecord& p) {
         return Ratio{p.runs, 1};
       },
       false,
       &PlayerRecord::runsDay,
       [](const PlayerRecord& p, RecordRow& row) {
         Add(row, "runs", p.runs);
         Add(row, "innings", p.innings);
         Add(row, "notOuts", p.notOuts);
         Add(row, "highest", Score(p.dayRuns, p.dayNotOut), p.dayRuns);
       }},
      {"wickets",
       "Most wickets",
       "",
       {{"wickets", "Wkts"}, {"balls", "Overs"}, {"best", "Best"}},
       [](const PlayerRecord& p) { return p.wickets > 0; },
       [](const PlayerRecord& p) {
         return Ratio{p.wickets, 1};
       },
       false,
       &PlayerRecord::figuresDay,
       [](const PlayerRecord& p, RecordRow& row) {
         Add(row, "wickets", p.wickets);
         Add(row, "balls", Overs(p.ballsBowled), p.ballsBowled);
         Add(row, "best", Figures(p.dayWickets, p.dayConceded), p.dayWickets);
       }},
      {"sixes",
       "Most sixes",
       "",
       {{"sixes", "Sixes"}, {"innings", "Inns"}},
       [](const PlayerRecord& p) { return p.sixes > 0; },
       [](const PlayerRecord& p) {
         return Ratio{p.sixes, 1};
       },
       false,
       &PlayerRecord::sixesDay,
       [](const PlayerRecord& p, RecordRow& row) {
         Add(row, "sixes", p.sixes);
         Add(row, "innings", p.innings);
       }},
      {"battingAverage",
       "Batting average",
       "at least 10 innings",
       {{"average", "Avg"}, {"innings", "Inns"}, {"notOuts", "NO"}, {"runs", "Runs"}},
       [](const PlayerRecord& p) { return p.innings >= kAverageInnings; },
       [](const PlayerRecord& p) {
         return Ratio{p.runs, p.innings - p.notOuts};
       },
       false,
       &PlayerRecord::runsDay,
       [](const PlayerRecord& p, RecordRow& row) {
         AddRatio<2>(row, "average", Ratio{p.runs, p.innings - p.notOuts});
         Add(row, "innings", p.innings);
         Add(row, "notOuts", p.notOuts);
         Add(row, "runs", p.runs);
       }},
      {"strikeRate",
       "Strike rate",
       "at least 100 balls faced",
       {{"strikeRate", "SR"}, {"runs", "Runs"}, {"balls", "Balls"}},
       [](const PlayerRecord& p) { return p.balls >= kStrikeRateBalls; },
       [](const PlayerRecord& p) {
         return Ratio{100LL * p.runs, p.balls};
       },
       false,
       &PlayerRecord::runsDay,
       [](const PlayerRecord& p, RecordRow& row) {
         AddRatio<1>(row, "strikeRate", Ratio{100LL * p.runs, p.balls});
         Add(row, "runs", p.runs);
         Add(row, "balls", p.balls);
       }},
      {"bowlingAverage",
       "Bowling average",
       "at least 10 wickets",
       {{"average", "Avg"}, {"wickets", "Wkts"}, {"runs", "Runs"}},
       [](const PlayerRecord& p) { return p.wickets >= kBowlingAverageWickets; },
       [](const PlayerRecord& p) {
         return Ratio{p.runsConceded, p.wickets};
       },
       true,
       &PlayerRecord::figuresDay,
       [](const PlayerRecord& p, RecordRow& row) {
         AddRatio<2>(row, "average", Ratio{p.runsConceded, p.wickets});
         Add(row, "wickets", p.wickets);
         Add(row, "runs", p.runsConceded);
       }},
      {"economy",
       "Economy",
       "at least 20 overs",
       {{"economy", "Econ"}, {"balls", "Overs"}, {"runs", "Runs"}, {"wickets", "Wkts"}},
       [](const PlayerRecord& p) { return p.ballsBowled >= kEconomyBalls; },
       [](const PlayerRecord& p) {
         return Ratio{6LL * p.runsConceded, p.ballsBowled};
       },
       true,
       &PlayerRecord::figuresDay,
       [](const PlayerRecord& p, RecordRow& row) {
         AddRatio<2>(row, "economy", Ratio{6LL * p.runsConceded, p.ballsBowled});
         Add(row, "balls", Overs(p.ballsBowled), p.ballsBowled);
         Add(row, "runs", p.runsConceded);
         Add(row, "wickets", p.wickets);
       }},
  };
  return lists;
}

// The largest product Compare forms: a strike rate's runs per hundred balls against another's.
static_assert(100 * (2 * RecordBook::kMostCount) * (2 * RecordBook::kMostCount) <
              std::numeric_limits<std::int64_t>::max());

// -1, 0 or 1 as `a` ranks above, level with or below `b` in the list.
int Rank(const CareerList& list, const PlayerRecord& a, const PlayerRecord& b) {
  const Ratio x = list.figure(a);
  const Ratio y = list.figure(b);
  if ((x.den == 0) != (y.den == 0)) return x.den == 0 ? 1 : -1;
  if (x.den == 0) return 0;
  const int c = Compare(x, y);
  return list.lowerIsBetter ? c : -c;
}

RecordList CareerRecords(const CareerList& list, const CompetitionRecord& book,
                         session::Competition competition) {
  std::vector<const PlayerRecord*> in;
  for (const PlayerRecord& p : book.players) {
    if (list.qualifies(p)) in.push_back(&p);
  }
  // Level figures go to the earlier best day, then by the name and the side.
  std::sort(in.begin(), in.end(), [&](const PlayerRecord* a, const PlayerRecord* b) {
    if (const int c = Rank(list, *a, *b); c != 0) return c < 0;
    const RecordMatch& x = a->*list.day;
    const RecordMatch& y = b->*list.day;
    if (x.Before(y) || y.Before(x)) return x.Before(y);
    return std::tie(a->name, a->team) < std::tie(b->name, b->team);
  });
  if (in.size() > RecordBook::kKept) in.resize(RecordBook::kKept);
  RecordList out{list.key, list.title, list.rule, list.columns, {}};
  for (const PlayerRecord* p : in) {
    RecordRow row;
    row.rank = static_cast<int>(out.rows.size()) + 1;
    row.name = p->name;
    row.team = TeamName(competition, p->team);
    list.fill(*p, row);
    Locate(row, competition, p->*list.day);
    out.rows.push_back(std::move(row));
  }
  return out;
}

RecordList ScoreRecords(const CompetitionRecord& book, session::Competition competition) {
  RecordList out{"highestScore", "Highest score", "", {{"runs", "Score"}, {"balls", "Balls"}}, {}};
  for (const ScoreRecord& s : book.highestScores) {
    RecordRow row;
    row.rank = static_cast<int>(out.rows.size()) + 1;
    row.name = s.name;
    row.team = TeamName(competition, s.team);
    Add(row, "runs", Score(s.runs, s.notOut), s.runs);
    Add(row, "balls", s.balls);
    row.notOut = s.notOut;
    Locate(row, competition, s.at);
    out.rows.push_back(std::move(row));
  }
  return out;
}

RecordList FiguresRecords(const CompetitionRecord& book, session::Competition competition) {
  RecordList out{"bestBowling", "Best bowling", "", {{"wickets", "Figures"}}, {}};
  for (const FiguresRecord& f : book.bestFigures) {
    RecordRow row;
    row.rank = static_cast<int>(out.rows.size()) + 1;
    row.name = f.name;
    row.team = TeamName(competition, f.team);
    Add(row, "wickets", Figures(f.wickets, f.runs), f.wickets);
    row.figures.emplace_back("runs", f.runs);
    Locate(row, competition, f.at);
    out.rows.push_back(std::move(row));
  }
  return out;
}

RecordList TotalRecords(const char* key, const char* title, const char* rule,
                        const std::vector<TotalRecord>& totals, session::Competition competition) {
  RecordList out{key, title, rule, {{"runs", "Score"}}, {}};
  for (const TotalRecord& t : totals) {
    RecordRow row;
    row.rank = static_cast<int>(out.rows.size()) + 1;
    row.name = TeamName(competition, t.team);
    row.team = row.name;
    row.against = TeamName(competition, t.against);
    Add(row, "runs", ScoreText(t.runs, t.wickets, t.balls), t.runs);
    row.figures.emplace_back("wickets", t.wickets);
    row.figures.emplace_back("balls", t.balls);
    Locate(row, competition, t.at);
    out.rows.push_back(std::move(row));
  }
  return out;
}

CompetitionRecords RecordsOf(const CompetitionRecord& book, session::Competition competition) {
  CompetitionRecords out;
  out.competition = CompetitionWord(competition);
  out.name = std::string(session::InfoOf(competition).name);
  out.seasons = book.seasons;
  const std::vector<CareerList>& careers = CareerLists();
  // The totals first, then the best days, then the averages and rates with their rules.
  out.lists.push_back(CareerRecords(careers[0], book, competition));
  out.lists.push_back(CareerRecords(careers[1], book, competition));
  out.lists.push_back(ScoreRecords(book, competition));
  out.lists.push_back(FiguresRecords(book, competition));
  out.lists.push_back(CareerRecords(careers[2], book, competition));
  out.lists.push_back(
      TotalRecords("highestTotal", "Highest totals", "", book.highestTotals, competition));
  const bool overs = RulesOf(competition).quotaBalls > 0;
  out.lists.push_back(TotalRecords("lowestTotal", "Lowest totals",
                                   overs ? "all out or the overs used up" : "all out",
                                   book.lowestTotals, competition));
  for (std::size_t i = 3; i < careers.size(); ++i) {
    out.lists.push_back(CareerRecords(careers[i], book, competition));
  }
  for (int team = 0; team < session::kTeamsPerCompetition; ++team) {
    const int titles = book.titles[static_cast<std::size_t>(team)];
    if (titles > 0) out.titles.push_back({TeamName(competition, team), titles});
  }
  std::stable_sort(out.titles.begin(), out.titles.end(),
                   [](const TitleLine& a, const TitleLine& b) { return a.titles > b.titles; });
  for (const OpponentRecord& o : book.opponents) {
    out.opponents.push_back({TeamName(competition, o.side), TeamName(competition, o.opponent),
                             o.played, o.won, o.lost, o.tied});
  }
  return out;
}

SeasonLine LineOf(const SeasonRecord& s) {
  SeasonLine line;
  line.number = s.number;
  line.competition = CompetitionWord(s.competition);
  line.name = std::string(session::InfoOf(s.competition).name);
  line.seed = std::to_string(s.seed);
  line.you = TeamName(s.competition, s.team);
  for (int champion : s.champions) line.champions.push_back(TeamName(s.competition, champion));
  line.finish = s.finish;
  line.rateTitle = RulesOf(s.competition).byPercentage ? "PCT" : "NRR";
  for (const FinalRow& row : s.table) {
    line.table.push_back({row.position, TeamName(s.competition, row.team), row.group, row.played,
                          row.won, row.lost, row.tied, row.points, row.rate, row.team == s.team});
  }
  return line;
}

Json GroupJson(char group) { return group == 0 ? Json(nullptr) : Json(std::string(1, group)); }

Json RowJson(const RecordRow& row) {
  Json figures = Json::object();
  for (const auto& [key, value] : row.figures) figures[key] = value ? Json(*value) : Json(nullptr);
  Json line{{"rank", row.rank}, {"name", row.name}, {"team", row.team}};
  if (!row.against.empty()) line["against"] = row.against;
  line["cells"] = row.cells;
  line["figures"] = std::move(figures);
  if (row.notOut) line["notOut"] = *row.notOut;
  line["season"] = row.season;
  line["match"] = row.match;
  line["sides"] = row.sides;
  line["seed"] = row.seed;
  line["replay"] = row.replay;
  return line;
}

Json CompetitionJson(const CompetitionRecords& records) {
  Json lists = Json::array();
  for (const RecordList& list : records.lists) {
    Json columns = Json::array();
    for (const RecordColumn& c : list.columns) {
      columns.push_back(Json{{"key", c.key}, {"title", c.title}});
    }
    Json rows = Json::array();
    for (const RecordRow& row : list.rows) rows.push_back(RowJson(row));
    lists.push_back(Json{{"key", list.key},
                         {"title", list.title},
                         {"rule", list.rule},
                         {"columns", std::move(columns)},
                         {"rows", std::move(rows)}});
  }
  Json titles = Json::array();
  for (const TitleLine& t : records.titles) {
    titles.push_back(Json{{"team", t.team}, {"titles", t.titles}});
  }
  Json opponents = Json::array();
  for (const OpponentLine& o : records.opponents) {
    opponents.push_back(Json{{"side", o.side},
                             {"opponent", o.opponent},
                             {"played", o.played},
                             {"won", o.won},
                             {"lost", o.lost},
                             {"tied", o.tied}});
  }
  return Json{{"competition", records.competition}, {"name", records.name},
              {"seasons", records.seasons},         {"lists", std::move(lists)},
              {"titles", std::move(titles)},        {"opponents", std::move(opponents)}};
}

Json SeasonJsonOf(const SeasonLine& s) {
  Json table = Json::array();
  for (const HubRow& row : s.table) {
    table.push_back(Json{{"position", row.position},
                         {"team", row.team},
                         {"group", GroupJson(row.group)},
                         {"played", row.played},
                         {"won", row.won},
                         {"lost", row.lost},
                         {"tied", row.tied},
                         {"points", row.points},
                         {"rate", row.rate},
                         {"yours", row.yours}});
  }
  return Json{{"number", s.number},
              {"competition", s.competition},
              {"name", s.name},
              {"seed", s.seed},
              {"you", s.you},
              {"champions", s.champions},
              {"finish", s.finish},
              {"rateTitle", s.rateTitle},
              {"table", std::move(table)}};
}

}  // namespace

RecordsView ViewOf(const RecordBook& book) {
  RecordsView view;
  view.played = book.played();
  for (auto s = book.seasons().rbegin(); s != book.seasons().rend(); ++s) {
    view.seasons.push_back(LineOf(*s));
  }
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    const CompetitionRecord& records = book.Of(info.id);
    if (records.seasons > 0) view.competitions.push_back(RecordsOf(records, info.id));
  }
  return view;
}

nlohmann::ordered_json RecordsJson(const RecordsView& view) {
  Json seasons = Json::array();
  for (const SeasonLine& s : view.seasons) seasons.push_back(SeasonJsonOf(s));
  Json competitions = Json::array();
  for (const CompetitionRecords& c : view.competitions) competitions.push_back(CompetitionJson(c));
  return Json{{"played", view.played},
              {"seasons", std::move(seasons)},
              {"competitions", std::move(competitions)}};
}

}  // namespace season
