#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "season/Draws.h"
#include "season/Fixtures.h"
#include "season/MatchResult.h"
#include "season/Table.h"
#include "session/Captains.h"

namespace platform {
class Platform;
}

namespace session {
class MatchPlayer;
}

namespace season {

// What a season keeps beyond its numbers.
struct SeasonOptions {
  // Writes a finished match's Cricsheet line from its scene; none: no Cricsheet lines are kept.
  // Set by CricsheetOptions (SeasonExport.h), so that a season played without an export (the
  // page's) carries no Cricsheet writer at all.
  std::function<std::optional<std::string>(const platform::Platform& scene)> cricsheet;
  // The computer's captain of every side of every match (dice: none, the season as it always
  // was).
  session::PolicyName captains = session::PolicyName::Dice;
};

// A whole season once played.
struct SeasonResult {
  session::Competition competition = session::Competition::IPL;
  std::uint64_t seed = 0;
  SeedStreams streams = SeedStreams::WithCompetition;
  Groups groups{};                   // the ODI's groups; unused elsewhere
  std::vector<MatchResult> matches;  // league (or groups), then the play-offs, by number
  std::vector<LeagueTable> tables;   // one, or the ODI's groups A and B
  std::vector<int> champions;        // one team; both finalists for a shared Test final
  std::vector<int> playoffTeams;     // the sides that reached the play-offs, by seeding
};

// Plays one fixture; `superOvers`: whether a tie is settled by super overs.
using MatchMaker = std::function<MatchResult(const Fixture& fixture, bool superOvers)>;

// Runs the season with matches from `play`, match after match: the league, the table, then
// the play-offs, each stage's sides taken from the results before it.
SeasonResult RunSeason(const SeasonSeed& season, const MatchMaker& play);

// Plays one fixture, or nothing where the season has to stop before it (a match still to be
// played by a player).
using MatchMakerOrStop =
    std::function<std::optional<MatchResult>(const Fixture& fixture, bool superOvers)>;

// A season as far as it has gone: the matches played, the tables as they stand, and the
// fixture it stopped at (nothing: the season is over, and its champions are known).
struct SeasonSoFar {
  SeasonResult season;
  std::optional<Fixture> stoppedAt;
  bool superOversAtStop = false;  // whether the fixture stopped at settles a tie by them
};
SeasonSoFar RunSeasonUntil(const SeasonSeed& season, const MatchMakerOrStop& play);

// A fixture before it is played: its seed, its toss and the sides in batting order.
MatchResult TossedFixture(const Fixture& fixture, const SeasonSeed& season);
// The toss's winner chose `bat` (the player's call, over the season engine's choice).
void CallToss(MatchResult& match, bool bat);
// Fills the match's innings, and its winner when the scorebook names one, from its card.
void ScoreFromCard(MatchResult& match, session::MatchCard card);

// The season of `seed` played through `player`'s game, its draws a new season's.
SeasonResult PlaySeason(session::MatchPlayer& player, session::Competition competition,
                        std::uint64_t seed, const SeasonOptions& options = {});

// Plays one match of the season: its toss, the match through the scenes with the side
// batting first as the game's first team, and super overs for a tie where the rules have
// them. `superOvers`: whether a tie is settled by super overs.
MatchResult PlayFixture(session::MatchPlayer& player, const SeasonSeed& season,
                        const Fixture& fixture, bool superOvers, const SeasonOptions& options = {});
// The same from the toss made (TossedFixture, with any call of the player's), with the
// match's own captains.
MatchResult PlayTossed(session::MatchPlayer& player, session::Competition competition,
                       MatchResult match, bool superOvers, const SeasonOptions& options = {});

}  // namespace season
