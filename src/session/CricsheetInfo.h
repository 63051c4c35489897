#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cricket {
enum class Competition : int;
}

// What the Cricsheet export says about a match beyond its balls: where it was played and who
// the players are, the same in every match.
namespace session {

// A side's home ground, where the export says its home matches are played.
struct HomeGround {
  std::string_view venue;  // "Adelaide Oval"
  std::string_view city;   // "Adelaide"
};

// The home ground of team `team` (0 to 7) of the competition; the first team's is the match's.
const HomeGround& HomeGroundOf(cricket::Competition competition, int team);

// FNV-1a, 32 bits: a fixed, documented hash, so that an identifier never changes between
// builds or machines (std::hash promises neither).
std::uint32_t Fnv1a32(std::string_view bytes, std::uint32_t hash = 2166136261u);

// A player's identifier in the export's registry: eight lower-case hex digits, the FNV-1a
// hash of the competition's name, the team's name and the player's name, each followed by a
// NUL byte. The same player of the same team has the same identifier in every match.
std::string PersonId(std::string_view competition, std::string_view team, std::string_view name);

}  // namespace session
