/*
 * Builds the view of a record book that the text and JSON outputs share, and writes the JSON one.
 * ViewOf takes the seasons newest first, then the competitions with a season played, whose lists
 * RecordsOf puts in a fixed order. Career lists are ranked here from the players by the table
 * kCareerLists; best scores, figures and totals arrive already ordered in the book. Each row
 * carries cells as shown, the same figures as numbers, and the line that replays its match.
 * RecordsJson reads only the finished view.
 */
#include "season/RecordsView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "platform/FixedDecimal.h"
#include "season/SeasonText.h"
#include "season/SortFew.h"
#include "session/JsonMembers.h"

namespace season {

using session::Put;

namespace {

using Json = nlohmann::ordered_json;

// The qualification of the averages and rates: below it a figure means little.
constexpr int kAverageInnings = 10;
// The rule texts in kCareerLists spell these limits out, such as "at least 100 balls faced", so a
// limit and its text must change together.
constexpr int kStrikeRateBalls = 100;
constexpr int kBowlingAverageWickets = 10;
// 120 balls are the 20 overs named in the rule, at six balls an over.
constexpr int kEconomyBalls = 120;

// The part after the point counts balls, not tenths: 47 balls are 7 overs and 5 balls, shown as
// "7.5".
std::string Overs(int balls) { return std::to_string(balls / 6) + "." + std::to_string(balls % 6); }
// A star marks a not-out score, so 85 becomes "85*".
std::string Score(int runs, bool notOut) { return std::to_string(runs) + (notOut ? "*" : ""); }
std::string Figures(int wickets, int runs) {
  return std::to_string(wickets) + "/" + std::to_string(runs);
}

// A ratio as shown with `Places` decimals, and as its number rounded the same; "–" and
// nothing when it is undefined. Written without printf, which the page's module does without.
template <int Places>
std::pair<std::string, std::optional<double>> Shown(const Ratio& ratio) {
  // Leaves before anything is divided; the number becomes null in the JSON.
  if (ratio.den == 0) return {kUndefinedFigure, std::nullopt};
  // Ten to the power of the places, without the C library's pow and its tables in the module.
  constexpr double scale = [] {
    double power = 1;
    for (int place = 0; place < Places; ++place) power *= 10;
    return power;
  }();
  // With two places, 100/3 is scaled to 3333.33, rounded to 3333 and divided back to 33.33. The
  // text beside it is made from the unrounded ratio.
  const double value = std::round(ratio.Value() * scale) / scale;
  return {platform::FixedDecimal<Places>(ratio.Value()), value};
}

// A figure of the row as a number alone, and with its cell as shown.
[[gnu::noinline]] void Figure(RecordRow& row, const char* key, std::optional<double> figure) {
  // Reaches the JSON under its key but gets no column in the text.
  row.figures.emplace_back(key, figure);
}
[[gnu::noinline]] void Add(RecordRow& row, const char* key, std::string cell,
                           std::optional<double> figure) {
  // Cells pair with the list's columns by position, so a list must add them in the order its head
  // names them.
  row.cells.push_back(std::move(cell));
  Figure(row, key, figure);
}
[[gnu::noinline]] void Add(RecordRow& row, const char* key, int figure) {
  // The explicit string selects the overload above, and a double holds any int exactly.
  Add(row, key, std::to_string(figure), figure);
}
template <int Places>
void AddRatio(RecordRow& row, const char* key, const Ratio& ratio) {
  auto [cell, figure] = Shown<Places>(ratio);
  Add(row, key, std::move(cell), figure);
}

// Where the row's record was made, and what replays it.
void Locate(RecordRow& row, session::Competition competition, const RecordMatch& at) {
  // Only the sides and the seed are filled in, from the record; the rest of the result keeps its
  // defaults.
  MatchResult match;
  match.batFirst = at.first;
  match.batSecond = at.second;
  match.seed = at.seed;
  row.season = at.season;
  row.match = at.match;
  row.sides = {TeamName(competition, at.first), TeamName(competition, at.second)};
  // Kept as text so that a JSON reader using doubles cannot round it.
  row.seed = std::to_string(at.seed);
  row.replay = ReplayLine(competition, match);
}

// What a list of records is called and shows: its key, title, rule and columns (as many as
// are named).
struct ListHead {
  const char* key = nullptr;
  const char* title = nullptr;
  const char* rule = nullptr;
  struct Column {
    const char* key = nullptr;
    const char* title = nullptr;
  };
  // Four is the most a list can show. Places left over keep a null key, which ListOf skips.
  std::array<Column, 4> columns;
};

// A list of records with its head and no rows yet.
[[gnu::noinline]] RecordList ListOf(const ListHead& head, const char* rule) {
  // The rule is passed separately from the head because the lowest totals choose theirs by
  // competition.
  RecordList out{head.key, head.title, rule, {}, {}};
  for (const ListHead::Column& column : head.columns) {
    if (column.key != nullptr) out.columns.push_back({column.key, column.title});
  }
  return out;
}

// The next row of `list`: its rank, and who (or which side) made it.
[[gnu::noinline]] RecordRow& NextRow(RecordList& list, std::string name, std::string team) {
  RecordRow& row = list.rows.emplace_back();
  // Counted after the row is added, so the first is 1. Level rows still get different ranks.
  row.rank = static_cast<int>(list.rows.size());
  row.name = std::move(name);
  row.team = std::move(team);
  // The reference holds only until the next row is added, which may move the rows, so each caller
  // finishes a row before asking for another.
  return row;
}

// A list of careers: who is in it, the figure it ranks by (a ratio; one with a zero
// denominator is undefined and goes last), which way is better, the day whose match it names
// and its columns.
struct CareerList {
  // Plain function pointers, filled from lambdas without captures, let the whole table be a
  // constant.
  ListHead head;
  bool (*qualifies)(const PlayerRecord&) = nullptr;
  Ratio (*figure)(const PlayerRecord&) = nullptr;
  bool lowerIsBetter = false;
  // Names which of the career's best days counts for this list. It settles level figures as well
  // as giving the match to replay.
  RecordMatch PlayerRecord::*day = nullptr;
  void (*fill)(const PlayerRecord&, RecordRow&) = nullptr;
};

// RecordsOf takes the first three entries by index and loops over the rest from index 3, so a new
// entry before that point shifts which lists appear where. In each entry `fill` must add its cells
// in the order of the columns above it.
constexpr CareerList kCareerLists[] = {
    {{"runs",
      "Most runs",
      "",
      {{{"runs", "Runs"}, {"innings", "Inns"}, {"notOuts", "NO"}, {"highest", "HS"}}}},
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
       // The star is only in the cell; the number is the runs alone.
       Add(row, "highest", Score(p.dayRuns, p.dayNotOut), p.dayRuns);
     }},
    {{"wickets", "Most wickets", "", {{{"wickets", "Wkts"}, {"balls", "Overs"}, {"best", "Best"}}}},
     [](const PlayerRecord& p) { return p.wickets > 0; },
     [](const PlayerRecord& p) {
       return Ratio{p.wickets, 1};
     },
     false,
     &PlayerRecord::figuresDay,
     [](const PlayerRecord& p, RecordRow& row) {
       Add(row, "wickets", p.wickets);
       // The cell shows overs while the number stays in balls, as its key says, so it can be
       // computed with.
       Add(row, "balls", Overs(p.ballsBowled), p.ballsBowled);
       // The number holds only the wickets of the best figures: 5/23 gives 5.
       Add(row, "best", Figures(p.dayWickets, p.dayConceded), p.dayWickets);
     }},
    {{"sixes", "Most sixes", "", {{{"sixes", "Sixes"}, {"innings", "Inns"}}}},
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
    {{"battingAverage",
      "Batting average",
      "at least 10 innings",
      {{{"average", "Avg"}, {"innings", "Inns"}, {"notOuts", "NO"}, {"runs", "Runs"}}}},
     [](const PlayerRecord& p) { return p.innings >= kAverageInnings; },
     [](const PlayerRecord& p) {
       // Runs per dismissal: 400 runs in 12 innings with 2 not outs make 400/10, or 40.00. A
       // batter who was never out has a zero divisor and ranks last.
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
    {{"strikeRate",
      "Strike rate",
      "at least 100 balls faced",
      {{{"strikeRate", "SR"}, {"runs", "Runs"}, {"balls", "Balls"}}}},
     [](const PlayerRecord& p) { return p.balls >= kStrikeRateBalls; },
     [](const PlayerRecord& p) {
       // 100LL makes the product 64 bits wide. 150 runs off 120 balls give 15000/120, a rate of
       // 125.0.
       return Ratio{100LL * p.runs, p.balls};
     },
     false,
     &PlayerRecord::runsDay,
     [](const PlayerRecord& p, RecordRow& row) {
       AddRatio<1>(row, "strikeRate", Ratio{100LL * p.runs, p.balls});
       Add(row, "runs", p.runs);
       Add(row, "balls", p.balls);
     }},
    {{"bowlingAverage",
      "Bowling average",
      "at least 10 wickets",
      {{{"average", "Avg"}, {"wickets", "Wkts"}, {"runs", "Runs"}}}},
     [](const PlayerRecord& p) { return p.wickets >= kBowlingAverageWickets; },
     [](const PlayerRecord& p) {
       // At least 10 wickets are needed to qualify, so the divisor cannot be zero here.
       return Ratio{p.runsConceded, p.wickets};
     },
     true,
     &PlayerRecord::figuresDay,
     [](const PlayerRecord& p, RecordRow& row) {
       AddRatio<2>(row, "average", Ratio{p.runsConceded, p.wickets});
       Add(row, "wickets", p.wickets);
       Add(row, "runs", p.runsConceded);
     }},
    {{"economy",
      "Economy",
      "at least 20 overs",
      {{{"economy", "Econ"}, {"balls", "Overs"}, {"runs", "Runs"}, {"wickets", "Wkts"}}}},
     [](const PlayerRecord& p) { return p.ballsBowled >= kEconomyBalls; },
     [](const PlayerRecord& p) {
       // Runs per over of six balls: 150 conceded off 120 balls are 900/120, or 7.50.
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

constexpr ListHead kHighestScore{
    "highestScore", "Highest score", "", {{{"runs", "Score"}, {"balls", "Balls"}}}};
constexpr ListHead kBestBowling{"bestBowling", "Best bowling", "", {{{"wickets", "Figures"}}}};
constexpr ListHead kHighestTotal{"highestTotal", "Highest totals", "", {{{"runs", "Score"}}}};
constexpr ListHead kLowestTotal{"lowestTotal", "Lowest totals", "", {{{"runs", "Score"}}}};

// The largest product Compare forms: a strike rate's runs per hundred balls against another's.
static_assert(100 * (2 * RecordBook::kMostCount) * (2 * RecordBook::kMostCount) <
              std::numeric_limits<std::int64_t>::max());

// -1, 0 or 1 as `a` ranks above, level with or below `b` in the list.
int Rank(const CareerList& list, const PlayerRecord& a, const PlayerRecord& b) {
  const Ratio x = list.figure(a);
  const Ratio y = list.figure(b);
  // An undefined figure goes last whichever way the list runs, so this comes before the direction
  // is applied.
  if ((x.den == 0) != (y.den == 0)) return x.den == 0 ? 1 : -1;
  // Both are undefined here, which counts as level and leaves the order to the best day and the
  // name.
  if (x.den == 0) return 0;
  const int c = Compare(x, y);
  // Averages of 20 and 25 compare as below zero: with lowerIsBetter that puts `a` ahead, and in
  // other lists the sign is turned so that it falls behind.
  return list.lowerIsBetter ? c : -c;
}

RecordList CareerRecords(const CareerList& list, const CompetitionRecord& book,
                         session::Competition competition) {
  // Level figures go to the earlier best day, then by the name and the side: no two careers
  // are level, so the best kKept are kept as they come, each in its place.
  const auto ahead = [&](const PlayerRecord* a, const PlayerRecord* b) {
    if (const int c = Rank(list, *a, *b); c != 0) return c < 0;
    const RecordMatch& x = a->*list.day;
    const RecordMatch& y = b->*list.day;
    // When neither match comes before the other the days are level, and only then does the name
    // decide.
    if (x.Before(y) || y.Before(x)) return x.Before(y);
    return std::tie(a->name, a->team) < std::tie(b->name, b->team);
  };
  // Pointers into book.players, which stays unchanged throughout, so no record is copied while
  // ranking.
  std::vector<const PlayerRecord*> in;
  for (const PlayerRecord& p : book.players) {
    if (!list.qualifies(p)) continue;
    // Finds the first career kept so far that `p` beats; `p` goes in just before it, so `in` is in
    // order after each step.
    const auto at = std::find_if(in.begin(), in.end(),
                                 [&](const PlayerRecord* kept) { return ahead(&p, kept); });
    // The list is already full and `p` is behind all of it.
    if (at - in.begin() >= static_cast<std::ptrdiff_t>(RecordBook::kKept)) continue;
    in.insert(at, &p);
    // An insertion can exceed the limit by one, and the one dropped is the lowest.
    if (in.size() > RecordBook::kKept) in.pop_back();
  }
  RecordList out = ListOf(list.head, list.head.rule);
  for (const PlayerRecord* p : in) {
    RecordRow& row = NextRow(out, p->name, TeamName(competition, p->team));
    list.fill(*p, row);
    Locate(row, competition, p->*list.day);
  }
  return out;
}

RecordList ScoreRecords(const CompetitionRecord& book, session::Competition competition) {
  RecordList out = ListOf(kHighestScore, kHighestScore.rule);
  for (const ScoreRecord& s : book.highestScores) {
    RecordRow& row = NextRow(out, s.name, TeamName(competition, s.team));
    Add(row, "runs", Score(s.runs, s.notOut), s.runs);
    Add(row, "balls", s.balls);
    // Set only for scores, so RowJson writes the member for this list and leaves it out elsewhere.
    row.notOut = s.notOut;
    Locate(row, competition, s.at);
  }
  return out;
}

RecordList FiguresRecords(const CompetitionRecord& book, session::Competition competition) {
  RecordList out = ListOf(kBestBowling, kBestBowling.rule);
  for (const FiguresRecord& f : book.bestFigures) {
    RecordRow& row = NextRow(out, f.name, TeamName(competition, f.team));
    Add(row, "wickets", Figures(f.wickets, f.runs), f.wickets);
    // The cell already shows the runs conceded, as in 5/23, so they are added as a number only.
    Figure(row, "runs", f.runs);
    Locate(row, competition, f.at);
  }
  return out;
}

RecordList TotalRecords(const ListHead& head, const char* rule,
                        const std::vector<TotalRecord>& totals, session::Competition competition) {
  RecordList out = ListOf(head, rule);
  for (const TotalRecord& t : totals) {
    const std::string side = TeamName(competition, t.team);
    // The side made the total, so it stands both as the name and as the team.
    RecordRow& row = NextRow(out, side, side);
    row.against = TeamName(competition, t.against);
    Add(row, "runs", ScoreText(t.runs, t.wickets, t.balls), t.runs);
    Figure(row, "wickets", t.wickets);
    // Wickets and balls are part of the score's one cell, and go to the JSON as separate numbers.
    Figure(row, "balls", t.balls);
    Locate(row, competition, t.at);
  }
  return out;
}

CompetitionRecords RecordsOf(const CompetitionRecord& book, session::Competition competition) {
  CompetitionRecords out;
  out.competition = CompetitionWord(competition);
  out.name = std::string(session::InfoOf(competition).name);
  out.seasons = book.seasons;
  const auto& careers = kCareerLists;
  // The totals first, then the best days, then the averages and rates with their rules.
  out.lists.push_back(CareerRecords(careers[0], book, competition));
  out.lists.push_back(CareerRecords(careers[1], book, competition));
  out.lists.push_back(ScoreRecords(book, competition));
  out.lists.push_back(FiguresRecords(book, competition));
  out.lists.push_back(CareerRecords(careers[2], book, competition));
  out.lists.push_back(
      TotalRecords(kHighestTotal, kHighestTotal.rule, book.highestTotals, competition));
  // A quota of balls limits an innings. Without one, an innings ends short of its overs in no
  // case, so the rule names only being all out.
  const bool overs = RulesOf(competition).quotaBalls > 0;
  out.lists.push_back(TotalRecords(kLowestTotal, overs ? "all out or the overs used up" : "all out",
                                   book.lowestTotals, competition));
  for (std::size_t i = 3; i < std::size(careers); ++i) {
    out.lists.push_back(CareerRecords(careers[i], book, competition));
  }
  for (int team = 0; team < session::kTeamsPerCompetition; ++team) {
    const int titles = book.titles[static_cast<std::size_t>(team)];
    // Teams are visited by index, and those without a title are left out of the view.
    if (titles > 0) out.titles.push_back({TeamName(competition, team), titles});
  }
  // The most titles first; level teams in the game's order.
  SortFew(out.titles, [](const TitleLine& a, const TitleLine& b) { return a.titles > b.titles; });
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
  // The table keeps the order it has in the record; the last value marks the row of the player's
  // own team.
  for (const FinalRow& row : s.table) {
    line.table.push_back({row.position, TeamName(s.competition, row.team), row.group, row.played,
                          row.won, row.lost, row.tied, row.points, row.rate, row.team == s.team});
  }
  return line;
}

Json RowJson(const RecordRow& row) {
  Json figures = Json::object();
  for (const auto& [key, value] : row.figures) {
    // An undefined figure stays in the object as null, so the keys of a list do not vary from row
    // to row.
    Put(figures, key.c_str(), value ? Json(*value) : Json(nullptr));
  }
  Json line = Json::object();
  Put(line, "rank", row.rank);
  Put(line, "name", row.name);
  Put(line, "team", row.team);
  // Only totals have an opponent, so the member is absent for players rather than empty.
  if (!row.against.empty()) Put(line, "against", row.against);
  Put(line, "cells", Json(row.cells));
  Put(line, "figures", std::move(figures));
  if (row.notOut) Put(line, "notOut", *row.notOut);
  Put(line, "season", row.season);
  Put(line, "match", row.match);
  Put(line, "sides", Json(row.sides));
  Put(line, "seed", row.seed);
  Put(line, "replay", row.replay);
  return line;
}

Json CompetitionJson(const CompetitionRecords& records) {
  Json lists = Json::array();
  for (const RecordList& list : records.lists) {
    Json columns = Json::array();
    for (const RecordColumn& c : list.columns) {
      Json column = Json::object();
      Put(column, "key", c.key);
      Put(column, "title", c.title);
      columns.push_back(std::move(column));
    }
    Json rows = Json::array();
    for (const RecordRow& row : list.rows) rows.push_back(RowJson(row));
    Json line = Json::object();
    Put(line, "key", list.key);
    Put(line, "title", list.title);
    Put(line, "rule", list.rule);
    Put(line, "columns", std::move(columns));
    Put(line, "rows", std::move(rows));
    lists.push_back(std::move(line));
  }
  Json titles = Json::array();
  for (const TitleLine& t : records.titles) {
    Json line = Json::object();
    Put(line, "team", t.team);
    Put(line, "titles", t.titles);
    titles.push_back(std::move(line));
  }
  Json opponents = Json::array();
  for (const OpponentLine& o : records.opponents) {
    Json line = Json::object();
    Put(line, "side", o.side);
    Put(line, "opponent", o.opponent);
    Put(line, "played", o.played);
    Put(line, "won", o.won);
    Put(line, "lost", o.lost);
    Put(line, "tied", o.tied);
    opponents.push_back(std::move(line));
  }
  Json out = Json::object();
  Put(out, "competition", records.competition);
  Put(out, "name", records.name);
  Put(out, "seasons", records.seasons);
  Put(out, "lists", std::move(lists));
  Put(out, "titles", std::move(titles));
  Put(out, "opponents", std::move(opponents));
  return out;
}

Json SeasonJsonOf(const SeasonLine& s) {
  Json table = Json::array();
  for (const HubRow& row : s.table) table.push_back(HubRowJson(row));
  Json out = Json::object();
  Put(out, "number", s.number);
  Put(out, "competition", s.competition);
  Put(out, "name", s.name);
  Put(out, "seed", s.seed);
  Put(out, "you", s.you);
  Put(out, "champions", Json(s.champions));
  Put(out, "finish", s.finish);
  Put(out, "rateTitle", s.rateTitle);
  Put(out, "table", std::move(table));
  return out;
}

}  // namespace

RecordsView ViewOf(const RecordBook& book) {
  RecordsView view;
  view.played = book.played();
  // The book holds its seasons oldest first, so they are walked backwards.
  for (auto s = book.seasons().rbegin(); s != book.seasons().rend(); ++s) {
    view.seasons.push_back(LineOf(*s));
  }
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    const CompetitionRecord& records = book.Of(info.id);
    // A competition without a season would show only empty lists, so it is left out of the view
    // and thus out of both outputs.
    if (records.seasons > 0) view.competitions.push_back(RecordsOf(records, info.id));
  }
  return view;
}

nlohmann::ordered_json RecordsJson(const RecordsView& view) {
  Json seasons = Json::array();
  for (const SeasonLine& s : view.seasons) seasons.push_back(SeasonJsonOf(s));
  Json competitions = Json::array();
  for (const CompetitionRecords& c : view.competitions) competitions.push_back(CompetitionJson(c));
  Json out = Json::object();
  Put(out, "played", view.played);
  Put(out, "seasons", std::move(seasons));
  Put(out, "competitions", std::move(competitions));
  return out;
}

}  // namespace season
