#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "season/Season.h"

namespace season {

// A record book that cannot be read: one line, said to the player as it is.
struct RecordsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a record was set: the season of the career, its match, and what replays that match.
struct RecordMatch {
  int season = 1;  // the career's season number, from 1
  int match = 1;   // the match's number in that season
  std::uint64_t seed = 0;
  int first = 0, second = 1;  // the sides in batting order, team indices

  // Whether this match came before `other` in the career.
  bool Before(const RecordMatch& other) const {
    return season != other.season ? season < other.season : match < other.match;
  }
};

// A player's career in one competition: all his innings and spells, and his best days.
struct PlayerRecord {
  std::string name;
  int team = 0;
  int innings = 0, notOuts = 0, runs = 0, balls = 0, sixes = 0;
  int wickets = 0, ballsBowled = 0, runsConceded = 0;
  // His innings of the most runs (the first of them), once he has batted.
  int dayRuns = 0;
  bool dayNotOut = false;
  RecordMatch runsDay;
  // His best figures (most wickets, then fewest runs; the first of them), once he has bowled.
  int dayWickets = 0, dayConceded = 0;
  RecordMatch figuresDay;
  // His innings of the most sixes (the first of them), once he has hit one.
  int daySixes = 0;
  RecordMatch sixesDay;
};

// One innings of a player kept among the highest scores.
struct ScoreRecord {
  std::string name;
  int team = 0;
  int runs = 0, balls = 0;
  bool notOut = false;
  RecordMatch at;
};

// One spell kept among the best figures.
struct FiguresRecord {
  std::string name;
  int team = 0;
  int wickets = 0, runs = 0;
  RecordMatch at;
};

// The order of the lists of best days, better first: more runs, then fewer balls; more
// wickets, then fewer runs.
inline bool IsBetter(const ScoreRecord& a, const ScoreRecord& b) {
  return a.runs != b.runs ? a.runs > b.runs : a.balls < b.balls;
}
inline bool IsBetter(const FiguresRecord& a, const FiguresRecord& b) {
  return a.wickets != b.wickets ? a.wickets > b.wickets : a.runs < b.runs;
}

// A side's innings kept among the highest or lowest totals.
struct TotalRecord {
  int team = 0, against = 0;
  int runs = 0, wickets = 0, balls = 0;
  RecordMatch at;
};
inline bool IsHigher(const TotalRecord& a, const TotalRecord& b) { return a.runs > b.runs; }
inline bool IsLower(const TotalRecord& a, const TotalRecord& b) { return a.runs < b.runs; }

// How the player's side has done against another over the career.
struct OpponentRecord {
  int side = 0, opponent = 1;
  int played = 0, won = 0, lost = 0, tied = 0;
};

// What the book keeps of one competition.
struct CompetitionRecord {
  int seasons = 0;
  std::array<int, 8> titles{};        // by team index; a shared title counts for both
  std::vector<PlayerRecord> players;  // by team, then name
  std::vector<ScoreRecord> highestScores;
  std::vector<FiguresRecord> bestFigures;
  std::vector<TotalRecord> highestTotals;
  std::vector<TotalRecord> lowestTotals;  // of innings all out or with their overs used up
  std::vector<OpponentRecord> opponents;  // by side, then opponent
};

// A line of a season's final table as the book keeps it.
struct FinalRow {
  int position = 1, team = 0;
  char group = 0;
  int played = 0, won = 0, lost = 0, tied = 0, points = 0;
  std::string rate;  // "+0.412", or the Tests' percentage "58.33"
};

// A finished season as the book lists it.
struct SeasonRecord {
  int number = 1;  // in the career, from 1
  session::Competition competition = session::Competition::IPL;
  std::uint64_t seed = 0;
  int team = 0;                // the player's side
  std::vector<int> champions;  // one, or both finalists of a shared Test final
  std::string finish;          // "Royals: runners-up"
  std::vector<FinalRow> table;
  std::string fingerprint;  // what tells this season from any other: its matches, hashed
};

// The player's career: every season he finished, the all-time records of each competition
// kept as tallies (so a book stays small however long the career), his sides against every
// opponent and the titles of every team.
class RecordBook {
 public:
  // The largest book that is read at all, and the most seasons it lists (older ones still
  // count in every record, and in the seasons played).
  static constexpr std::size_t kMostBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kSeasonsListed = 1000;
  // How many of each list of best days it keeps.
  static constexpr std::size_t kKept = 5;
  // The most any count of a book may be when it is read, far past any career: a season adds
  // less than a million to any count, and the records' ratios (runs per hundred balls, compared
  // exactly as products) of counts twice this size still fit 64 bits.
  static constexpr long long kMostCount = 100'000'000;

  // Refuses (RecordsError, as Read does) a book of `bytes` that is larger, before it is read.
  static void CheckSize(std::size_t bytes);
  // The book a file holds; RecordsError with one line for anything that is not a book of this
  // format, or holds a value of the wrong type or range, or figures that do not add up.
  static RecordBook Read(std::string_view text);
  // The file: one line of JSON (its shape is described beside Text in RecordBook.cpp).
  std::string Text() const;

  // What tells `season` from any other season: its competition, seed, player's side and
  // every match's seed, scores and winner, hashed.
  static std::string Fingerprint(const SeasonResult& season, int team);
  // Whether a season of this fingerprint is among those listed.
  bool Holds(const std::string& fingerprint) const;
  // Enters a finished season of the player's `team` that ended for him as `finish`.
  void Enter(const SeasonResult& season, int team, const std::string& finish);

  int played() const { return played_; }
  // The seasons listed, oldest first.
  const std::deque<SeasonRecord>& seasons() const { return seasons_; }
  const CompetitionRecord& Of(session::Competition competition) const;

 private:
  CompetitionRecord& Kept(session::Competition competition);

  int played_ = 0;
  std::deque<SeasonRecord> seasons_;
  std::array<CompetitionRecord, 4> competitions_{};
};

}  // namespace season
