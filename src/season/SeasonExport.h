#pragma once

#include <string>

#include "season/Season.h"

namespace season {

// The match as one line of Cricsheet JSON: the scorebook's line with the season's event as the
// archive writes it (a league match {name, match_number (and group)}, a play-off {name,
// stage}: "Qualifier 1", "Eliminator", ..., "Semi Final", "Final"), the toss, and any super
// overs, as innings marked "super_over" with the outcome {"result": "tie", "eliminator": the
// winner}. Needs the match's Cricsheet line (CricsheetOptions).
std::string SeasonCricsheet(session::Competition competition, const MatchResult& match);

// A season's options that keep each match's Cricsheet line, dated `date`.
SeasonOptions CricsheetOptions(const std::string& date);

// Whether `dir` is a directory the export can write into, with no .json entry that is not a
// regular file (a FIFO, a folder); else false with `error` set.
bool CheckExportFolder(const std::string& dir, std::string& error);

// The match's file in the export, unique across seasons as the archive's are: the
// competition, the season's seed and the match number, "ipl-7-1.json".
std::string ExportFileName(const SeasonResult& season, const MatchResult& match);

// Writes every match to DIR/ExportFileName, each file whole or not at all; false with `error`
// set at the first that cannot be written.
bool ExportSeason(const SeasonResult& season, const std::string& dir, std::string& error);

}  // namespace season
