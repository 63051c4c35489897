#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/CaptainSetting.h"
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
  std::string line;  // played: "Royals 7/147 (17.4) beat Punjab 10/145 (18.1) by 3 wickets"
  // played: "dicecricket sim ipl Royals Punjab --seed 42", with "--captain1 steady --captain2
  // steady" where the computer captained; empty for a match the player captained, as no
  // command plays his choices again.
  std::string replay;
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

// A side's chance from here, from 0 to 1: of the title and of a place in the play-offs.
struct HubOdds {
  std::string team;
  double title = 0, playoffs = 0;
  bool yours = false;
};

// The title race as the hub shows it, once its continuations are worked out (off the frame:
// until then it is empty, and the hub is shown without it).
struct HubRace {
  std::vector<HubOdds> odds;  // every side, in the table's order
  // The player's chances from here and, once he has played, before his last match: "Title 23%
  // (was 12%), play-offs 80% (was 61%)".
  std::string line;
};

// The season's story: where every side stood after each round of the league, and the player's
// title chance before the season and after each of his matches.
struct StorySide {
  std::string team;
  bool yours = false;
  std::vector<int> positions;  // after each round played: its place in the table (its group)
};
struct StoryChance {
  int match = 0;                // the player's match it came after; 0 before the season
  std::string stage;            // that match's, as the hub names it; empty before the season
  std::optional<double> title;  // nothing while it is worked out
};
struct HubStory {
  int rounds = 0;                    // the rounds of the league: each side plays once a round
  std::vector<StorySide> sides;      // in the table's order
  std::vector<StoryChance> chances;  // in the order played
};

// Everything the hub shows, described once for every front end.
struct HubView {
  Step step = Step::Hub;
  std::string competition;  // "ipl"
  std::string seed;
  std::string you;  // the player's side
  CaptainSetting captains;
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
  HubRace race;
  HubStory story;
};

// A chance as the hub writes it: a whole percentage, "<1%" and ">99%" for a chance that rounds
// to a certainty it is not, "0%" and "100%" only for a certainty.
std::string ChanceText(double chance);

// The hub as the page reads it: every field above by its name, the step as StepWord, the odds
// as [{"team", "title", "playoffs", "titleText", "playoffsText"}] (null until worked out), the
// race line as "race", each chance of the story with its "titleText", and "captains":
// {"captain": true, "opponent": "steady"} only when the season's setting is on.
nlohmann::ordered_json HubJson(const HubView& hub);
// A line of a season's table as the hub and the record book's seasons write it.
nlohmann::ordered_json HubRowJson(const HubRow& row);

}  // namespace season
