/*
 * Checks the chain from a calendar date to a shareable match. A date is read from text and
 * numbered as a day, it alone settles the setup, and the setup plays a chase up to the handover.
 * From there the player's actions are packed into a link, and replaying that link must give the
 * same match. Some values are pinned exactly, because links already shared rely on them, while
 * others are checked as rules over a range of dates.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "season/CalendarDate.h"
#include "season/DailyMatch.h"
#include "session/Advice.h"
#include "session/Session.h"

namespace {

using season::CalendarDate;
using season::DailyMatch;
using season::DailyOutcome;

TEST(CalendarDate, ReadsADateAsYearMonthDayAndNothingElse) {
  // A lenient number parser would take a leading space or a plus sign, so those rows ask for
  // digits alone. Text that is no date gives nullopt, not an exception.
  const struct {
    const char* word;
    std::optional<CalendarDate> date;
  } cases[] = {
      {"2025-06-01", CalendarDate{2025, 6, 1}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},
      {"2000-02-29", CalendarDate{2000, 2, 29}},
      {"1970-01-01", CalendarDate{1970, 1, 1}},
      {"9999-12-31", CalendarDate{9999, 12, 31}},
      {"2025-02-29", std::nullopt},  // not a leap year
      {"1900-02-29", std::nullopt},  // nor a century but every fourth
      {"2025-04-31", std::nullopt},
      {"2025-13-01", std::nullopt},
      {"2025-00-10", std::nullopt},
      {"2025-06-00", std::nullopt},
      {"1969-12-31", std::nullopt},  // before the first day counted
      {"2025-6-1", std::nullopt},
      {"2025/06/01", std::nullopt},
      {" 2025-06-01", std::nullopt},
      {"2025-06-01x", std::nullopt},
      {"+025-06-01", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(season::ParseDate(c.word), c.date) << c.word;
  }
  EXPECT_EQ(season::NoSuchDate("2025-02-30"),
            "'2025-02-30' is not a date: give one as YYYY-MM-DD, from 1970-01-01 to 9999-12-31");
}

TEST(CalendarDate, CountsDaysFromTheFirstOf1970AndBack) {
  // Day 0 is 1 January 1970. For 1 March 1972 the count is two years of 365 days, 31 days of
  // January and 29 of February: 790. The anchors just after February show whether the leap day was
  // counted, as in 2000, or not, as in 2100.
  const struct {
    CalendarDate date;
    std::int64_t day;
  } anchors[] = {{{1970, 1, 1}, 0},     {{1972, 3, 1}, 790},   {{2000, 3, 1}, 11017},
                 {{2025, 6, 1}, 20240}, {{2100, 3, 1}, 47541}, {{9999, 12, 31}, 2932896}};
  for (const auto& a : anchors) {
    EXPECT_EQ(season::DayNumber(a.date), a.day) << season::DateText(a.date);
    EXPECT_EQ(season::DateOfDay(a.day), a.date);
  }
  // Every day follows the one before, whatever the month, the year or the leap day.
  CalendarDate before = season::DateOfDay(0);
  // Running to 2401 covers more than a full 400-year cycle of the calendar: 2000 and 2400 have a
  // leap day, and 2100, 2200 and 2300 do not. The ASSERTs stop at the first bad day, which would
  // otherwise be followed by thousands more.
  for (std::int64_t day = 1; day <= season::DayNumber({2401, 1, 1}); ++day) {
    const CalendarDate date = season::DateOfDay(day);
    ASSERT_LT(before, date);
    ASSERT_EQ(season::ParseDate(season::DateText(date)), date);
    ASSERT_EQ(season::DayNumber(date), day);
    before = date;
  }
  EXPECT_EQ(season::UtcDateOf(1'748'822'399), (CalendarDate{2025, 6, 1}));  // 23:59:59
  // 1'748'822'400 is 20241 days of 86400 seconds, one day after the 20240 pinned above for 1 June.
  // The second before it still belongs to 1 June.
  EXPECT_EQ(season::UtcDateOf(1'748'822'400), (CalendarDate{2025, 6, 2}));
  // A clock set before 1970 gives the first date, not a day below 0.
  EXPECT_EQ(season::UtcDateOf(-5), season::kFirstDate);
}

// The setups of a few dates as every build makes them: a shared link plays its date's match,
// so a change here would break every link shared before it.
TEST(DailySetup, ADateMakesTheSameMatchOnEveryBuild) {
  // The handover ball leaves 24 balls in each: 276 of an ODI's 300, and 96 of the 120 in a
  // twenty-over match.
  const struct {
    CalendarDate date;
    session::Competition competition;
    std::array<int, 2> teams;
    std::uint64_t seed;
    int handoverBall;
  } pinned[] = {
      {{2025, 6, 1}, session::Competition::ODI, {2, 4}, 14930356801657660814ULL, 276},
      {{2025, 6, 2}, session::Competition::BBL, {5, 4}, 11481806924595816061ULL, 96},
      {{2026, 1, 1}, session::Competition::IPL, {4, 1}, 901009945113981617ULL, 96},
  };
  for (const auto& p : pinned) {
    SCOPED_TRACE(season::DateText(p.date));
    const season::DailySetup setup = season::DailySetupFor(p.date);
    EXPECT_EQ(setup.competition, p.competition);
    EXPECT_EQ(setup.teams, p.teams);
    EXPECT_EQ(setup.seed, p.seed);
    EXPECT_EQ(setup.handoverBall, p.handoverBall);
  }
}

TEST(DailySetup, EveryDateHandsOverAChaseStillOpenAndCloseAndTheNextDateAnother) {
  std::set<session::Competition> competitions;
  std::set<std::uint64_t> seeds;
  const std::int64_t first = season::DayNumber({2025, 1, 1});
  // 45 dates, from 1 January to 14 February 2025.
  for (std::int64_t day = first; day < first + 45; ++day) {
    const CalendarDate date = season::DateOfDay(day);
    SCOPED_TRACE(season::DateText(date));
    const DailyMatch match(date);
    const season::DailySetup& setup = match.setup();
    EXPECT_NE(setup.teams[0], setup.teams[1]);
    EXPECT_EQ(match.handover().ballsLeft, season::kDailyOvers * 6);
    const std::optional<session::MatchState> state = match.game().State();
    // State is optional, so this must stop the test before the lines below look inside it.
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->decided());
    EXPECT_EQ(state->innings, 2);
    // The chance is compared as a whole percentage, worked out with Normal for both intent and
    // plan. Both limits are themselves allowed.
    const int chance = session::AdvicePercent(
        session::AdviceFrom(*state, 1, session::Intent::Normal, session::Plan::Normal).win[1]);
    EXPECT_GE(chance, season::kCloseLow);
    EXPECT_LE(chance, season::kCloseHigh);
    // The player has the chasing side's choices, and the computer's side is Shrewd.
    const session::CaptainView view = match.game().Captains().View();
    EXPECT_TRUE(view.intentIsPlayers);
    EXPECT_EQ(view.opponent, session::CaptainLevel::Shrewd);
    EXPECT_TRUE(match.game().Bowl() != nullptr);
    competitions.insert(setup.competition);
    // insert reports false when the value is already in the set, so a seed shared by two dates
    // fails on the second of them.
    EXPECT_TRUE(seeds.insert(setup.seed).second) << "the seed of another date";
  }
  EXPECT_EQ(competitions.size(), 3U);
}

TEST(DailySetup, WithNoAttemptFoundTheChaseIsHandedOverAsItBegins) {
  // With no attempts allowed, the setup falls back to ball 0, the start of the chase. The teams
  // are still those pinned above for this date, so they do not depend on the search.
  const season::DailySetup setup = season::DailySetupFor({2025, 6, 2}, /*attempts=*/0);
  EXPECT_EQ(setup.handoverBall, 0);
  EXPECT_EQ(setup.attempt, 0);
  EXPECT_EQ(setup.teams, (std::array<int, 2>{5, 4}));
}

