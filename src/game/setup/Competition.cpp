/*
 * Keeps the fixed facts of the four competitions in one constant table and finds rows by enum
 * value, as a whole, or by the flags on a Teams record. Callers share the same rows, which last
 * for the whole program. The flag lookup keeps no state, so its answer follows the flags at each
 * call.
 */
#include "setup/Competition.h"

namespace cricket {

namespace {
constexpr std::array<int, kTeamsPerCompetition> kIndexOrder{0, 1, 2, 3, 4, 5, 6, 7};

// Rows must stay in enum order, because InfoOf indexes by value. Names must follow RosterId order,
// because RosterAt adds the team index to the first roster: IPL index 2 gives 8 + 2 = 10, Punjab.
constexpr std::array<CompetitionInfo, 4> kCompetitions{{
    {Competition::BBL,
     "BBL",
     &Teams::bbl,
     RosterId::Strikers,
     {"Strikers", "Heat", "Hurricanes", "Renegades", "Stars", "Scorchers", "Sixers", "Thunder"},
     {"Strikers", "Heat", "Hurricanes", "Renegades", "Stars", "Scorchers", "Sixers", "Thunder"},
     true,
     // Strikers, Heat, Hurricanes, Scorchers, Stars, Renegades, Thunder, Sixers.
     {0, 1, 2, 5, 4, 3, 7, 6},
     kT20Rules,
     kT20Rules.maxOvers},
    {Competition::IPL,
     "IPL",
     &Teams::ipl,
     RosterId::SuperKings,
     {"SuperKings", "Capitals", "Punjab", "Riders", "Indians", "Royals", "Challengers",
      "Hyderabad"},
     {"Super Kings", "Capitals", "Punjab", "Riders", "Indians", "Royals", "Challengers",
      "Hyderabad"},
     true,
     kIndexOrder,
     kT20Rules,
     kT20Rules.maxOvers},
    {Competition::Test,
     "Test",
     &Teams::test,
     RosterId::AusTest,
     {"AusTest", "EnglandTest", "IndiaTest", "NZTest", "SATest", "SLTest", "PakTest", "WITest"},
     {"Australia", "England", "India", "New Zealand", "South Africa", "Sri Lanka", "Pakistan",
      "West Indies"},
     true,
     kIndexOrder,
     kTestRules,
     kTestRules.maxOvers},
    {Competition::ODI,
     "ODI",
     &Teams::odi,
     RosterId::AusODI,
     {"AusODI", "EnglandODI", "IndiaODI", "NZODI", "SAODI", "SLODI", "PakODI", "WIODI"},
     {"Australia", "England", "India", "New Zealand", "South Africa", "Sri Lanka", "Pakistan",
      "West Indies"},
     false,
     kIndexOrder,
     kODIRules,
     kODIRules.maxOvers},
}};
}  // namespace

const CompetitionInfo& InfoOf(Competition competition) {
  return kCompetitions[static_cast<std::size_t>(competition)];
}

std::span<const CompetitionInfo> AllCompetitions() { return kCompetitions; }

const CompetitionInfo* CompetitionOf(const Teams& teams) {
  const CompetitionInfo* found = nullptr;
  for (const auto& info : kCompetitions) {
    // No early exit: with bbl and test both set, the BBL row is found first, then replaced by
    // Test.
    if (teams.*info.flag) found = &info;
  }
  return found;
}

}  // namespace cricket
