/*
 * Turns a RecordBook into one line of JSON and back. Writing starts at RecordBook::Text and goes
 * down through small functions that each build one part, from a competition to a single match.
 * Reading parses the text, wraps it in a SavedValue and lets a Reader build the same parts,
 * refusing a value that is out of range or at odds with its neighbours. The count of seasons
 * played has to be read first, since the Reader bounds season numbers by it. A refusal leaves Read
 * as a RecordsError, so a caller gets a whole book or none. Writers and Reader must agree on
 * member names.
 */
#include <algorithm>
#include <charconv>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "season/RecordBook.h"
#include "season/SeasonText.h"
#include "session/JsonMembers.h"
#include "session/QuickMatch.h"
#include "session/SavedValue.h"

// The record book's file, written and read back: every value read through SavedValue, every
// figure checked against the others it must agree with.
namespace season {

using session::Put;

namespace {

using Json = nlohmann::ordered_json;
using session::SavedValue;

// Goes up whenever a book of an older build could no longer be read as the same career.
constexpr int kBookFormat = 1;
// Read compares this text exactly, before it looks at the format, so another wording here turns
// away books already written.
constexpr std::string_view kBookKind = "dicecricket records";

// Bounds on what a book may hold (its counts: RecordBook::kMostCount).
constexpr long long kMostCount = RecordBook::kMostCount;
// Keeps the number of seasons well inside an int, which Read casts it to.
constexpr long long kMostSeasons = 10'000'000;
constexpr int kMostMatchNumber = 64;
constexpr std::size_t kMostPlayers = 8 * 40;
// Pairs are ordered, and Reader::Opponent refuses a side paired with itself: 8 sides against 7
// others make 56.
constexpr std::size_t kMostOpponents = 8 * 7;
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestFinish = 120;
// Shared by seeds, competition words, rates and fingerprints; the largest 64-bit seed takes 20
// digits.
constexpr std::size_t kLongestWord = 32;
// Team indices start at 0, so the last is one below the count.
constexpr int kLastTeam = session::kTeamsPerCompetition - 1;

// Since this does not return, Read needs no return of its own after a failed parse, and `json` is
// not used unparsed.
[[noreturn]] void Refuse(const std::string& why) {
  throw RecordsError("the record book cannot be read: " + why);
}

// 0 stands for a row without a group and becomes null. A letter is wrapped in a string because the
// JSON library would store a bare char as a number.
Json GroupJson(char group) { return group == 0 ? Json(nullptr) : Json(std::string(1, group)); }

Json MatchJson(const RecordMatch& at) {
  Json out = Json::object();
  Put(out, "season", at.season);
  Put(out, "match", at.match);
  // Written as text so that all 64 bits survive readers that hold JSON numbers as doubles, which
  // round above 2^53. Reader::Seed expects a string.
  Put(out, "seed", std::to_string(at.seed));
  Put(out, "first", at.first);
  Put(out, "second", at.second);
  return out;
}

// A best day of a career: its figures, then where it was made; null before there is one.
Json DayJson(bool had, Json&& figures, const RecordMatch& at) {
  // The figures are dropped here, so null means exactly that no such day exists, which is how
  // Reader::Player takes it.
  if (!had) return Json(nullptr);
  Put(figures, "at", MatchJson(at));
  // `figures` is a named reference, so without the move the object could be copied.
  return std::move(figures);
}

// Innings, balls bowled and sixes decide which best days are written, and Reader::Player checks
// the same link from the other side. A career of 3 innings without a six or a ball bowled writes
// runsDay and puts null for figuresDay and sixesDay.
Json PlayerJson(const PlayerRecord& p) {
  Json line = Json::object();
  Put(line, "name", p.name);
  Put(line, "team", p.team);
  Put(line, "innings", p.innings);
  Put(line, "notOuts", p.notOuts);
  Put(line, "runs", p.runs);
  Put(line, "balls", p.balls);
  Put(line, "sixes", p.sixes);
  Put(line, "wickets", p.wickets);
  Put(line, "ballsBowled", p.ballsBowled);
  Put(line, "runsConceded", p.runsConceded);
  Json runs = Json::object();
  Put(runs, "runs", p.dayRuns);
  Put(runs, "notOut", p.dayNotOut);
  // The test is on innings and not on runs: a player out for 0 in his one innings still has a best
  // day.
  Put(line, "runsDay", DayJson(p.innings != 0, std::move(runs), p.runsDay));
  Json figures = Json::object();
  Put(figures, "wickets", p.dayWickets);
  Put(figures, "runs", p.dayConceded);
  // Balls bowled decide, not wickets, so a bowler with none still has best figures such as 0/24.
  Put(line, "figuresDay", DayJson(p.ballsBowled != 0, std::move(figures), p.figuresDay));
  Json sixes = Json::object();
  Put(sixes, "sixes", p.daySixes);
  Put(line, "sixesDay", DayJson(p.sixes != 0, std::move(sixes), p.sixesDay));
  return line;
}

// Serves the highest and the lowest totals alike. The order is kept as it stands, because
// Reader::List refuses a list that is not best first.
Json TotalsJson(const std::vector<TotalRecord>& totals) {
  Json out = Json::array();
  for (const TotalRecord& t : totals) {
    Json line = Json::object();
    Put(line, "team", t.team);
    Put(line, "against", t.against);
    Put(line, "runs", t.runs);
    Put(line, "wickets", t.wickets);
    Put(line, "balls", t.balls);
    Put(line, "at", MatchJson(t.at));
    out.push_back(std::move(line));
  }
  return out;
}

// Players and opponents go out in the order the book holds them, and Reader::Competition refuses
// them unless they rise by their keys. Whatever fills the book must therefore keep them sorted, or
// the file written here cannot be read again.
Json CompetitionJson(const CompetitionRecord& book) {
  Json players = Json::array();
  for (const PlayerRecord& p : book.players) players.push_back(PlayerJson(p));
  Json scores = Json::array();
  for (const ScoreRecord& s : book.highestScores) {
    Json line = Json::object();
    Put(line, "name", s.name);
    Put(line, "team", s.team);
    Put(line, "runs", s.runs);
    Put(line, "balls", s.balls);
    Put(line, "notOut", s.notOut);
    Put(line, "at", MatchJson(s.at));
    scores.push_back(std::move(line));
  }
  Json figures = Json::array();
  for (const FiguresRecord& f : book.bestFigures) {
    Json line = Json::object();
    Put(line, "name", f.name);
    Put(line, "team", f.team);
    Put(line, "wickets", f.wickets);
    Put(line, "runs", f.runs);
    Put(line, "at", MatchJson(f.at));
    figures.push_back(std::move(line));
  }
  Json opponents = Json::array();
  for (const OpponentRecord& o : book.opponents) {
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
  Put(out, "seasons", book.seasons);
  // An array in which the position is the team index, so teams without a title keep their 0.
  Put(out, "titles", Json(book.titles));
  Put(out, "players", std::move(players));
  Put(out, "highestScores", std::move(scores));
  Put(out, "bestFigures", std::move(figures));
  Put(out, "highestTotals", TotalsJson(book.highestTotals));
  Put(out, "lowestTotals", TotalsJson(book.lowestTotals));
  Put(out, "opponents", std::move(opponents));
  return out;
}

// One listed season with its final table. The rate is stored as text, as it was shown, so reading
// it back involves no rounding.
Json SeasonJsonOf(const SeasonRecord& s) {
  Json table = Json::array();
  for (const FinalRow& row : s.table) {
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
    table.push_back(std::move(line));
  }
  Json out = Json::object();
  Put(out, "number", s.number);
  Put(out, "competition", CompetitionWord(s.competition));
  Put(out, "seed", std::to_string(s.seed));
  Put(out, "team", s.team);
  Put(out, "champions", Json(s.champions));
  Put(out, "finish", s.finish);
  Put(out, "table", std::move(table));
  Put(out, "fingerprint", s.fingerprint);
  return out;
}

// Reading: each part of the file as what it must be.
class Reader {
 public:
  // `played` is the book's total over all competitions. It caps each competition's count and the
  // season a match may name.
  explicit Reader(long long played) : played_(played) {}

  // Whole checks the range before the cast, so narrowing to int loses nothing.
  static int Count(const SavedValue& value) { return static_cast<int>(value.Whole(0, kMostCount)); }
  static int Team(const SavedValue& value) { return static_cast<int>(value.Whole(0, kLastTeam)); }
  // The member `key` of `value` as a count, a team or a whole number from `low` to `high`: one
  // call each, for the many members a book has.
  [[gnu::noinline]] static int Count(const SavedValue& value, std::string_view key) {
    return Count(value[key]);
  }
  [[gnu::noinline]] static int Team(const SavedValue& value, std::string_view key) {
    return Team(value[key]);
  }
  [[gnu::noinline]] static bool Flag(const SavedValue& value, std::string_view key) {
    return value[key].Flag();
  }
  [[gnu::noinline]] RecordMatch Match(const SavedValue& value, std::string_view key) const {
    return Match(value[key]);
  }
  [[gnu::noinline]] static int Whole(const SavedValue& value, std::string_view key, long long low,
                                     long long high) {
    return static_cast<int>(value[key].Whole(low, high));
  }

  // Accepts decimal digits only. from_chars skips no spaces and takes no sign for an unsigned
  // type, and a number past 64 bits sets `error`.
  static std::uint64_t Seed(const SavedValue& value) {
    const std::string text = value.Text(kLongestWord);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The end must be reached as well: "12a" parses as 12 without an error, but leaves `end` on
    // the "a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      value.Refuse("is not a seed");
    }
    return seed;
  }

  RecordMatch Match(const SavedValue& value) const {
    RecordMatch at;
    // With no season played the range would run from 1 to 0, so the upper bound is held at 1 or
    // more.
    at.season = Whole(value, "season", 1, std::max<long long>(played_, 1));
    at.match = Whole(value, "match", 1, kMostMatchNumber);
    at.seed = Seed(value["seed"]);
    at.first = Team(value, "first");
    at.second = Team(value, "second");
    if (at.first == at.second) value.Refuse("has a side playing itself");
    return at;
  }

  // The career's tallies are read first because they bound the best days after them: no day may
  // hold more than the whole career.
  PlayerRecord Player(const SavedValue& value) const {
    PlayerRecord p;
    p.name = value["name"].Text(kLongestName);
    if (p.name.empty()) value.Refuse("has no name");
    p.team = Team(value, "team");
    p.innings = Count(value, "innings");
    p.notOuts = Count(value, "notOuts");
    p.runs = Count(value, "runs");
    p.balls = Count(value, "balls");
    p.sixes = Count(value, "sixes");
    p.wickets = Count(value, "wickets");
    p.ballsBowled = Count(value, "ballsBowled");
    p.runsConceded = Count(value, "runsConceded");
    // The batting average divides by innings less not outs, so this keeps that divisor from going
    // below zero.
    if (p.notOuts > p.innings) value.Refuse("is not out more often than he batted");
    if (p.innings == 0 && (p.runs > 0 || p.balls > 0)) value.Refuse("scored without batting");
    if (p.ballsBowled == 0 && (p.wickets > 0 || p.runsConceded > 0)) {
      value.Refuse("took wickets or conceded runs without bowling");
    }
    const SavedValue runsDay = value["runsDay"];
    // Both sides must agree: a best innings without any innings is refused, and so is a career
    // with innings but no best one.
    if (runsDay.IsNull() != (p.innings == 0)) value.Refuse("has a best innings that does not fit");
    if (!runsDay.IsNull()) {
      p.dayRuns = Whole(runsDay, "runs", 0, p.runs);
      p.dayNotOut = Flag(runsDay, "notOut");
      p.runsDay = Match(runsDay, "at");
    }
    const SavedValue figuresDay = value["figuresDay"];
    if (figuresDay.IsNull() != (p.ballsBowled == 0)) {
      value.Refuse("has best figures that do not fit");
    }
    if (!figuresDay.IsNull()) {
      // A day has at most 10 wickets, and no more than the career: with 3 wickets in all the bound
      // is 3, with 40 it is 10.
      p.dayWickets = Whole(figuresDay, "wickets", 0, std::min(p.wickets, 10));
      p.dayConceded = Whole(figuresDay, "runs", 0, p.runsConceded);
      p.figuresDay = Match(figuresDay, "at");
    }
    const SavedValue sixesDay = value["sixesDay"];
    if (sixesDay.IsNull() != (p.sixes == 0))
      value.Refuse("has a best day at sixes that does not fit");
    if (!sixesDay.IsNull()) {
      // Starts at 1, not 0: a day is present only when the career has a six, so its best day has
      // one too, and the range is not empty.
      p.daySixes = Whole(sixesDay, "sixes", 1, p.sixes);
      p.sixesDay = Match(sixesDay, "at");
    }
    return p;
  }

  ScoreRecord Score(const SavedValue& value) const {
    // Braces evaluate their items from left to right, so members are read in this order and the
    // first bad one is what gets reported. The order must match the fields of ScoreRecord.
    return {Name(value),           Team(value, "team"),   Count(value, "runs"),
            Count(value, "balls"), Flag(value, "notOut"), Match(value, "at")};
  }

  FiguresRecord Figures(const SavedValue& value) const {
    return {Name(value), Team(value, "team"), Whole(value, "wickets", 0, 10), Count(value, "runs"),
            Match(value, "at")};
  }

  TotalRecord Total(const SavedValue& value) const {
    TotalRecord t{Team(value, "team"),   Team(value, "against"),
                  Count(value, "runs"),  Whole(value, "wickets", 0, 10),
                  Count(value, "balls"), Match(value, "at")};
    // Team has checked each index alone; that the two differ can only be checked once both are
    // read.
    if (t.team == t.against) value.Refuse("has a side batting against itself");
    return t;
  }

  OpponentRecord Opponent(const SavedValue& value) const {
    OpponentRecord o{Team(value, "side"), Team(value, "opponent"), Count(value, "played"),
                     Count(value, "won"), Count(value, "lost"),    Count(value, "tied")};
    if (o.side == o.opponent) value.Refuse("has a side playing itself");
    // Widened before adding, so that three large counts cannot overflow an int.
    if (static_cast<long long>(o.won) + o.lost + o.tied != o.played) {
      value.Refuse("has wins, losses and ties that do not add up to the matches played");
    }
    return o;
  }

  CompetitionRecord Competition(const SavedValue& value) const {
    CompetitionRecord book;
    // Read before the titles, since no team can have won more of them than there were seasons.
    book.seasons = Whole(value, "seasons", 0, played_);
    const auto titles = value["titles"].Items(book.titles.size(), "title count");
    // Items only sets an upper limit, so a shorter list has to be refused here; otherwise the last
    // teams would silently keep no titles.
    if (titles.size() != book.titles.size()) value.Refuse("does not count the titles of 8 teams");
    // The sum is tested below against the seasons: 3 seasons allow 3 to 6 titles, and 0 seasons
    // allow none.
    long long won = 0;
    for (std::size_t t = 0; t < titles.size(); ++t) {
      book.titles[t] = static_cast<int>(titles[t].Whole(0, book.seasons));
      won += book.titles[t];
    }
    // A season has one champion, or two who share a Test final.
    if (won < book.seasons || won > 2LL * book.seasons) {
      value.Refuse("counts titles that do not fit its seasons");
    }
    for (const SavedValue& p : value["players"].Items(kMostPlayers, "player")) {
      book.players.push_back(Player(p));
    }
    // Players must rise strictly by team, then by name. Equal neighbours fail the test as well, so
    // comparing each with the one before finds duplicates anywhere in the list.
    const auto key = [](const PlayerRecord& p) { return std::tie(p.team, p.name); };
    for (std::size_t i = 1; i < book.players.size(); ++i) {
      if (!(key(book.players[i - 1]) < key(book.players[i]))) {
        value.Refuse("lists its players out of order or twice");
      }
    }
    // IsBetter is called for scores and for figures. A generic lambda lets the entry type choose,
    // where the bare name of an overloaded function could not be passed to List.
    const auto better = [](const auto& a, const auto& b) { return IsBetter(a, b); };
    book.highestScores = List(value["highestScores"], "score", &Reader::Score, better);
    book.bestFigures = List(value["bestFigures"], "figures", &Reader::Figures, better);
    book.highestTotals = List(value["highestTotals"], "total", &Reader::Total, IsHigher);
    book.lowestTotals = List(value["lowestTotals"], "total", &Reader::Total, IsLower);
    for (const SavedValue& o : value["opponents"].Items(kMostOpponents, "opponent")) {
      book.opponents.push_back(Opponent(o));
    }
    if (book.seasons == 0 &&
        (!book.players.empty() || !book.highestTotals.empty() || !book.opponents.empty())) {
      value.Refuse("holds records of no season");
    }
    // The same strict order as for the players, by side and then opponent, so a pair can appear
    // only once. A v B and B v A are two different pairs.
    for (std::size_t i = 1; i < book.opponents.size(); ++i) {
      const OpponentRecord& a = book.opponents[i - 1];
      const OpponentRecord& b = book.opponents[i];
      if (!(std::tie(a.side, a.opponent) < std::tie(b.side, b.opponent))) {
        value.Refuse("lists its opponents out of order or twice");
      }
    }
    return book;
  }

  // Checks one season by itself. Whether its number follows the season before it is left to Read,
  // which sees the whole list.
  SeasonRecord Season(const SavedValue& value) const {
    SeasonRecord s;
    s.number = Whole(value, "number", 1, played_);
    const auto competition = session::ParseCompetition(value["competition"].Text(kLongestWord));
    // Must come before the dereference below, as an unknown word yields no value.
    if (!competition) value["competition"].Refuse("is no competition");
    s.competition = *competition;
    s.seed = Seed(value["seed"]);
    s.team = Team(value, "team");
    // Two at most, for a shared title; an empty list is refused after the loop.
    for (const SavedValue& c : value["champions"].Items(2, "champion")) {
      s.champions.push_back(Team(c));
    }
    if (s.champions.empty()) value.Refuse("has no champion");
    s.finish = value["finish"].Text(kLongestFinish);
    for (const SavedValue& row : value["table"].Items(session::kTeamsPerCompetition, "row")) {
      FinalRow line;
      line.position = Whole(row, "position", 1, session::kTeamsPerCompetition);
      line.team = Team(row, "team");
      const SavedValue group = row["group"];
      if (!group.IsNull()) {
        static constexpr std::string_view kGroups[] = {"A", "B"};
        // Word gives the index of the match in kGroups, so "B" is 1 and 'A' + 1 is 'B'. The names
        // there must stay consecutive letters from A. A null group leaves the row's default.
        line.group = static_cast<char>('A' + group.Word(kGroups));
      }
      line.played = Count(row, "played");
      line.won = Count(row, "won");
      line.lost = Count(row, "lost");
      line.tied = Count(row, "tied");
      line.points = Count(row, "points");
      line.rate = row["rate"].Text(kLongestWord);
      if (static_cast<long long>(line.won) + line.lost + line.tied != line.played) {
        row.Refuse("has wins, losses and ties that do not add up to the matches played");
      }
      s.table.push_back(std::move(line));
    }
    s.fingerprint = value["fingerprint"].Text(kLongestWord);
    return s;
  }

 private:
  // Shared by Score and Figures, so that no entry of a best list is without a name.
  std::string Name(const SavedValue& value) const {
    std::string name = value["name"].Text(kLongestName);
    if (name.empty()) value.Refuse("has no name");
    return name;
  }

  // A list of best days, at most kKept long and best first.
  template <class Entry, class Better>
  std::vector<Entry> List(const SavedValue& value, std::string_view item,
                          Entry (Reader::*read)(const SavedValue&) const, Better better) const {
    std::vector<Entry> list;
    for (const SavedValue& entry : value.Items(RecordBook::kKept, item)) {
      // `read` is a pointer to one of Reader's own member functions, which lets a single loop
      // serve scores, figures and totals.
      list.push_back((this->*read)(entry));
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
      // Refused only when an entry is better than the one before it, so entries that are level may
      // stand in either order.
      if (better(list[i], list[i - 1])) value.Refuse("is not in order, best first");
    }
    return list;
  }

  long long played_;
};

}  // namespace

// The book: {"kind": "dicecricket records", "format": 1, "played": N, "seasons": [SEASON, ...],
// "competitions": {"bbl": BOOK, "ipl": BOOK, "test": BOOK, "odi": BOOK}}, the seasons listed
// oldest first as {"number", "competition", "seed", "team", "champions", "finish", "table",
// "fingerprint"}, each BOOK {"seasons", "titles" (by team index), "players" (each career's
// tallies and best days), "highestScores", "bestFigures", "highestTotals", "lowestTotals",
// "opponents"}. Teams are team indices; a match is {"season", "match", "seed", "first",
// "second"}.
std::string RecordBook::Text() const {
  Json seasons = Json::array();
  for (const SeasonRecord& s : seasons_) seasons.push_back(SeasonJsonOf(s));
  Json competitions = Json::object();
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    // The competition's word is the key, and the ordered JSON type keeps the members as they are
    // added, so the same book gives the same text.
    competitions[CompetitionWord(info.id)] = CompetitionJson(Of(info.id));
  }
  Json book = Json::object();
  Put(book, "kind", std::string(kBookKind));
  Put(book, "format", kBookFormat);
  Put(book, "played", played_);
  Put(book, "seasons", std::move(seasons));
  Put(book, "competitions", std::move(competitions));
  return book.dump() + "\n";
}

