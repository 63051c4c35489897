#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cricket {

// The 32 fixed teams, competition by competition, each in team index order (0 to 7).
enum class RosterId : int {
  // BBL
  Strikers,
  Heat,
  Hurricanes,
  Renegades,
  Stars,
  Scorchers,
  Sixers,
  Thunder,
  // IPL
  SuperKings,
  Capitals,
  Punjab,
  Riders,
  Indians,
  Royals,
  Challengers,
  Hyderabad,
  // Test
  AusTest,
  EnglandTest,
  IndiaTest,
  NZTest,
  SATest,
  SLTest,
  PakTest,
  WITest,
  // ODI
  AusODI,
  EnglandODI,
  IndiaODI,
  NZODI,
  SAODI,
  SLODI,
  PakODI,
  WIODI,
};
inline constexpr int kRosterCount = 32;
inline constexpr int kBatters = 11;
inline constexpr int kBowlers = 6;
// The longest name on any team sheet. A card that shows a name keeps room for this many
// characters from the start, so that a wicket never waits on the heap for the bowler's name
// (the WebAssembly build's strings hold only 10 characters without it).
inline constexpr std::size_t kLongestName = 15;

// One side's display names: the batting order and the six bowlers, as fixed texts.
struct RosterTexts {
  std::array<std::string_view, kBatters> batters;
  std::array<std::string_view, kBowlers> bowlers;
};

// Every team's fixed names, in RosterId order; the texts live for the whole program.
extern const std::array<RosterTexts, kRosterCount> kRosterTexts;

// The fixed names of a team. Inline, so that a card looking its name up only takes addresses
// that are known when the program is linked.
inline const RosterTexts& RosterTextsOf(RosterId id) {
  return kRosterTexts[static_cast<std::size_t>(id)];
}

// A roster record: one team's batters (element 0 bats first) and bowlers (element 0 is
// bowling position 1), one class for each team. It only refers to the fixed texts, so building
// one copies nothing.
template <RosterId Id>
class Roster {
 public:
  Roster() : batters(RosterTextsOf(Id).batters), bowlers(RosterTextsOf(Id).bowlers) {}
  const std::array<std::string_view, kBatters>& batters;
  const std::array<std::string_view, kBowlers>& bowlers;
};

using Strikers = Roster<RosterId::Strikers>;
using Heat = Roster<RosterId::Heat>;
using Hurricanes = Roster<RosterId::Hurricanes>;
using Renegades = Roster<RosterId::Renegades>;
using Stars = Roster<RosterId::Stars>;
using Scorchers = Roster<RosterId::Scorchers>;
using Sixers = Roster<RosterId::Sixers>;
using Thunder = Roster<RosterId::Thunder>;
using SuperKings = Roster<RosterId::SuperKings>;
using Capitals = Roster<RosterId::Capitals>;
using Punjab = Roster<RosterId::Punjab>;
using Riders = Roster<RosterId::Riders>;
using Indians = Roster<RosterId::Indians>;
using Royals = Roster<RosterId::Royals>;
using Challengers = Roster<RosterId::Challengers>;
using Hyderabad = Roster<RosterId::Hyderabad>;
using AusTest = Roster<RosterId::AusTest>;
using EnglandTest = Roster<RosterId::EnglandTest>;
using IndiaTest = Roster<RosterId::IndiaTest>;
using NZTest = Roster<RosterId::NZTest>;
using SATest = Roster<RosterId::SATest>;
using SLTest = Roster<RosterId::SLTest>;
using PakTest = Roster<RosterId::PakTest>;
using WITest = Roster<RosterId::WITest>;
using AusODI = Roster<RosterId::AusODI>;
using EnglandODI = Roster<RosterId::EnglandODI>;
using IndiaODI = Roster<RosterId::IndiaODI>;
using NZODI = Roster<RosterId::NZODI>;
using SAODI = Roster<RosterId::SAODI>;
using SLODI = Roster<RosterId::SLODI>;
using PakODI = Roster<RosterId::PakODI>;
using WIODI = Roster<RosterId::WIODI>;

}  // namespace cricket
