#pragma once

#include "setup/Rosters.h"

namespace cricket {

// Every roster class with the field name a card keeps it under, in team order.
// clang-format off
#define CRICKET_ROSTER_RECORDS(X) \
  X(Strikers, strikers) X(Heat, heat) X(Hurricanes, hurricanes) X(Renegades, renegades) \
  X(Stars, stars) X(Scorchers, scorchers) X(Sixers, sixers) X(Thunder, thunder) \
  X(SuperKings, superkings) X(Capitals, capitals) X(Punjab, punjab) X(Riders, riders) \
  X(Indians, indians) X(Royals, royals) X(Challengers, challengers) X(Hyderabad, hyderabad) \
  X(AusTest, austest) X(EnglandTest, engalndtest) X(IndiaTest, indiatest) X(NZTest, nztest) \
  X(SATest, satest) X(SLTest, sltest) X(PakTest, paktest) X(WITest, witest) \
  X(AusODI, ausodi) X(EnglandODI, englandodi) X(IndiaODI, indiaodi) X(NZODI, nzodi) \
  X(SAODI, saodi) X(SLODI, slodi) X(PakODI, pakodi) X(WIODI, wiodi)
// clang-format on

// One record of each of the 32 rosters, built fresh by each card when its scene starts.
class RosterBook {
 public:
#define CRICKET_ROSTER_FIELD(Class, field) Class field;
  CRICKET_ROSTER_RECORDS(CRICKET_ROSTER_FIELD)
#undef CRICKET_ROSTER_FIELD

  // The batting order of a team, element 0 batting first.
  const std::array<std::string_view, kBatters>& BattersOf(RosterId id) const;
  // The bowlers of a team, element 0 at bowling position 1.
  const std::array<std::string_view, kBowlers>& BowlersOf(RosterId id) const;
};

}  // namespace cricket
