#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/BookWriter.h"
#include "result/ScoreFigures.h"

namespace {

using cricket::Competition;
using testing_support::BookWriter;
namespace figures = cricket::figures;

constexpr int kStrikers = 0, kSixers = 6;               // BBL
constexpr int kEngland = 1, kIndia = 2, kPakistan = 6;  // Test and ODI

// One over worked through by hand: 1 4 - W 6 2, bowled by the third bowler.
//   Bat1 takes a single; Bat2 hits a four, blocks, is bowled; Bat3 comes in, hits a six and
//   runs two; at the end of the over Bat1 has the strike again.
TEST(ScoreFigures, OneOverByHand) {
  BookWriter w(Competition::BBL, kSixers, kStrikers);
  w.Innings(1).Balls("1 4 - W 6 2", 3);
  const figures::InningsFigures f = figures::FiguresOf(w.book, 1);
  EXPECT_EQ(f.runs, 13);
  EXPECT_EQ(f.wickets, 1);
  EXPECT_EQ(f.balls, 6);

  struct Line {
    const char* howOut;
    int runs, balls, fours, sixes;
    const char* strikeRate;
  };
  const Line expected[] = {
      {"not out", 1, 1, 0, 0, "100.0"}, {"b Bowl3", 4, 3, 1, 0, "133.3"},
      {"not out", 8, 2, 0, 1, "400.0"}, {"did not bat", 0, 0, 0, 0, "-"},
      {"did not bat", 0, 0, 0, 0, "-"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("batter " + std::to_string(i + 1));
    const figures::BattingLine& line = f.batting[i];
    EXPECT_EQ(line.name, "Bat" + std::to_string(i + 1));
    EXPECT_EQ(line.howOut, expected[i].howOut);
    EXPECT_EQ(line.runs, expected[i].runs);
    EXPECT_EQ(line.balls, expected[i].balls);
    EXPECT_EQ(line.fours, expected[i].fours);
    EXPECT_EQ(line.sixes, expected[i].sixes);
    EXPECT_EQ(figures::StrikeRateText(line.runs, line.balls), expected[i].strikeRate);
  }

  ASSERT_EQ(f.bowling.size(), 1u);
  EXPECT_EQ(f.bowling[0].name, "Bowl3");
  EXPECT_EQ(figures::OversText(f.bowling[0].balls), "1.0");
  EXPECT_EQ(f.bowling[0].maidens, 0);
  EXPECT_EQ(f.bowling[0].runs, 13);
  EXPECT_EQ(f.bowling[0].wickets, 1);
  EXPECT_EQ(figures::EconomyText(f.bowling[0].runs, f.bowling[0].balls), "13.00");

  ASSERT_EQ(f.fallOfWickets.size(), 1u);
  EXPECT_EQ(figures::FallOfWicketText(f.fallOfWickets[0]), "1-5 (Bat2, 0.4 ov)");
  ASSERT_EQ(f.partnerships.size(), 2u);
  EXPECT_EQ(f.partnerships[0].runs, 5);
  EXPECT_EQ(f.partnerships[0].balls, 4);
  EXPECT_FALSE(f.partnerships[0].unbroken);
  EXPECT_EQ(f.partnerships[1].wicket, 2);
  EXPECT_EQ(f.partnerships[1].runs, 8);
  EXPECT_EQ(f.partnerships[1].balls, 2);
  EXPECT_TRUE(f.partnerships[1].unbroken);
  ASSERT_EQ(f.overs.size(), 1u);
  EXPECT_EQ(f.overs[0].runs, 13);
  EXPECT_EQ(f.overs[0].wickets, 1);

  EXPECT_EQ(figures::TeamsText(w.book), "Sixers v Strikers");
  EXPECT_EQ(figures::ThisOverText(w.book), "This over: 1 4 - W 6 2");
  EXPECT_EQ(figures::PartnershipText(w.book), "Partnership 8 (2)");
  EXPECT_EQ(figures::CommentaryText(w.book), "0.6 Bowl3 to Bat3, 2 runs");
  EXPECT_EQ(figures::RatesText(w.book), "CRR 13.00");
  EXPECT_FALSE(figures::ChaseOf(w.book));
}

// Before the first ball the openers are in, and nothing has been bowled.
TEST(ScoreFigures, BeforeTheFirstBall) {
  BookWriter w(Competition::IPL, 0, 1);
  w.Innings(1);
  const figures::InningsFigures f = figures::FiguresOf(w.book, 1);
  EXPECT_EQ(f.batting[0].howOut, "not out");
  EXPECT_EQ(f.batting[1].howOut, "not out");
  EXPECT_EQ(f.batting[2].howOut, "did not bat");
  EXPECT_TRUE(f.bowling.empty());
  EXPECT_EQ(figures::TeamsText(w.book), "Super Kings v Capitals");
  EXPECT_EQ(figures::ThisOverText(w.book), "This over:");
  EXPECT_EQ(figures::PartnershipText(w.book), "Partnership 0 (0)");
  EXPECT_EQ(figures::RatesText(w.book), "");
  EXPECT_EQ(figures::CommentaryText(w.book), "");
}

// A maiden is six balls without a run, wickets or not; an over with a run is none.
TEST(ScoreFigures, Maidens) {
  BookWriter w(Competition::ODI, kIndia, kPakistan);
  w.Innings(1).Balls("- - - - - -", 1).Balls("- W - - - -", 2).Balls("- - - - - 1", 1);
  w.Balls("- - -", 2);  // an unfinished over is no maiden yet
  const figures::InningsFigures f = figures::FiguresOf(w.book, 1);
  ASSERT_EQ(f.bowling.size(), 2u);
  EXPECT_EQ(f.bowling[0].maidens, 1);
  EXPECT_EQ(figures::OversText(f.bowling[0].balls), "2.0");
  EXPECT_EQ(figures::EconomyText(f.bowling[0].runs, f.bowling[0].balls), "0.50");
  EXPECT_EQ(f.bowling[1].maidens, 1);
  EXPECT_EQ(figures::OversText(f.bowling[1].balls), "1.3");
  EXPECT_EQ(figures::EconomyText(f.bowling[1].runs, f.bowling[1].balls), "0.00");
  EXPECT_EQ(figures::ThisOverText(w.book), "This over: - - -");
  EXPECT_EQ(figures::CommentaryText(w.book), "3.3 Bowl2 to Bat1, no run");
  EXPECT_EQ(figures::TeamsText(w.book), "India v Pakistan");
}

// A T20 chase of 5 off the last ball: the Strikers made 4 all out, the Sixers block 119
// balls, and the last ball decides.
TEST(ScoreFigures, ChaseToTheLastBall) {
  BookWriter w(Competition::BBL, kStrikers, kSixers);
  w.Innings(1).Balls("4").Repeat("W", 10);
  EXPECT_EQ(figures::FallOfWicketText(figures::FiguresOf(w.book, 1).fallOfWickets[9]),
            "10-4 (Bat11, 1.5 ov)");
  w.Innings(2).Repeat("-", 119);
  const auto chase = figures::ChaseOf(w.book);
  ASSERT_TRUE(chase);
  EXPECT_EQ(figures::ChaseText(*chase), "Target 5: need 5 runs from 1 ball");
  EXPECT_EQ(figures::RatesText(w.book), "CRR 0.00  RRR 30.00");
  EXPECT_EQ(figures::StateOf(w.book), figures::MatchState::InPlay);

  struct Case {
    const char* lastBall;
    figures::MatchState state;
    const char* margin;
  };
  const Case cases[] = {
      {"6", figures::MatchState::Won, "Sixers won by 10 wickets (0 balls left)"},
      {"4", figures::MatchState::Tied, ""},
      {"2", figures::MatchState::Won, "Strikers won by 2 runs"},
      {"W", figures::MatchState::Won, "Strikers won by 4 runs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastBall);
    BookWriter last(Competition::BBL, kStrikers, kSixers);
    last.Innings(1).Balls("4").Repeat("W", 10);
    last.Innings(2).Repeat("-", 119).Balls(c.lastBall);
    EXPECT_EQ(figures::StateOf(last.book), c.state);
    const auto margin = figures::MarginOf(last.book);
    EXPECT_EQ(margin ? figures::MarginText(last.book, *margin) : "", c.margin);
    EXPECT_FALSE(figures::ChaseOf(last.book));
  }
}

// A chase won with balls and wickets to spare, and one lost all out.
TEST(ScoreFigures, LimitedOversMargins) {
  BookWriter won(Competition::ODI, kEngland, kIndia);
  won.Innings(1).Balls("6 6 6").Repeat("W", 10);
  won.Innings(2).Balls("6 6 W 4 4");
  EXPECT_EQ(figures::MarginText(won.book, *figures::MarginOf(won.book)),
            "India won by 9 wickets (295 balls left)");

  BookWriter lost(Competition::ODI, kEngland, kIndia);
  lost.Innings(1).Balls("6 6 6").Repeat("W", 10);
  lost.Innings(2).Balls("6 6 4 1").Repeat("W", 9);
  ASSERT_TRUE(figures::ChaseOf(lost.book));
  EXPECT_EQ(figures::ChaseText(*figures::ChaseOf(lost.book)),
            "Target 19: need 2 runs from 287 balls");
  lost.Balls("W");
  EXPECT_EQ(figures::MarginText(lost.book, *figures::MarginOf(lost.book)), "England won by 1 run");
}

// Test matches: aggregates over two innings each, no balls in the margin.
TEST(ScoreFigures, TestMatchMargins) {
  // England 12 and 2, India 4: India need 11 in the fourth innings.
  BookWriter w(Competition::Test, kEngland, kIndia);
  w.Innings(1).Balls("6 6").Repeat("W", 10);
  w.Innings(2).Balls("4").Repeat("W", 10);
  w.Innings(3).Balls("2").Repeat("W", 10);
  EXPECT_FALSE(figures::ChaseOf(w.book));
  w.Innings(4);
  EXPECT_EQ(figures::ChaseText(*figures::ChaseOf(w.book)), "Target 11: need 11 runs");
  EXPECT_EQ(figures::RatesText(w.book), "");
  w.Balls("6 4 W");
  EXPECT_EQ(figures::ChaseText(*figures::ChaseOf(w.book)), "Target 11: need 1 run");
  EXPECT_EQ(figures::RatesText(w.book), "CRR 20.00");
  w.Balls("1");
  EXPECT_EQ(figures::MarginText(w.book, *figures::MarginOf(w.book)), "India won by 9 wickets");

  // India 4 all out chasing 11: England by 6 runs.
  BookWriter lost(Competition::Test, kEngland, kIndia);
  lost.Innings(1).Balls("6 6").Repeat("W", 10);
  lost.Innings(2).Balls("4").Repeat("W", 10);
  lost.Innings(3).Balls("2").Repeat("W", 10);
  lost.Innings(4).Balls("4").Repeat("W", 10);
  EXPECT_EQ(figures::MarginText(lost.book, *figures::MarginOf(lost.book)), "England won by 6 runs");

  // India ahead on aggregate before their second innings: by an innings.
  BookWriter innings(Competition::Test, kIndia, kEngland);
  innings.Innings(1).Balls("6").Repeat("W", 10);
  innings.Innings(2).Balls("6 6 6 6 6 6 6 6 6 6 4 4 1").Repeat("W", 10);
  innings.Innings(3).Repeat("W", 10);
  EXPECT_EQ(figures::StateOf(innings.book), figures::MatchState::InPlay);
  EXPECT_EQ(figures::PlayedInnings(innings.book).size(), 3u);
  innings.Innings(4);
  EXPECT_EQ(figures::MarginText(innings.book, *figures::MarginOf(innings.book)),
            "England won by an innings and 63 runs");
  EXPECT_FALSE(figures::ChaseOf(innings.book));
  // The fourth innings' scoreboard opened its sheet, but the innings was never played.
  EXPECT_EQ(innings.book.innings().size(), 4u);
  EXPECT_EQ(figures::PlayedInnings(innings.book).size(), 3u);
  EXPECT_TRUE(figures::Played(innings.book, 3));
  EXPECT_FALSE(figures::Played(innings.book, 4));

  // Level on aggregate with the fourth innings all out: a tie.
  BookWriter tie(Competition::Test, kEngland, kIndia);
  tie.Innings(1).Balls("6").Repeat("W", 10);
  tie.Innings(2).Repeat("W", 10);
  tie.Innings(3).Repeat("W", 10);
  tie.Innings(4).Balls("6").Repeat("W", 10);
  EXPECT_EQ(figures::StateOf(tie.book), figures::MatchState::Tied);
  EXPECT_FALSE(figures::MarginOf(tie.book));
}

// An innings opened with the match still to be decided is played from its first ball on, even
// before it; one opened after the match was decided never is.
TEST(ScoreFigures, PlayedInnings) {
  struct Case {
    const char* name;
    Competition competition;
    int opened;  // innings opened, the last with no ball yet
    int firstTeamRuns;
    int played;
  };
  const Case cases[] = {
      {"the first innings before its first ball", Competition::BBL, 1, 0, 1},
      {"a chase before its first ball", Competition::ODI, 2, 6, 2},
      {"a Test's fourth innings with runs to get", Competition::Test, 4, 6, 4},
      {"a Test's fourth innings after a win by an innings", Competition::Test, 4, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookWriter w(c.competition, kEngland, kIndia);
    for (int n = 1; n < c.opened; ++n) {
      // The first team scores its runs in the first innings, the second a four in the second.
      w.Innings(n).Balls(n == 1 && c.firstTeamRuns > 0 ? std::to_string(c.firstTeamRuns)
                         : n == 2                      ? "4"
                                                       : "-");
      w.Repeat("W", 10);
    }
    w.Innings(c.opened);
    EXPECT_EQ(static_cast<int>(figures::PlayedInnings(w.book).size()), c.played);
    EXPECT_EQ(figures::Played(w.book, c.opened), c.played == c.opened);
  }
}

// The batter a wicket brings in has batted once another ball is bowled; after a wicket off the
// last ball of an innings he never came to the crease, and no stand was begun.
TEST(ScoreFigures, AWicketOffTheInningsLastBallBringsNobodyIn) {
  struct Case {
    const char* name;
    Competition competition;
    std::function<void(BookWriter&)> play;
    int innings;
    const char* nextBatter;  // how Bat3 is shown: the batter the first wicket brought in
    int batted;              // how many of the order batted
    bool unbroken;           // whether a stand is still going
  };
  const Case cases[] = {
      {"a T20 first innings", Competition::BBL,
       [](BookWriter& w) { w.Innings(1).Repeat("-", 119).Balls("W"); }, 1, "did not bat", 2, false},
      {"an ODI first innings", Competition::ODI,
       [](BookWriter& w) { w.Innings(1).Repeat("-", 299).Balls("W"); }, 1, "did not bat", 2, false},
      {"a chase lost off the last ball", Competition::IPL,
       [](BookWriter& w) {
         w.Innings(1).Balls("4").Repeat("W", 10);
         w.Innings(2).Repeat("-", 119).Balls("W");
       },
       2, "did not bat", 2, false},
      {"the last ball of an over, not of the innings", Competition::BBL,
       [](BookWriter& w) { w.Innings(1).Repeat("-", 5).Balls("W"); }, 1, "not out", 3, true},
      {"a Test innings, which has no last over", Competition::Test,
       [](BookWriter& w) { w.Innings(1).Repeat("-", 599).Balls("W"); }, 1, "not out", 3, true},
      {"all out with the innings' last ball", Competition::BBL,
       [](BookWriter& w) { w.Innings(1).Repeat("-", 110).Repeat("W", 10); }, 1, "b Bowl1", 11,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookWriter w(c.competition, kEngland, kIndia);
    c.play(w);
    const figures::InningsFigures f = figures::FiguresOf(w.book, c.innings);
    EXPECT_EQ(f.batting[2].howOut, c.nextBatter);
    EXPECT_EQ(f.batting[2].batted, std::string(c.nextBatter) != "did not bat");
    EXPECT_EQ(
        std::count_if(f.batting.begin(), f.batting.end(), [](const auto& b) { return b.batted; }),
        c.batted);
    ASSERT_FALSE(f.partnerships.empty());
    EXPECT_EQ(f.partnerships.back().unbroken, c.unbroken);
    EXPECT_EQ(static_cast<int>(f.partnerships.size()), f.wickets + (c.unbroken ? 1 : 0));
  }
}

TEST(ScoreFigures, MarginTexts) {
  BookWriter bbl(Competition::BBL, kSixers, kStrikers);
  BookWriter test(Competition::Test, kIndia, kEngland);
  using M = figures::Margin;
  struct Case {
    const cricket::Scorebook& book;
    M margin;
    const char* text;
  };
  const Case cases[] = {
      {bbl.book, {M::Wickets, 0, 4, 9}, "Sixers won by 4 wickets (9 balls left)"},
      {bbl.book, {M::Wickets, 1, 1, 1}, "Strikers won by 1 wicket (1 ball left)"},
      {bbl.book, {M::Runs, 1, 23, {}}, "Strikers won by 23 runs"},
      {bbl.book, {M::Runs, 0, 1, {}}, "Sixers won by 1 run"},
      {test.book, {M::InningsAndRuns, 0, 45, {}}, "India won by an innings and 45 runs"},
      {test.book, {M::InningsAndRuns, 1, 1, {}}, "England won by an innings and 1 run"},
      {test.book, {M::Wickets, 1, 6, {}}, "England won by 6 wickets"},
  };
  for (const Case& c : cases) EXPECT_EQ(figures::MarginText(c.book, c.margin), c.text);
}

TEST(ScoreFigures, NumberTexts) {
  struct Case {
    int runs, balls;
    const char *overs, *strikeRate, *economy;
  };
  const Case cases[] = {
      {0, 0, "0.0", "-", "-"},        {1, 3, "0.3", "33.3", "2.00"},
      {2, 3, "0.3", "66.7", "4.00"},  {37, 30, "5.0", "123.3", "7.40"},
      {1, 7, "1.1", "14.3", "0.86"},  {65, 48, "8.0", "135.4", "8.13"},
      {0, 75, "12.3", "0.0", "0.00"}, {101, 6, "1.0", "1683.3", "101.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.runs) + " off " + std::to_string(c.balls));
    EXPECT_EQ(figures::OversText(c.balls), c.overs);
    EXPECT_EQ(figures::StrikeRateText(c.runs, c.balls), c.strikeRate);
    EXPECT_EQ(figures::EconomyText(c.runs, c.balls), c.economy);
  }
  EXPECT_EQ(figures::FallOfWicketText({1, 12, "J. Tallowby", 2, 3}), "1-12 (J. Tallowby, 2.3 ov)");
}

// The commentary line's ending for every kind of ball.
TEST(ScoreFigures, CommentaryEndings) {
  const std::pair<const char*, const char*> cases[] = {
      {"-", "0.1 Bowl1 to Bat1, no run"},      {"1", "0.1 Bowl1 to Bat1, 1 run"},
      {"2", "0.1 Bowl1 to Bat1, 2 runs"},      {"3", "0.1 Bowl1 to Bat1, 3 runs"},
      {"4", "0.1 Bowl1 to Bat1, FOUR"},        {"6", "0.1 Bowl1 to Bat1, SIX"},
      {"W", "0.1 Bowl1 to Bat1, OUT, bowled"},
  };
  for (const auto& [ball, text] : cases) {
    BookWriter w(Competition::BBL, 0, 1);
    w.Innings(1).Balls(ball);
    EXPECT_EQ(figures::CommentaryText(w.book), text);
  }
}

}  // namespace
