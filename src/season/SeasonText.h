#pragma once

#include <iosfwd>
#include <string>

#include "season/Leaders.h"
#include "season/Season.h"

namespace season {

// The competition's word on the command line: "ipl", "bbl", "odi", "test".
std::string CompetitionWord(session::Competition competition);
// The team's display name: "Super Kings", "New Zealand".
std::string TeamName(session::Competition competition, int team);
// The command that replays the match: "dicecricket sim ipl SuperKings Royals --seed 42", the
// side that batted first first, names without their spaces, and its computer captains
// ("--captain1 steady --captain2 steady") when it had any; nothing for a match the player
// captained, as no command plays his choices again.
std::string ReplayLine(session::Competition competition, const MatchResult& match);
// The table's last column: the net run rate "+0.412", or the Tests' percentage "58.33".
std::string RateText(const TableRow& row, const PointsRules& rules);
// One innings' score: "7/147 (17.4)".
std::string ScoreText(int runs, int wickets, int balls);
// The toss as the match's board says it: "Punjab won the toss and chose to field".
std::string TossLine(session::Competition competition, const MatchResult& match);
// The match as a fan reads it: "Royals 7/147 (17.4) beat Punjab 10/145 (18.1) by 3 wickets".
std::string ResultLine(session::Competition competition, const MatchResult& match);
// What JSON and Cricsheet call the margin: "Royals won by 3 wickets (14 balls left)", "Royals
// won the super over", "Match tied".
std::string MarginText(session::Competition competition, const MatchResult& match);

// The whole season: fixtures and results, the table, the play-offs, the champion, the leaders.
void WriteSeason(const SeasonResult& season, std::ostream& out);

}  // namespace season
