#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "session/QuickMatch.h"

namespace headless {

// The match and the reading of its words live in the session, below every front end.
using session::ParseCompetition;
using session::ParseTeam;
using session::QuickMatch;

// Plays the match through the real scenes, pressing their buttons as a player would, and
// returns every innings' scorecard, the result and the margin. The same match gives the same
// text. With `cricsheet`, also gives the whole match as one line of Cricsheet JSON dated `date`.
// With `forecast`, each innings' card ends with the win chance at the end of every over.
std::string PlayQuickMatch(const QuickMatch& match, std::string* cricsheet = nullptr,
                           const std::string& date = {}, bool forecast = false);

// The computer captain a `--captain1` or `--captain2` word names, or nothing after a
// one-line error on `err`.
std::optional<session::PolicyName> ReadCaptainWord(std::string_view option, std::string_view word,
                                                   std::ostream& err);

// The match the words of `sim` and `stats` name (its seed left at 1), or nothing after a
// one-line error on `err`.
std::optional<QuickMatch> ReadMatchWords(std::string_view competition, std::string_view team1,
                                         std::string_view team2, std::ostream& err);

// The `sim` command: reads the words, prints the match on `out`, or a one-line error on `err`
// and returns 2 for words it cannot read. With a `cricsheet` path the match is also written
// there as Cricsheet JSON, whole or not at all; "-" prints the JSON alone on `out` instead of
// the scorecard. A path that cannot be written is found out before the match is played; when
// `out` fails, 1 is returned without a message (the caller reports its output) and the file is
// left as it was. With `forecast`, the cards show the win chance at the end of every over.
int RunQuickMatch(std::string_view competition, std::string_view team1, std::string_view team2,
                  std::uint64_t seed, std::ostream& out, std::ostream& err,
                  const std::optional<std::string>& cricsheet = std::nullopt, bool forecast = false,
                  std::array<session::PolicyName, 2> captains = {session::PolicyName::Dice,
                                                                 session::PolicyName::Dice});

// The `teams` command: the competition's teams, one a line in team-index order (0 first), or
// a one-line error on `err` and 2 for an unknown competition.
int RunTeamList(std::string_view competition, std::ostream& out, std::ostream& err);

}  // namespace headless
