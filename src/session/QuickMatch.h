#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "session/Captains.h"
#include "session/Competitions.h"

namespace session {

// A whole match played without a screen: the competition, the two teams by team index (the
// first bats first), the seed of the dice and the computer's captain of each side (dice:
// none, the game as it always was).
struct QuickMatch {
  session::Competition competition = session::Competition::BBL;
  int team1 = 0;
  int team2 = 1;
  std::uint64_t seed = 1;
  std::array<PolicyName, 2> captains{PolicyName::Dice, PolicyName::Dice};
};

// Whether a computer captain other than the dice captains a side of the match.
inline bool HasCaptains(const std::array<PolicyName, 2>& captains) {
  return captains[0] != PolicyName::Dice || captains[1] != PolicyName::Dice;
}
inline bool HasCaptains(const QuickMatch& match) { return HasCaptains(match.captains); }
// " --captain1 steady --captain2 dice", what a `sim` or `stats` command line adds for them;
// nothing when both are dice.
std::string CaptainWords(const std::array<PolicyName, 2>& captains);

// The competition named by "test", "odi", "bbl" or "ipl", in any case.
std::optional<session::Competition> ParseCompetition(std::string_view word);
// A team by its index 0 to 7 or its display name, in any case and with or without spaces.
std::optional<int> ParseTeam(const session::CompetitionInfo& info, std::string_view word);
// "no team 'X' in IPL; give 0-7 or one of Super Kings, ...": what a word ParseTeam refuses is
// told.
std::string NoSuchTeam(const session::CompetitionInfo& info, std::string_view word);

}  // namespace session
