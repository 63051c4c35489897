#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "season/TitleRace.h"

// A title race as JSON, to cross to a Web Worker and back: the request a worker plays on, and
// the tally it returns, slice by slice. Both are read back as outside input: every field checked
// for type and range, anything else refused (TitleRaceError) in one line.
//   request: {"competition": "ipl", "season": "7", "streams": "competition",
//             "played": [[home, away, batFirst, winner or null, [[team, runs, wickets, balls],
//                        ...]], ...], "n": 1000, "seed": "..."}
//   tally:   {"played", "seed", "continuations", "titleHalves": [8], "playoffs": [8]}
// Seeds are decimal strings, being 64-bit.
namespace season {

nlohmann::ordered_json RequestJson(const TitleRaceRequest& request);
TitleRaceRequest ParseRequest(std::string_view text);

// A tally with the request it belongs to named: the matches played and the seed.
struct NamedTally {
  std::size_t played = 0;
  std::uint64_t seed = 0;
  TitleRaceTally tally;
};
nlohmann::ordered_json TallyJson(const NamedTally& tally);
NamedTally ParseTally(std::string_view text);

}  // namespace season
