// The match card the season keeps agrees with the scorecard the game shows.
#include <gtest/gtest.h>

#include "result/Scorebook.h"
#include "session/MatchCard.h"
#include "session/MatchPlayer.h"
#include "session/ScorebookView.h"
#include "session/Session.h"

namespace {

using session::Competition;

TEST(MatchCard, AgreesWithTheScorecardInEveryCompetition) {
  session::MatchPlayer player;
  // Only the first entry names its type: the loop's list takes its element type from that one, and
  // the bare braces after it convert to it.
  for (const session::QuickMatch& match : {session::QuickMatch{Competition::IPL, 3, 5, 8},
                                           {Competition::BBL, 0, 6, 9},
                                           {Competition::ODI, 1, 2, 10},
                                           {Competition::Test, 4, 7, 11}}) {
    std::optional<session::MatchCard> card;
    nlohmann::ordered_json view;
    player.Play(match, [&](const session::InningsEnd& end) {
      // Called as each innings ends, so card stays empty until the match is over; both readings
      // below then come from the same finished game.
      if (!end.matchOver) return;
      card = session::ReadMatchCard(end.game.scene());
      view = session::ScorebookView(*end.game.record());
    });
    ASSERT_TRUE(card);
    SCOPED_TRACE(view["competition"].dump());
    EXPECT_EQ(card->teams[0], view["teams"][0]);
    EXPECT_EQ(card->teams[1], view["teams"][1]);
    EXPECT_EQ(card->decided, view["state"] == "won");
    if (card->decided) {
      EXPECT_EQ(card->margin, view["margin"]);
      // The short form has to start right after the first space of " by ": with " by " at 5 it
      // must be found at 6. If both searches miss, npos + 1 wraps to 0 and the check fails.
      EXPECT_EQ(card->margin.find(card->by), card->margin.find(" by ") + 1);
    }
    ASSERT_EQ(card->innings.size(), view["innings"].size());
    for (std::size_t i = 0; i < card->innings.size(); ++i) {
      const session::InningsCard& innings = card->innings[i];
      const auto& shown = view["innings"][i];
      EXPECT_EQ(innings.runs, shown["total"]["runs"]);
      EXPECT_EQ(innings.wickets, shown["total"]["wickets"]);
      EXPECT_EQ(innings.balls, shown["total"]["balls"]);
      for (std::size_t b = 0; b < innings.batting.size(); ++b) {
        const auto& line = shown["batting"][b];
        EXPECT_EQ(innings.batting[b].name, line["name"]);
        EXPECT_EQ(innings.batting[b].runs, line["runs"]);
        EXPECT_EQ(innings.batting[b].balls, line["balls"]);
        EXPECT_EQ(innings.batting[b].sixes, line["sixes"]);
        EXPECT_EQ(innings.batting[b].batted, line["batted"]);
        // A batter who never came in reads "did not bat", which also differs from "not out", so
        // batted must hold too before the line counts as a dismissal.
        EXPECT_EQ(innings.batting[b].out, line["howOut"] != "not out" && line["batted"]);
      }
      // The scorecard lists those who bowled, the card every position.
      std::size_t listed = 0;
      for (const session::BowlingFigures& bowler : innings.bowling) {
        if (bowler.balls == 0) continue;
        // listed moves on only for a bowler with balls: figures of 0, 12, 0 and 6 balls are
        // checked against rows 0 and 1, so both sides must keep the same order.
        const auto& line = shown["bowling"][listed++];
        EXPECT_EQ(bowler.name, line["name"]);
        EXPECT_EQ(bowler.runs, line["runs"]);
        EXPECT_EQ(bowler.wickets, line["wickets"]);
        EXPECT_EQ(bowler.balls, line["balls"]);
      }
      EXPECT_EQ(listed, shown["bowling"].size());
    }
  }
}

}  // namespace
