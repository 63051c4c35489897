#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/Hub.h"
#include "season/RecordBook.h"

namespace season {

// What the game writes where a figure is undefined (an average of a batter never out).
inline constexpr const char* kUndefinedFigure = "–";

// One column of a list of records: its figure's name in the JSON and its heading.
struct RecordColumn {
  std::string key;    // "runs"
  std::string title;  // "Runs"
};

// One line of a list of records.
struct RecordRow {
  int rank = 1;
  std::string name;                // the player, or the side of a team total
  std::string team;                // the player's side, or the side of a team total
  std::string against;             // a team total: the side it was made against; else empty
  std::vector<std::string> cells;  // the columns' figures as shown: "98*", "47.08", "–"
  // The same figures as numbers by the columns' keys; nothing where one is undefined.
  std::vector<std::pair<std::string, std::optional<double>>> figures;
  std::optional<bool> notOut;  // an innings' score: whether the batter was not out
  // Where it was made: for a career's figure, the match of his best day at it.
  int season = 1, match = 1;
  std::array<std::string, 2> sides;  // the match's sides in batting order
  std::string seed;                  // the match's seed, for the page's link ("?seed=42")
  std::string replay;  // what replays it: "dicecricket sim ipl Royals Punjab --seed 42"
};

// A list of records: "Batting average", its qualification rule ("at least 10 innings", or
// empty where every figure counts), its columns and its best lines.
struct RecordList {
  std::string key;  // "battingAverage"
  std::string title;
  std::string rule;
  std::vector<RecordColumn> columns;
  std::vector<RecordRow> rows;
};

struct TitleLine {
  std::string team;
  int titles = 0;
};

// One of the player's sides against one opponent over the career.
struct OpponentLine {
  std::string side, opponent;
  int played = 0, won = 0, lost = 0, tied = 0;
};

// The all-time records of one competition.
struct CompetitionRecords {
  std::string competition;  // "ipl"
  std::string name;         // "IPL"
  int seasons = 0;
  std::vector<RecordList> lists;
  std::vector<TitleLine> titles;  // the teams with a title, the most first
  std::vector<OpponentLine> opponents;
};

// A finished season as the records list it.
struct SeasonLine {
  int number = 1;
  std::string competition;  // "ipl"
  std::string name;         // "IPL"
  std::string seed;
  std::string you;
  std::vector<std::string> champions;
  std::string finish;     // "Royals: runners-up"
  std::string rateTitle;  // "NRR" or "PCT"
  std::vector<HubRow> table;
};

// Everything the Records screen shows, described once for every front end.
struct RecordsView {
  int played = 0;                                // the seasons of the career
  std::vector<SeasonLine> seasons;               // those listed, newest first
  std::vector<CompetitionRecords> competitions;  // those with a season, in the game's order
};

RecordsView ViewOf(const RecordBook& book);

// The records as `dicecricket records --json` prints them: every field above by its name, each
// row's figures as numbers (null where undefined).
nlohmann::ordered_json RecordsJson(const RecordsView& view);

}  // namespace season
