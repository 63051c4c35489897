/*
 * Checks the scorebook part of a session's view: that it appears once continue starts a match, and
 * that its figures are right after two known balls. Dice queued ahead of each press fix what
 * happens, so the totals can be written out as constants, while player names are read from the
 * scoreboard's labels.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "session/Session.h"

namespace {

using Json = nlohmann::ordered_json;
using session::Session;

std::string LabelText(Session& game, const std::string& id) {
  return game.scene().FindWidget<platform::Label>(id)->text();
}

// A BBL match whose first ball is a four and whose second takes a wicket, by scripted dice.
Session& FourThenWicket(Session& game) {
  game.Press("t20");
  game.Press("bbl");
  game.Select("team2", 1);
  game.Press("continue");
  game.dice().Queue(3);  // the opening bowler
  game.RunFrames(1);
  // Each ball takes two dice, queued before the press that bowls it: 2 and 4 make the four, 2 and
  // 5 below the wicket.
  for (int die : {2, 4}) game.dice().Queue(die);
  game.Press("bowl");
  game.RunFrames(2);
  for (int die : {2, 5}) game.dice().Queue(die);
  game.Press("bowl");
  game.RunFrames(2);
  return game;
}

TEST(ScorebookView, IsOnlyInTheViewOfAMatch) {
  Session game(2);
  EXPECT_FALSE(game.View().contains("scorebook"));
  game.Press("t20");
  game.Press("bbl");
  game.Select("team2", 1);
  EXPECT_FALSE(game.View().contains("scorebook"));
  game.Press("continue");
  EXPECT_TRUE(game.View().contains("scorebook"));
}

// The figures the page draws the scorecard and the charts from, ball by ball as they fell.
TEST(ScorebookView, CarriesEveryFigureOfTheInningsSoFar) {
  Session game(2);
  const Json book = FourThenWicket(game).View().at("scorebook");
  EXPECT_EQ(book.at("competition"), "BBL");
  EXPECT_EQ(book.at("teams"), Json::array({"Strikers", "Heat"}));
  EXPECT_EQ(book.at("state"), "inPlay");
  EXPECT_FALSE(book.contains("margin"));
  ASSERT_EQ(book.at("innings").size(), 1u);
  const Json& innings = book.at("innings").at(0);
  EXPECT_EQ(innings.at("team"), "Strikers");
  EXPECT_EQ(innings.at("bowlingTeam"), "Heat");
  EXPECT_EQ(innings.at("total"),
            Json::parse(R"({"runs": 4, "wickets": 1, "balls": 2, "overs": "0.2"})"));
  // Wickets come before runs here, and the rate is runs per six balls: 4 * 6 / 2 = 12.00.
  EXPECT_EQ(innings.at("totalText"), "1/4 (0.2 ov, RR 12.00)");

  const std::string opener = LabelText(game, "batter1.name");
  Json batting = innings.at("batting").at(0);
  EXPECT_EQ(batting.at("name"), opener);
  batting.erase("name");
  // With the name removed the rest is compared whole. An ordered_json object compares its keys in
  // order too, so the expected text must list them as the view does. The strike rate is 4 / 2 *
  // 100 = 200.0.
  EXPECT_EQ(batting, Json::parse(R"({"howOut": ")" + ("b " + LabelText(game, "batter1.out")) +
                                 R"(", "runs": 4, "balls": 2, "fours": 1, "sixes": 0,
                                  "batted": true, "strikeRate": "200.0"})"));
  // One wicket brings in only the third batter, so index 3 is the first who has not batted.
  EXPECT_EQ(innings.at("batting").at(3).at("howOut"), "did not bat");

  ASSERT_EQ(innings.at("bowling").size(), 1u);
  Json bowling = innings.at("bowling").at(0);
  bowling.erase("name");
  EXPECT_EQ(bowling, Json::parse(R"({"overs": "0.2", "balls": 2, "maidens": 0, "runs": 4,
                                     "wickets": 1, "economy": "12.00"})"));
  ASSERT_EQ(innings.at("fallOfWickets").size(), 1u);
  EXPECT_EQ(innings.at("fallOfWickets").at(0).at("text"), "1-4 (" + opener + ", 0.2 ov)");
  EXPECT_EQ(innings.at("partnerships").at(0),
            Json::parse(R"({"wicket": 1, "runs": 4, "balls": 2, "unbroken": false})"));
  EXPECT_EQ(innings.at("overs"),
            Json::parse(R"([{"over": 0, "runs": 4, "wickets": 1, "balls": 2}])"));
}

}  // namespace
