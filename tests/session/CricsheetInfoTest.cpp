// The export's fixed facts: every side's home ground, and the registry identifiers, which
// must never change between builds, machines or matches.
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "session/CricsheetInfo.h"
#include "setup/Competition.h"

namespace {

// The published FNV-1a test vectors, so that the hash is the documented one.
TEST(CricsheetInfo, FnvOneAIsTheDocumentedHash) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"", 0x811c9dc5u},
      {"a", 0xe40c292cu},
      {"foobar", 0xbf9cf968u},
  };
  for (const auto& [text, hash] : cases) EXPECT_EQ(session::Fnv1a32(text), hash) << text;
}

// Eight hex digits, fixed for a player, and another for any other competition, team or name,
// however the words split.
TEST(CricsheetInfo, EachPlayerHasHisOwnFixedIdentifier) {
  const std::string id = session::PersonId("BBL", "Strikers", "J. Tallowby");
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}"))) << id;
  EXPECT_EQ(session::PersonId("BBL", "Strikers", "J. Tallowby"), id);
  const std::string others[] = {
      session::PersonId("IPL", "Strikers", "J. Tallowby"),
      session::PersonId("BBL", "Heat", "J. Tallowby"),
      session::PersonId("BBL", "Strikers", "J. Tallowbi"),
      session::PersonId("BBL", "Strikers J.", " Tallowby"),
  };
  for (const std::string& other : others) EXPECT_NE(other, id);
}

// Every side of every competition has a home ground with its city, none shared by two sides
// of one competition.
TEST(CricsheetInfo, EverySideHasItsOwnHomeGround) {
  for (const cricket::CompetitionInfo& info : cricket::AllCompetitions()) {
    std::set<std::string_view> venues;
    for (int team = 0; team < cricket::kTeamsPerCompetition; ++team) {
      const session::HomeGround& ground = session::HomeGroundOf(info.id, team);
      EXPECT_FALSE(ground.venue.empty()) << info.name << " " << team;
      EXPECT_FALSE(ground.city.empty()) << info.name << " " << team;
      venues.insert(ground.venue);
    }
    EXPECT_EQ(venues.size(), static_cast<std::size_t>(cricket::kTeamsPerCompetition)) << info.name;
  }
}

}  // namespace
