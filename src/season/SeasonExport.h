#pragma once

#include <string>

#include "season/Season.h"

namespace season {

// The match as one line of Cricsheet JSON: the scorebook's line with the season's event
// {name, match_number, stage (and group)}, the toss and any super overs, as innings marked
// "super_over" with the outcome {"result": "tie", "eliminator": the winner}. Needs the
// match's Cricsheet line (SeasonOptions::cricsheetDate).
std::string SeasonCricsheet(session::Competition competition, const MatchResult& match);

// Whether `dir` is a directory the export can write into, with no .json entry that is not a
// regular file (a FIFO, a folder); else false with `error` set.
bool CheckExportFolder(const std::string& dir, std::string& error);

// Writes every match to DIR/N.json by match number, each file whole or not at all; false
// with `error` set at the first that cannot be written.
bool ExportSeason(const SeasonResult& season, const std::string& dir, std::string& error);

}  // namespace season
