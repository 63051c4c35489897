#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/Fixtures.h"
#include "season/Leaders.h"

namespace season {

// Where the player's season stands.
enum class Step {
  Hub,        // between matches: Play, Simulate, the views
  Toss,       // the player's side won the toss and calls bat or field
  Playing,    // the player's match is on in the campaign's session
  SuperOver,  // the match was tied: its super overs, ball by ball
  Finished    // the season is over: champion, the player's finish, leaders, "New season"
};
// "hub", "toss", "playing", "superOver", "finished"
std::string StepWord(Step step);

// One match on the calendar as the hub lists it.
struct HubMatch {
  int number = 1;
  std::string stage;  // "League", "Qualifier 1", ... as the printed season names it
  char group = 0;
  std::string home, away;  // display names
  bool yours = false;      // the player's side plays in it
  bool played = false;
  std::string line;    // played: "Royals 7/147 (17.4) beat Punjab 10/145 (18.1) by 3 wickets"
  std::string replay;  // played: "dicecricket sim ipl Royals Punjab --seed 42"
};

// A side's line of the table as `season` prints it.
struct HubRow {
  int position = 1;
  std::string team;
  char group = 0;
  int played = 0, won = 0, lost = 0, tied = 0, points = 0;
  std::string rate;  // "+0.412" (net run rate), or the Tests' percentage "58.33"
  bool yours = false;
};

// Everything the hub shows, described once for every front end.
struct HubView {
  Step step = Step::Hub;
  std::string competition;  // "ipl"
  std::string seed;
  std::string you;               // the player's side
  std::optional<HubMatch> next;  // the player's next match; nothing once his season is over
  // The toss of the player's match from its toss until it is recorded: "Punjab won the toss"
  // while the player's side calls it, then "Punjab won the toss and chose to field".
  std::string toss;
  // Whether Simulate plays the player's next match out: in the hub, or with his match opened
  // at its toss and no ball bowled.
  bool canSimulate = false;
  std::vector<HubRow> table;          // all rows; two groups in the ODI
  std::string rateTitle;              // "NRR" or "PCT"
  std::string tieBreaks;              // the ranking chain printed under the table
  std::vector<HubMatch> lastResults;  // the newest few, oldest first
  std::vector<HubMatch> bracket;      // the play-offs once the league is over
  std::vector<HubMatch> fixtures;     // every match, played or to play
  Leaders leaders;
  // After the player's match, what moved in the table: "Royals 3rd to 2nd, 10 to 12 points,
  // NRR +0.104 to +0.227"; empty otherwise, and once the season is over (the finish says it).
  std::string change;
  // Finished: the champion(s) and how the player's side ended ("Royals: runners-up").
  std::vector<std::string> champions;
  std::string finish;
};

// The hub as the page reads it: every field above by its name, the step as StepWord.
nlohmann::ordered_json HubJson(const HubView& hub);

}  // namespace season
