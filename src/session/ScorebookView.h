#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cricket {
class Scorebook;
}

namespace session {

// One innings' card with every text worked out by the game, as the view's INNINGS below holds
// it, for a front end that prints the card without reading the view.
struct ScorecardInnings {
  struct Batting {
    std::string name, howOut;
    int runs = 0, balls = 0, fours = 0, sixes = 0;
    bool batted = false;
    std::string strikeRate;
  };
  struct Bowling {
    std::string name, overs;
    int balls = 0, maidens = 0, runs = 0, wickets = 0;
    std::string economy;
  };
  struct FallOfWicket {
    int wicket = 0, score = 0;
    std::string batter;
    int over = 0, ball = 0;
    std::string text;
  };
  struct Partnership {
    int wicket = 0, runs = 0, balls = 0;
    bool unbroken = false;
  };
  std::string team;  // batting
  std::string totalText;
  std::vector<Batting> batting;
  std::vector<Bowling> bowling;
  std::vector<FallOfWicket> fallOfWickets;
  std::vector<Partnership> partnerships;
};

// The card of innings `number` (from 1); nothing before it has begun or when it was never
// played.
std::optional<ScorecardInnings> ScorecardOf(const cricket::Scorebook& book, int number);
// The view's "margin" alone; nothing before the match is won.
std::optional<std::string> MarginTextOf(const cricket::Scorebook& book);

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
