// The player of the match by its rule, on small made-up cards: who is chosen, and how his
// figures read.
#include <gtest/gtest.h>

#include "session/PlayerOfMatch.h"

namespace {

using session::MatchCard;
using session::PlayerOfMatch;

// An innings of side `side` where the batters scored `runs` in order and the other side's
// bowlers took `wickets` in bowling order.
session::InningsCard Innings(int side, std::vector<std::pair<std::string, int>> runs,
                             std::vector<std::pair<std::string, int>> wickets) {
  // Only names, runs and wickets are filled in; the other figures keep their defaults.
  session::InningsCard innings;
  innings.battingSide = side;
  for (const auto& [name, scored] : runs) {
    session::BattingFigures batter;
    batter.name = name;
    batter.runs = scored;
    innings.batting.push_back(batter);
  }
  // These bowlers belong to the side that is not batting, so a wicket listed in an innings of side
  // 1 counts for a player of side 0.
  for (const auto& [name, taken] : wickets) {
    session::BowlingFigures bowler;
    bowler.name = name;
    bowler.wickets = taken;
    innings.bowling.push_back(bowler);
  }
  return innings;
}

MatchCard Card(std::vector<session::InningsCard> innings) {
  MatchCard card;
  // Side 0 is the first name and side 1 the second; the cases give the winner and the expected
  // side by these numbers.
  card.teams = {"Heat", "Stars"};
  card.innings = std::move(innings);
  return card;
}

TEST(PlayerOfMatch, IsTheWinningSidesMostRunsPlusTwentyAWicket) {
  struct Case {
    const char* what;
    MatchCard card;
    // Empty when the match is a tie that stands, which opens the choice to both sides.
    std::optional<int> winner;
    PlayerOfMatch expected;
  };
  // Points are runs plus 20 for each wicket. In the first case B has 10 + 3 * 20 = 70 against A's
  // 50. In the Test, B's 45 + 20 runs and 2 + 1 wickets make 125 against A's 80. In the level case
  // A's 20 + 20 equals B's 40, so the batting order decides. In the last case both sides have an
  // A: adding figures up by name alone would give 90 runs and 4 wickets, where the winning side's
  // own A has 30 and none.
  const Case cases[] = {
      {"a bowler's three wickets outweigh fifty runs",
       Card({Innings(0, {{"A", 50}, {"B", 10}}, {{"X", 1}}),
             Innings(1, {{"X", 30}, {"Y", 5}}, {{"B", 3}})}),
       0,
       {"B", 0, 10, 3}},
      {"the losing side's better figures do not count",
       Card({Innings(0, {{"A", 90}}, {{"X", 5}}), Innings(1, {{"X", 20}}, {{"A", 0}})}),
       1,
       {"X", 1, 20, 5}},
      {"both innings of a Test add up, a bowler's too",
       Card({Innings(0, {{"A", 40}, {"B", 45}}, {{"X", 2}}), Innings(1, {{"X", 10}}, {{"B", 2}}),
             Innings(0, {{"A", 40}, {"B", 20}}, {{"X", 1}}), Innings(1, {{"X", 5}}, {{"B", 1}})}),
       0,
       {"B", 0, 65, 3}},
      {"level points go to the one higher in the batting order",
       Card({Innings(0, {{"A", 20}, {"B", 40}}, {}), Innings(1, {{"X", 1}}, {{"A", 1}})}),
       0,
       {"A", 0, 20, 1}},
      {"a tie that stands looks at both sides",
       Card({Innings(0, {{"A", 30}}, {{"X", 1}}), Innings(1, {{"X", 30}}, {{"A", 0}})}),
       std::nullopt,
       {"X", 1, 30, 1}},
      {"level in a tie, the first team's player goes first",
       Card({Innings(0, {{"A", 30}}, {{"X", 0}}), Innings(1, {{"X", 30}}, {{"A", 0}})}),
       std::nullopt,
       {"A", 0, 30, 0}},
      {"a side playing itself keeps its two elevens apart",
       Card({Innings(0, {{"A", 30}}, {{"A", 4}}), Innings(1, {{"A", 60}}, {{"A", 0}})}),
       0,
       {"A", 0, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto chosen = session::PlayerOfMatchOf(c.card, c.winner);
    // Stops here when nobody was chosen, since the lines below read through the result.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, c.expected.name);
    EXPECT_EQ(chosen->side, c.expected.side);
    EXPECT_EQ(chosen->runs, c.expected.runs);
    EXPECT_EQ(chosen->wickets, c.expected.wickets);
  }
  // A winner is named here, yet with no players on the card the answer is empty rather than a
  // player without a name.
  EXPECT_FALSE(session::PlayerOfMatchOf(MatchCard{}, 0)) << "a card with nobody on it";
}

TEST(PlayerOfMatch, ReadsAsTheResultTellsIt) {
  // A part that is zero is left out when the other is not, so a wicket without runs reads "1
  // wicket". With both at zero the runs stay, so that the brackets are never empty. One run or one
  // wicket takes the singular.
  const std::pair<PlayerOfMatch, const char*> cases[] = {
      {{"D. Larkhill", 0, 55, 0}, "Player of the match: D. Larkhill (55 runs)"},
      {{"S. Penwarden", 1, 12, 3}, "Player of the match: S. Penwarden (12 runs, 3 wickets)"},
      {{"A. Nunnerley", 1, 0, 1}, "Player of the match: A. Nunnerley (1 wicket)"},
      {{"B. Ulverston", 0, 1, 0}, "Player of the match: B. Ulverston (1 run)"},
      {{"T. Rickaby", 0, 0, 0}, "Player of the match: T. Rickaby (0 runs)"},
  };
  for (const auto& [player, text] : cases) EXPECT_EQ(session::PlayerOfMatchText(player), text);
}

}  // namespace
