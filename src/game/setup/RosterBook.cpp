/*
 * Turns a roster id known at run time into that team's name lists, through switch cases generated
 * from the same macro list that declares the fields.
 */
#include "setup/RosterBook.h"

namespace cricket {

const std::array<std::string_view, kBatters>& RosterBook::BattersOf(RosterId id) const {
  switch (id) {
#define CRICKET_ROSTER_CASE(Class, field) \
  case RosterId::Class:                   \
    return field.batters;
    CRICKET_ROSTER_RECORDS(CRICKET_ROSTER_CASE)
#undef CRICKET_ROSTER_CASE
  }
  // Reached only when the id matches no enumerator in the list.
  return strikers.batters;
}

const std::array<std::string_view, kBowlers>& RosterBook::BowlersOf(RosterId id) const {
  switch (id) {
#define CRICKET_ROSTER_CASE(Class, field) \
  case RosterId::Class:                   \
    return field.bowlers;
    CRICKET_ROSTER_RECORDS(CRICKET_ROSTER_CASE)
#undef CRICKET_ROSTER_CASE
  }
  return strikers.bowlers;
}

}  // namespace cricket