// Plays the match of the day out with simulate runs, the player attacking.
void PlayOut(DailyMatch& match) {
  session::Session& game = match.game();
  game.Captains().ChooseIntent(session::Intent::Attack);
  // At most 100 rounds of 20 frames, so a match that is never decided cannot hang the test;
  // callers check the outcome where it matters.
  for (int run = 0; run < 100 && match.outcome() == DailyOutcome::InPlay; ++run) {
    if (const platform::Button* simulate = game.Simulate()) game.Press(*simulate);
    game.RunFrames(20);
  }
}

TEST(DailyMatch, TheShareLineSaysTheDateTheSidesTheResultAndEveryBallSinceTheHandover) {
  DailyMatch match({2025, 6, 2});
  // Both texts come from one score: 144 sets a target of 145, and 110 on the board leaves 35. 16
  // overs are 96 of 120 balls, leaving 24, and 7 wickets down leave 3.
  EXPECT_EQ(match.HandoverText(), "Stars need 35 runs from 24 balls with 3 wickets in hand");
  EXPECT_EQ(match.SituationText(), "BBL: Scorchers 9/144 (20.0 ov) v Stars 7/110 (16.0 ov)");
  // There is nothing to share while the match is in play, so the line is empty.
  EXPECT_EQ(match.ShareLine(season::kDefaultPageAddress), "");
  PlayOut(match);
  ASSERT_NE(match.outcome(), DailyOutcome::InPlay);
  // The bracket has a group for each over. Its digits add up to 7, 16, 10 and 0, so the chase made
  // 33 of the 35 and lost by 1 run. The last group is short because the third W was the tenth
  // wicket.
  EXPECT_EQ(match.ShareLine("https://cricket.example/"),
            "Dice Cricket, match of the day 2025-06-02 (BBL): Scorchers v Stars, 35 to win from "
            "24 balls. Scorchers won by 1 run [.31.3. 6W..46 .W64.. ..W] "
            "https://cricket.example/?daily=2025-06-02&m=" +
                match.PackedActions());
  // One letter a ball since the handover, the runs as the scorebook has them.
  std::string balls = match.BallsText();
  // The spaces only part the overs; without them the length is the number of balls.
  std::erase(balls, ' ');
  const session::MatchState state = *match.game().State();
  EXPECT_EQ(static_cast<int>(balls.size()), state.scores[1].balls - match.handover().balls);
  int runs = 0;
  // Dots and W count as no runs, so only the digits 1 to 6 are added.
  for (const char ball : balls) runs += ball >= '1' && ball <= '6' ? ball - '0' : 0;
  EXPECT_EQ(runs, state.scores[1].runs - match.handover().runs);
  EXPECT_EQ(std::count(balls.begin(), balls.end(), 'W'),
            state.scores[1].wickets - match.handover().wickets);
}

