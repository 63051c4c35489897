#pragma once

#include <nlohmann/json.hpp>

namespace cricket {
class Scorebook;
}

namespace session {

// The match record as a front end draws the full scorecard and the charts from it, with
// every figure and text worked out by the game (the state of play beside the score is in the
// scoreboard's own labels):
//   {"competition", "teams": [first, second], "state": "inPlay"|"won"|"tied",
//    "margin" (once won), "playerOfMatch": {"name", "team", "runs", "wickets", "text"} (once
//    won or tied, see PlayerOfMatch.h), "innings": [INNINGS, ...] (those played)}
// INNINGS = {"number", "battingSide", "team" (batting), "bowlingTeam",
//            "total": {"runs", "wickets", "balls", "overs"}, "totalText",
//            "batting": [{"name", "howOut", "runs", "balls", "fours", "sixes", "batted",
//                         "strikeRate"}],
//            "bowling": [{"name", "overs", "balls", "maidens", "runs", "wickets", "economy"}],
//            "fallOfWickets": [{"wicket", "score", "batter", "over", "ball", "text"}],
//            "partnerships": [{"wicket", "runs", "balls", "unbroken"}],
//            "overs": [{"over", "runs", "wickets", "balls"}]}
nlohmann::ordered_json ScorebookView(const cricket::Scorebook& book);

// One INNINGS of the view by its number (from 1); null before it has begun or when it was
// never played.
nlohmann::ordered_json InningsView(const cricket::Scorebook& book, int number);

}  // namespace session
