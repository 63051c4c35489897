#pragma once

#include <optional>
#include <string>

namespace cricket {
class Scorebook;
}

namespace session {

// The match so far in Cricsheet's JSON format (data version 1.1.0), as one line of JSON text
// that the tools reading Cricsheet matches load; `date` ("2026-12-23") is both when it was
// made and when the match was played.
std::string CricsheetText(const cricket::Scorebook& book, const std::string& date);

// The day the export is dated: that of SOURCE_DATE_EPOCH when it is set (so that the same
// match exports the same bytes), otherwise today in UTC. Nothing, with `error` set, when
// SOURCE_DATE_EPOCH is not a whole number of seconds.
std::optional<std::string> ExportDate(std::string& error);

}  // namespace session