void RecordBook::CheckSize(std::size_t bytes) {
  // A text of exactly kMostBytes still passes.
  if (bytes > kMostBytes) {
    Refuse("it is larger than any record book (over " + std::to_string(kMostBytes) + " bytes)");
  }
}

RecordBook RecordBook::Read(std::string_view text) {
  // Comes before parsing, so an oversized text costs no parse.
  CheckSize(text.size());
  // The plain type sorts its keys, unlike the ordered one used for writing. That does no harm,
  // since members are looked up by name.
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception&) {
    Refuse("it is not JSON");
  }
  try {
    const SavedValue file(json, "it");
    // The kind is examined directly, so that a missing or non-string one gets the same plain
    // message as a wrong one.
    if (!file.Has("kind") || !file["kind"].json().is_string() ||
        file["kind"].json().get_ref<const std::string&>() != kBookKind) {
      Refuse("it is not a record book");
    }
    const long long format = file["format"].Whole(0, INT32_MAX);
    // Checked before any other figure is read, so a book of another format is named as such and
    // not refused for some member that differs.
    if (format != kBookFormat) {
      Refuse("it was written by a build of another book format (" + std::to_string(format) +
             "; this build reads " + std::to_string(kBookFormat) + ")");
    }
    RecordBook book;
    book.played_ = static_cast<int>(file["played"].Whole(0, kMostSeasons));
    // Needs the played count just read; everything below is checked against it.
    const Reader reader(book.played_);
    const SavedValue competitions = file["competitions"];
    long long seasons = 0;
    for (const session::CompetitionInfo& info : session::AllCompetitions()) {
      book.Kept(info.id) = reader.Competition(competitions[CompetitionWord(info.id)]);
      seasons += book.Of(info.id).seasons;
    }
    // Each season belongs to one competition, so their counts must add up to the total: 3, 2, 0
    // and 1 go with 6 played.
    if (seasons != book.played_) {
      competitions.Refuse("count seasons that do not add up to those played");
    }
    // The newest seasons are listed, numbered one after the other up to the last played.
    const auto listed = file["seasons"].Items(kSeasonsListed, "season");
    // The list is cut at kSeasonsListed but may not be shorter than it could be: with fewer
    // seasons played than that, all of them must be there.
    if (listed.size() !=
        std::min<std::size_t>(static_cast<std::size_t>(book.played_), kSeasonsListed)) {
      file["seasons"].Refuse("do not list the newest seasons played");
    }
    // The number just before the oldest one listed. With 12 played and 10 listed it is 2, so the
    // seasons must be numbered 3 to 12.
    int number = book.played_ - static_cast<int>(listed.size());
    for (const SavedValue& s : listed) {
      SeasonRecord season = reader.Season(s);
      if (season.number != ++number) s.Refuse("is out of its place among the seasons");
      book.seasons_.push_back(std::move(season));
    }
    return book;
  } catch (const session::SaveRefusal& e) {
    // Turns the reader's refusal into a RecordsError, the one type LoadBook catches to set the
    // file aside.
    Refuse(e.what());
  }
}

}  // namespace season
