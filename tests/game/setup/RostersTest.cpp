/*
 * Checks the fixed roster texts of every side against a hand-written table of expected bowling
 * positions. The parameterised tests look at one side at a time: the form of its texts, its eleven
 * batters, its bowlers, and whether its record class shares the fixed texts. The recurrence tests
 * turn the sheets round, from each text to the sides that carry it, and check how players are
 * spread over competitions and countries. A player is identified by text alone, and both the table
 * and the id arithmetic rely on RosterId running in blocks of eight sides per competition.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "setup/Rosters.h"

namespace {

using cricket::RosterId;
using cricket::RosterTexts;
using cricket::RosterTextsOf;

// Bowling position given as this batting position means the bowler is a twelfth man who
// does not bat.
constexpr int kNotInXI = 12;

// Constructs two records of one roster class and checks both only refer to the fixed texts.
template <class Record>
void ExpectRecordsShareFixedTexts(RosterId id) {
  // Two records are built so that sharing is tested between instances as well as against the fixed
  // table.
  const Record first;
  const Record second;
  const RosterTexts& fixed = RosterTextsOf(id);
  for (std::size_t i = 0; i < fixed.batters.size(); ++i) {
    SCOPED_TRACE("batter " + std::to_string(i + 1));
    EXPECT_EQ(first.batters[i], second.batters[i]);
    // Both sides are character pointers, which EXPECT_EQ compares by address. Equal text in a
    // separate buffer would pass the comparison above but fail here.
    EXPECT_EQ(first.batters[i].data(), fixed.batters[i].data());
    EXPECT_EQ(second.batters[i].data(), fixed.batters[i].data());
  }
  for (std::size_t b = 0; b < fixed.bowlers.size(); ++b) {
    SCOPED_TRACE("bowler " + std::to_string(b + 1));
    EXPECT_EQ(first.bowlers[b], second.bowlers[b]);
    EXPECT_EQ(first.bowlers[b].data(), fixed.bowlers[b].data());
    EXPECT_EQ(second.bowlers[b].data(), fixed.bowlers[b].data());
  }
}

// One side's expectations. The name also becomes the suffix of its test names, so it must be
// unique and made of letters, digits or underscores.
struct RosterCase {
  RosterId id;
  const char* name;
  std::array<int, cricket::kBowlers> bowlerAt;  // batting positions of bowlers 1 to 6
  // The record class is a template argument, but the side is only known at run time, so each row
  // carries a pointer to the check instantiated for its own class.
  void (*checkRecords)(RosterId);
};

// Failure messages name the side rather than dumping the case's bytes.
void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.name; }

// Competition of a side: 0 BBL, 1 IPL, 2 Test, 3 ODI; within one, sides are in team order.
int CompetitionOf(RosterId id) { return static_cast<int>(id) / 8; }
// IndiaTest is 18 and IndiaODI is 26; both leave 2, so a country has the same index in both of its
// competitions, while 18 / 8 = 2 and 26 / 8 = 3 tell the formats apart.
int TeamIndexOf(RosterId id) { return static_cast<int>(id) % 8; }

// Rows must stay in RosterId order, because failure messages look a side's name up by using its id
// as the index. Positions are one-based and listed in bowler order, which need not be batting
// order: Heat's third bowler bats at 3.
const std::array<RosterCase, cricket::kRosterCount> kCases{{
    {RosterId::Strikers,
     "Strikers",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Strikers>},
    {RosterId::Heat, "Heat", {7, 8, 3, 9, 10, 11}, &ExpectRecordsShareFixedTexts<cricket::Heat>},
    {RosterId::Hurricanes,
     "Hurricanes",
     {2, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Hurricanes>},
    {RosterId::Renegades,
     "Renegades",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Renegades>},
    {RosterId::Stars, "Stars", {4, 5, 8, 9, 10, 11}, &ExpectRecordsShareFixedTexts<cricket::Stars>},
    {RosterId::Scorchers,
     "Scorchers",
     {5, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Scorchers>},
    {RosterId::Sixers,
     "Sixers",
     {5, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Sixers>},
    {RosterId::Thunder,
     "Thunder",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Thunder>},
    {RosterId::SuperKings,
     "SuperKings",
     {6, 8, 9, 7, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::SuperKings>},
    {RosterId::Capitals,
     "Capitals",
     {3, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Capitals>},
    {RosterId::Punjab,
     "Punjab",
     {3, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Punjab>},
    {RosterId::Riders,
     "Riders",
     {4, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Riders>},
    {RosterId::Indians,
     "Indians",
     {5, 6, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Indians>},
    {RosterId::Royals,
     "Royals",
     {2, 7, 9, 11, 10, 8},
     &ExpectRecordsShareFixedTexts<cricket::Royals>},
    {RosterId::Challengers,
     "Challengers",
     {5, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Challengers>},
    {RosterId::Hyderabad,
     "Hyderabad",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::Hyderabad>},
    {RosterId::AusTest,
     "AusTest",
     {3, 6, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::AusTest>},
    {RosterId::EnglandTest,
     "EnglandTest",
     {2, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::EnglandTest>},
    {RosterId::IndiaTest,
     "IndiaTest",
     {2, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::IndiaTest>},
    {RosterId::NZTest,
     "NZTest",
     {3, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::NZTest>},
    {RosterId::SATest,
     "SATest",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::SATest>},
    {RosterId::SLTest,
     "SLTest",
     {kNotInXI, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::SLTest>},
    {RosterId::PakTest,
     "PakTest",
     {3, 5, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::PakTest>},
    {RosterId::WITest,
     "WITest",
     {3, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::WITest>},
    {RosterId::AusODI,
     "AusODI",
     {5, 3, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::AusODI>},
    {RosterId::EnglandODI,
     "EnglandODI",
     {3, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::EnglandODI>},
    {RosterId::IndiaODI,
     "IndiaODI",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::IndiaODI>},
    {RosterId::NZODI, "NZODI", {6, 7, 8, 9, 10, 11}, &ExpectRecordsShareFixedTexts<cricket::NZODI>},
    {RosterId::SAODI, "SAODI", {6, 7, 8, 9, 10, 11}, &ExpectRecordsShareFixedTexts<cricket::SAODI>},
    {RosterId::SLODI, "SLODI", {6, 7, 8, 9, 10, 11}, &ExpectRecordsShareFixedTexts<cricket::SLODI>},
    {RosterId::PakODI,
     "PakODI",
     {6, 7, 8, 9, 10, 11},
     &ExpectRecordsShareFixedTexts<cricket::PakODI>},
    {RosterId::WIODI, "WIODI", {5, 7, 8, 9, 10, 11}, &ExpectRecordsShareFixedTexts<cricket::WIODI>},
}};

// Every distinct text on a side's sheet (its XI plus any bowler who does not bat).
std::set<std::string_view> TextsOnSheet(RosterId id) {
  const RosterTexts& texts = RosterTextsOf(id);
  // The set merges a bowler with his entry as a batter. Eleven different batters and six bowlers
  // from among them give 11 texts; with one bowler outside the XI, as for SLTest, they give 12.
  std::set<std::string_view> all(texts.batters.begin(), texts.batters.end());
  all.insert(texts.bowlers.begin(), texts.bowlers.end());
  return all;
}

// For each text, the sides whose sheet carries it.
std::map<std::string_view, std::vector<RosterId>> SidesOfEachText() {
  std::map<std::string_view, std::vector<RosterId>> sides;
  for (const RosterCase& c : kCases) {
    // Keys compare by characters, so the same name stored separately for two sides still meets in
    // one entry. A sheet holds each text once, so a side is added at most once per text and the
    // length of a list is a true count of sides.
    for (std::string_view text : TextsOnSheet(c.id)) sides[text].push_back(c.id);
  }
  return sides;
}

std::string Describe(std::string_view text, const std::vector<RosterId>& ids) {
  std::string out = "\"" + std::string(text) + "\" is on";
  // Indexing by id is right only while the table follows RosterId order, which
  // RosterTable.CasesFollowRosterIdOrder checks.
  for (RosterId id : ids) out += std::string(" ") + kCases[static_cast<std::size_t>(id)].name;
  return out;
}

// Each TEST_P below runs once per row of kCases.
class RosterSheet : public ::testing::TestWithParam<RosterCase> {};

// Guards the lookups by id: a row out of place would make other tests' messages name the wrong
// side.
TEST(RosterTable, CasesFollowRosterIdOrder) {
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kCases[i].id), i) << kCases[i].name;
  }
}

TEST_P(RosterSheet, EveryTextIsInitialsAndSurnameWithinFifteenCharacters) {
  // One or two initials ("J." or "R.K."), a space, then a capitalised surname that may be
  // cut short with "...".
  static const std::regex kForm(R"(^[A-Z]\.([A-Z]\.)? [A-Z][A-Za-z'-]*(\.\.\.)?$)");
  const RosterTexts& texts = RosterTextsOf(GetParam().id);
  std::vector<std::string_view> all(texts.batters.begin(), texts.batters.end());
  all.insert(all.end(), texts.bowlers.begin(), texts.bowlers.end());
  for (std::string_view text : all) {
    EXPECT_FALSE(text.empty());
    // The limit counts the initials, the space and any dots. After "R.K. " ten characters remain,
    // so a surname cut short keeps at most seven letters before its "...".
    EXPECT_LE(text.size(), 15u) << text;
    EXPECT_TRUE(std::regex_match(std::string(text), kForm)) << "\"" << text << "\"";
  }
}

TEST_P(RosterSheet, BattersAreElevenDifferentPlayers) {
  const RosterTexts& texts = RosterTextsOf(GetParam().id);
  // Repeated texts collapse in the set, so a batter listed twice leaves it smaller than the
  // eleven.
  const std::set<std::string_view> distinct(texts.batters.begin(), texts.batters.end());
  EXPECT_EQ(distinct.size(), texts.batters.size());
}

TEST_P(RosterSheet, BowlersAreTheBattersAtTheirListedPositions) {
  const RosterCase& c = GetParam();
  const RosterTexts& texts = RosterTextsOf(c.id);
  for (std::size_t b = 0; b < texts.bowlers.size(); ++b) {
    SCOPED_TRACE("bowler " + std::to_string(b + 1));
    const std::string_view bowler = texts.bowlers[b];
    // Position 12 is a marker, not a place in the order: it would become index 11, past the end of
    // the eleven batters. Such a bowler must be absent from the XI, and the loop moves on before
    // the lookup.
    if (c.bowlerAt[b] == kNotInXI) {
      EXPECT_EQ(std::count(texts.batters.begin(), texts.batters.end(), bowler), 0) << bowler;
      continue;
    }
    // Positions start at 1 and the array at 0. Royals' fourth bowler is listed at 11, so he is
    // compared with batters[10].
    const std::string_view batter = texts.batters[static_cast<std::size_t>(c.bowlerAt[b] - 1)];
    EXPECT_EQ(bowler, batter);
    // Stricter than the line above: the bowler's view must start at the same address as the
    // batter's, so the name is stored once per side.
    EXPECT_EQ(bowler.data(), batter.data()) << "bowler is a copy, not the batter's own text";
  }
}

TEST_P(RosterSheet, TwoRecordsReferToTheSameFixedTexts) { GetParam().checkRecords(GetParam().id); }

INSTANTIATE_TEST_SUITE_P(AllSides, RosterSheet, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RosterCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(RosterRecurrence, NoPlayerAppearsForTwoSidesOfOneCompetition) {
  for (const auto& [text, ids] : SidesOfEachText()) {
    std::set<int> competitions;
    for (RosterId id : ids) competitions.insert(CompetitionOf(id));
    // The set drops repeats and the list does not, so the sizes differ exactly when two sides
    // share a competition. Ids 0 and 16 give competitions {0, 2}, two for two; ids 3 and 5 give
    // only {0}, one for two.
    EXPECT_EQ(competitions.size(), ids.size()) << Describe(text, ids);
  }
}

TEST(RosterRecurrence, NoPlayerAppearsInMoreThanThreeSides) {
  for (const auto& [text, ids] : SidesOfEachText()) {
    // One side per competition would still allow four, so this is a tighter limit than the test
    // above.
    EXPECT_LE(ids.size(), 3u) << Describe(text, ids);
  }
}

TEST(RosterRecurrence, InternationalsPlayBothFormatsForTheirOwnCountryOnly) {
  // A player picked for a Test side and an ODI side must be picked by the same country.
  for (const auto& [text, ids] : SidesOfEachText()) {
    std::set<int> countries;
    for (RosterId id : ids) {
      // Competitions 2 and 3 are Test and ODI; league sides are skipped, as their team index is no
      // country. Ids 16 and 24 both add 0 and pass, while 16 and 25 add 0 and 1 and fail. A player
      // with league sides only leaves the set empty, which also passes.
      if (CompetitionOf(id) >= 2) countries.insert(TeamIndexOf(id));
    }
    EXPECT_LE(countries.size(), 1u) << Describe(text, ids);
  }
}

TEST(RosterRecurrence, EachCountrySharesPlayersBetweenItsTestAndOdiSides) {
  for (int country = 0; country < 8; ++country) {
    // The Test block starts at id 16 and the ODI block at 24, with the countries in the same order
    // in both.
    const RosterId test = static_cast<RosterId>(16 + country);
    const RosterId odi = static_cast<RosterId>(24 + country);
    const std::set<std::string_view> testSheet = TextsOnSheet(test);
    const std::set<std::string_view> odiSheet = TextsOnSheet(odi);
    std::vector<std::string_view> shared;
    // set_intersection needs both ranges sorted by the same ordering, which iterating two sets of
    // the same type provides.
    std::set_intersection(testSheet.begin(), testSheet.end(), odiSheet.begin(), odiSheet.end(),
                          std::back_inserter(shared));
    EXPECT_FALSE(shared.empty()) << kCases[static_cast<std::size_t>(test)].name << " and "
                                 << kCases[static_cast<std::size_t>(odi)].name;
  }
}

TEST(RosterRecurrence, LeaguesFieldTheirHomeInternationals) {
  // The BBL includes Australian internationals and the IPL Indian internationals.
  struct League {
    // The first of the league's eight consecutive ids; the loop over teams counts up from it.
    RosterId first;
    RosterId homeTest;
    RosterId homeOdi;
  };
  for (const League& league :
       {League{RosterId::Strikers, RosterId::AusTest, RosterId::AusODI},
        League{RosterId::SuperKings, RosterId::IndiaTest, RosterId::IndiaODI}}) {
    std::set<std::string_view> internationals = TextsOnSheet(league.homeTest);
    // Forms the union of the country's two squads; a player already taken from the Test sheet is
    // not added again.
    internationals.merge(TextsOnSheet(league.homeOdi));
    int found = 0;
    for (int team = 0; team < 8; ++team) {
      const RosterId side = static_cast<RosterId>(static_cast<int>(league.first) + team);
      for (std::string_view text : TextsOnSheet(side)) found += internationals.count(text) ? 1 : 0;
    }
    // The total is over the whole league, so one home international on one side is enough; a
    // single side may have none.
    EXPECT_GT(found, 0) << kCases[static_cast<std::size_t>(league.first)].name << "'s league";
  }
}

}  // namespace