TEST(DailyMatch, ItsLinkPlaysTheMatchAgainWithThePlayersChoices) {
  // This match and its replay both use Log::Kept, so that their dumps are compared on equal terms.
  DailyMatch played({2026, 1, 1}, session::Session::Log::Kept);
  session::Session& game = played.game();
  // Changes of intent, a press and a play-out stopped by hand are mixed with different numbers of
  // frames, so the link has to carry more than a list of presses.
  game.RunFrames(5);
  game.Captains().ChooseIntent(session::Intent::Defend);
  game.Press("bowl");
  game.RunFrames(3);
  game.StartPlayOut();
  game.RunFrames(4);
  game.StopPlayOut();
  game.Captains().ChooseIntent(session::Intent::Attack);
  PlayOut(played);
  const season::DailyLink link = season::ParseDailyLink(played.Link(season::kDefaultPageAddress));
  EXPECT_EQ(link.date, (CalendarDate{2026, 1, 1}));
  const auto again = DailyMatch::Replayed(link.date, link.actions, session::Session::Log::Kept);
  EXPECT_EQ(again->Json(""), played.Json(""));
  EXPECT_EQ(again->game().Dump(), game.Dump());
  // The same actions on another date's match are another match, or none at all.
  try {
    // Both endings are right: the actions may fail on the other date, which the empty catch
    // accepts, or play through and give other balls.
    const auto other = DailyMatch::Replayed({2026, 1, 2}, link.actions);
    EXPECT_NE(other->BallsText(), played.BallsText());
  } catch (const season::DailyError&) {
  }
}

TEST(DailyMatch, ALinkThatIsNoMatchOfTheDayIsRefusedInOneLine) {
  // A date or a set of actions given twice is refused even when both copies are the same, as with
  // the repeated AAA.
  const struct {
    const char* link;
    const char* says;
  } cases[] = {
      {"http://127.0.0.1:8000/?seed=5", "names no match of the day"},
      {"http://127.0.0.1:8000/", "names no match of the day"},
      {"?daily=2025-02-30&m=AAA", "'2025-02-30' is not a date"},
      {"?daily=2025-06-01&daily=2025-06-02", "two dates"},
      {"?daily=2025-06-01&m=AAA&m=AAA", "two sets of actions"},
  };
  for (const auto& c : cases) {
    try {
      season::ParseDailyLink(c.link);
      ADD_FAILURE() << c.link;
    } catch (const season::DailyError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // The parameters may come in either order, and the text before the question mark does not
  // matter. A link without actions is valid and gives an empty string.
  EXPECT_EQ(season::ParseDailyLink("x?m=AAA&daily=2025-06-01").actions, "AAA");
  EXPECT_EQ(season::ParseDailyLink("?daily=2025-06-01").actions, "");
  // Actions that are not a link's, and actions that do not play on this match.
  EXPECT_THROW(DailyMatch::Replayed({2025, 6, 1}, "AA=A"), season::DailyError);
  // Caught by hand because EXPECT_THROW would check the type alone, and here the whole message
  // matters.
  try {
    DailyMatch::Replayed({2025, 6, 1}, "AQZub3N1Y2gAAQA");  // press 'nosuch'
    ADD_FAILURE() << "replayed";
  } catch (const season::DailyError& e) {
    EXPECT_EQ(std::string(e.what()),
              "the link's actions do not play again: no button 'nosuch' to press again");
  }
}

TEST(DailyMatch, ALinkThatPressesTheHiddenNextInningsLeavesTheChaseAsItWas) {
  const DailyMatch fresh({2025, 6, 1}, session::Session::Log::Kept);
  const auto pressed = DailyMatch::Replayed({2025, 6, 1}, "AQRuZXh0AAEA");  // press 'next'
  pressed->game().RunFrames(5);
  // The replay has run five frames and the fresh match none, so equal states show that neither the
  // press nor the frames moved the chase on.
  EXPECT_EQ(pressed->game().State(), fresh.game().State());
  EXPECT_EQ(pressed->game().scene().sceneName(), "InningsTwo");
}

}  // namespace
