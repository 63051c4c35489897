#pragma once

#include <optional>
#include <string>

namespace cricket {
class Scorebook;
}

namespace session {

// The match so far in Cricsheet's JSON format (data version 1.1.0), as one line of JSON text
// that the tools reading Cricsheet matches load; `date` ("2026-12-23") is both when it was
// made and the match's first day (a Test has a day for every 90 overs), and its year is the
// season. The venue is the first team's home ground, the first team won the toss and chose to
// bat, every listed player has a registry identifier, a finished match names its player of the
// match (PlayerOfMatch.h), and only innings with a ball bowled are written.
std::string CricsheetText(const cricket::Scorebook& book, const std::string& date);

// The day the export is dated: that of SOURCE_DATE_EPOCH when it is set (so that the same
// match exports the same bytes), otherwise today in UTC. Nothing, with `error` set, when
// SOURCE_DATE_EPOCH is not a whole number of seconds.
std::optional<std::string> ExportDate(std::string& error);

}  // namespace session
