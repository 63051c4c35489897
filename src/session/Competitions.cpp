/*
 * Joins the game's own competition data with the button presses that reach each competition, in
 * one table indexed by competition number. The table is built on the first lookup and then shared.
 * Both public functions hand out a reference or a view into it, which stays valid until the
 * program ends.
 */
#include "session/Competitions.h"

#include <array>

#include "setup/Competition.h"

namespace session {

namespace {

constexpr std::size_t kCompetitions = 4;
// Table() casts one index to both enums, so numbers that differed would pair one competition's id
// and presses with another's name and teams.
static_assert(static_cast<int>(Competition::BBL) == static_cast<int>(cricket::Competition::BBL) &&
              static_cast<int>(Competition::IPL) == static_cast<int>(cricket::Competition::IPL) &&
              static_cast<int>(Competition::Test) == static_cast<int>(cricket::Competition::Test) &&
              static_cast<int>(Competition::ODI) == static_cast<int>(cricket::Competition::ODI));

// The mode menu's buttons, and the T20 menu's for the two leagues.
constexpr std::array<std::string_view, 2> kBBLPresses{"t20", "bbl"};
constexpr std::array<std::string_view, 2> kIPLPresses{"t20", "ipl"};
constexpr std::array<std::string_view, 1> kTestPresses{"test"};
constexpr std::array<std::string_view, 1> kODIPresses{"odi"};

// The spans view constant arrays at namespace scope, so the table can keep them.
std::span<const std::string_view> MenuPresses(Competition competition) {
  switch (competition) {
    case Competition::BBL:
      return kBBLPresses;
    case Competition::IPL:
      return kIPLPresses;
    case Competition::Test:
      return kTestPresses;
    case Competition::ODI:
      break;
  }
  return kODIPresses;
}

std::array<CompetitionInfo, kCompetitions> Table() {
  std::array<CompetitionInfo, kCompetitions> table{};
  for (std::size_t i = 0; i < kCompetitions; ++i) {
    const auto id = static_cast<Competition>(i);
    const cricket::CompetitionInfo& game = cricket::InfoOf(static_cast<cricket::Competition>(i));
    table[i] = {id, game.name, game.displayNames, game.maxOvers, MenuPresses(id)};
  }
  return table;
}

const std::array<CompetitionInfo, kCompetitions>& Competitions() {
  static const std::array<CompetitionInfo, kCompetitions> table = Table();
  return table;
}

}  // namespace

const CompetitionInfo& InfoOf(Competition competition) {
  // The number is the index, with no range check, so it must be 0 to 3.
  return Competitions()[static_cast<std::size_t>(competition)];
}

std::span<const CompetitionInfo> AllCompetitions() { return Competitions(); }

}  // namespace session
