#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "session/Forecast.h"
#include "session/ForecastRequest.h"

// A forecast for the page's worker to work out, as JSON that crosses to it and back: the
// state of the match at the level of the score, the forecast's size and its seed in decimal
// (a 64-bit seed is more than a JavaScript number holds).
//   {"state": {"competition", "overs", "wickets", "inningsPerSide", "innings",
//              "scores": [[runs, wickets, balls] x 4], "verdict", "teams": [first, second]},
//    "n", "seed"}
namespace session {
class Session;
}

namespace page {

// A job is read as a season save is, from a string_view into a plain JSON object: the browser
// module then carries one JSON reader, and a job of many keys reads in n log n, not n squared.
using ReadJson = nlohmann::json;

// A whole number of the JSON within the range, or std::invalid_argument naming the field.
int WholeIn(const ReadJson& json, const char* field, int least, int most);

// The state of a job, and back (refused with std::invalid_argument naming what is wrong).
nlohmann::ordered_json StateJson(const session::MatchState& state);
session::MatchState StateOf(const ReadJson& json);

nlohmann::ordered_json JobJson(const session::ForecastRequest& job);

// The job of the JSON, or nothing with `error` saying what is wrong with it.
std::optional<session::ForecastRequest> ParseJob(const std::string& text, std::string& error);

// The jobs of the states after each over of the match on `game` from over `from` (0 the first)
// on, for a chart of the win chance, with the count of every over so far:
// {"count", "jobs": [job or null, ...]}; no overs outside a match.
nlohmann::ordered_json OverJobs(const session::Session* game, int from);

// The forecast as the page reads it: ForecastJson's fields with the game's own line of text.
nlohmann::ordered_json AnswerJson(const session::Forecast& forecast);

}  // namespace page
