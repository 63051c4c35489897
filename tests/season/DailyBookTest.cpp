/*
 * Follows a streak of daily matches from the book in memory, to its text, to its file on disk, and
 * on to the turns that fill it. A book takes decided dates and at most one open match, and its
 * text must read back as the same book. The store tests load and write that text, setting an
 * unreadable file aside. The DailyPlay tests catch the text a turn hands to its callback and read
 * it into a new book, which begins the next turn. What that book holds for the date decides
 * whether the turn counts, is a replay, or resumes.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/TempFolder.h"
#include "season/DailyBook.h"
#include "season/DailyPlay.h"
#include "season/DailyStore.h"
#include "session/Session.h"

namespace {

using season::CalendarDate;
using season::DailyBook;
using season::DailyOutcome;
using testing_support::ReadFile;
using testing_support::TempFolder;

// The object is left open after the comma, so a case adds its remaining fields and the closing
// brace. With a good kind and format already in place, a case is refused for its own fault and not
// for its header.
constexpr const char* kStart = R"({"kind": "dicecricket daily", "format": 1, )";

// Enters the days in the order given, without sorting them. Enter must accept each one, so a list
// with a repeated date or an InPlay outcome fails the test that passed it.
DailyBook BookOf(const std::vector<std::pair<CalendarDate, DailyOutcome>>& days) {
  DailyBook book;
  for (const auto& [date, outcome] : days) EXPECT_TRUE(book.Enter(date, outcome));
  return book;
}

TEST(DailyBook, KeepsEachDateOnceInOrderAndReadsBackWhatItWrote) {
  // The later date goes in first, so the order of the text below comes from the book and not from
  // the calls.
  DailyBook book = BookOf({{{2025, 6, 3}, DailyOutcome::Lost}, {{2025, 6, 1}, DailyOutcome::Won}});
  EXPECT_FALSE(book.Enter({2025, 6, 1}, DailyOutcome::Lost))
      << "a date played again counts no more";
  // A match still in play has no result to count: Enter answers false, and 9 June does not appear
  // in the text below.
  EXPECT_FALSE(book.Enter({2025, 6, 9}, DailyOutcome::InPlay));
  book.Open({2025, 6, 1}, "AAA");  // a date played is never open again
  EXPECT_FALSE(book.open());
  book.Open({2025, 6, 4}, "AAA");
  book.Open({2025, 6, 5}, "AgAB");  // one match open at a time
  // The exact text pins the order of the keys, the lack of spaces and the closing newline. Its
  // open match is of 5 June, since the second Open took the place of the one of 4 June.
  EXPECT_EQ(book.Text(), R"({"kind":"dicecricket daily","format":1,"days":[["2025-06-01","won"],)"
                         R"(["2025-06-03","lost"]],"open":{"date":"2025-06-05","actions":"AgAB"}})"
                         "\n");
  const DailyBook back = DailyBook::Read(book.Text());
  EXPECT_EQ(back.days(), book.days());
  EXPECT_EQ(back.open(), book.open());
  EXPECT_TRUE(book.Enter({2025, 6, 5}, DailyOutcome::Tied));
  EXPECT_FALSE(book.open()) << "the open match, once decided, is a day played";
}

TEST(DailyBook, TheStreakCountsDaysInARowUpToTheNewestPlayed) {
  // 2025 is not a leap year, so d1 to d4 are four days in a row, from 27 February to 2 March. d6
  // is 4 March, which leaves 3 March unplayed.
  const CalendarDate d1{2025, 2, 27}, d2{2025, 2, 28}, d3{2025, 3, 1}, d4{2025, 3, 2},
      d6{2025, 3, 4};
  const auto won = DailyOutcome::Won, lost = DailyOutcome::Lost, tied = DailyOutcome::Tied;
  // A tie is a day played but not won: won, tied, won, won gives a played run of 4, a won run of 2
  // and a best of 2. A day missed ends both runs: three wins, a gap and a win leave both at 1,
  // while the best stays 3.
  const struct {
    std::vector<std::pair<CalendarDate, DailyOutcome>> days;
    season::DailyStreak streak;  // played, won, playedRun, wonRun, bestWonRun
  } cases[] = {
      {{}, {0, 0, 0, 0, 0}},
      {{{d1, won}}, {1, 1, 1, 1, 1}},
      {{{d1, won}, {d2, won}, {d3, won}}, {3, 3, 3, 3, 3}},  // across the month's end
      {{{d1, won}, {d2, won}, {d3, lost}}, {3, 2, 3, 0, 2}},
      {{{d1, won}, {d2, tied}, {d3, won}, {d4, won}}, {4, 3, 4, 2, 2}},
      {{{d1, won}, {d2, won}, {d3, won}, {d6, won}}, {4, 4, 1, 1, 3}},  // a day missed
      {{{d6, won}, {d1, won}}, {2, 2, 1, 1, 1}},                        // entered out of order
  };
  for (const auto& c : cases) {
    const season::DailyStreak streak = BookOf(c.days).streak();
    SCOPED_TRACE(season::StreakText(streak));
    EXPECT_EQ(streak.played, c.streak.played);
    EXPECT_EQ(streak.won, c.streak.won);
    EXPECT_EQ(streak.playedRun, c.streak.playedRun);
    EXPECT_EQ(streak.wonRun, c.streak.wonRun);
    EXPECT_EQ(streak.bestWonRun, c.streak.bestWonRun);
  }
  EXPECT_EQ(season::StreakText({12, 7, 4, 3, 5}),
            "Played 12, won 7; in a row: 4 played, 3 won (best 5)");
}

TEST(DailyBook, WhatIsNotAStreakIsRefusedInOneLine) {
  const std::string start = kStart;
  // In the last case the filler alone is as long as the most a book may be, so the text around it
  // takes the whole over the limit.
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"{", "it is not JSON"},
      {R"({"kind": "dicecricket season", "format": 1, "days": [], "open": null})",
       "it is not a streak of the match of the day"},
      {R"({"kind": "dicecricket daily", "format": 2, "days": [], "open": null})",
       "another format (2; this build reads 1)"},
      {start + R"("days": {}, "open": null})", "its \"days\" is not a list"},
      {start + R"("days": [["2025-06-01"]], "open": null})",
       "day 1 of its \"days\" is not a date and its result"},
      {start + R"("days": [["2025-02-30", "won"]], "open": null})", "is not a date"},
      {start + R"("days": [["2025-06-01", "drawn"]], "open": null})", "is none of \"won\""},
      {start + R"("days": [["2025-06-02", "won"], ["2025-06-01", "won"]], "open": null})",
       "day 2 of its \"days\" is not after the day before it"},
      {start + R"("days": [["2025-06-01", "won"], ["2025-06-01", "lost"]], "open": null})",
       "day 2 of its \"days\" is not after the day before it"},
      {start + R"("days": [["2025-06-01", "won"]], "open": {"date": "2025-06-01", "actions": ""}})",
       "is of a day already played"},
      {start + R"("days": [], "open": {"date": "2025-06-01", "actions": 5}})",
       "the actions of its \"open\" is not text"},
      {start + R"("days": []})", "it has no \"open\""},
      {start + R"("days": [], "open": null, "x": ")" + std::string(DailyBook::kMostBytes, 'x') +
           "\"}",
       "larger than any streak's file"},
  };
  for (const auto& c : cases) {
    // Cut to 120 characters, as the oversized case would otherwise fill the log when it fails.
    SCOPED_TRACE(c.text.substr(0, 120));
    try {
      DailyBook::Read(c.text);
      // Reached only when Read returns instead of throwing.
      ADD_FAILURE() << "read as a streak";
    } catch (const season::DailyBookError& e) {
      const std::string said = e.what();
      // Searching backwards from position 0 can match only at the very start, so this asks that
      // the message begin with these words.
      EXPECT_EQ(said.rfind("the match of the day's streak cannot be read: ", 0), 0U) << said;
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
  }
}

TEST(DailyStore, AStreakThatCannotBeReadIsSetAsideAndSaid) {
  TempFolder folder;
  const season::SeasonStore store(folder.path().string(), season::kDailyName, season::kDailyFile);
  EXPECT_TRUE(season::LoadDailyBook(store).book.days().empty()) << "no file: a new streak";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the store reads it.
  std::ofstream(folder.path() / "daily.json") << "not a streak";
  const season::LoadedDailyBook loaded = season::LoadDailyBook(store);
  EXPECT_TRUE(loaded.book.days().empty());
  EXPECT_EQ(loaded.notice,
            "the match of the day's streak cannot be read: it is not JSON; it is kept as '" +
                (folder.path() / "daily.json.damaged").string() + "' and a new streak is begun");
  EXPECT_EQ(ReadFile(folder.path() / "daily.json.damaged"), "not a streak");
  // Written whole, keeping the file's mode, and read back.
  std::string error;
  // This first write leaves a file whose mode can be changed; the second write below must then
  // keep that mode.
  ASSERT_TRUE(store.Write(BookOf({{{2025, 6, 1}, DailyOutcome::Won}}).Text(), error)) << error;
  ::chmod((folder.path() / "daily.json").c_str(), 0640);
  ASSERT_TRUE(store.Write(BookOf({{{2025, 6, 2}, DailyOutcome::Won}}).Text(), error)) << error;
  struct stat info {};
  ::stat((folder.path() / "daily.json").c_str(), &info);
  // The mask leaves the permission bits and drops the file type that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0640U);
  // Two books of one day each were written, so a single day shows that the second replaced the
  // first.
  EXPECT_EQ(season::LoadDailyBook(store).book.days().size(), 1U);
  // The whole listing is compared, so a working file left behind by a write would fail here.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"daily.json", "daily.json.damaged"}));
}

// Plays the turn's match out with simulate runs, looking at it after every frame as the front
// ends do.
void PlayOut(season::DailyPlay& turn) {
  session::Session& game = turn.match().game();
  // The limit of 2000 frames ends the loop even if the match is never decided; the caller's checks
  // then fail instead of the test hanging.
  for (int frame = 0; frame < 2000 && turn.match().outcome() == DailyOutcome::InPlay; ++frame) {
    // Simulate gives null when there is no such button to press, and a run already under way is
    // left to go on without another press.
    if (const platform::Button* simulate = game.Simulate(); simulate && !game.Simulating()) {
      game.Press(*simulate);
    }
    game.RunFrames(1);
    // Called in the same pass as the frame, so the turn also sees the frame that decides the match
    // before the loop ends.
    turn.AfterFrames();
  }
}

TEST(DailyPlay, ADateCountsOnceItsMatchIsDecidedAndAReplayCountsForNothing) {
  const CalendarDate date{2025, 6, 2};
  // Collects each text handed over: the last one is the finished book, and an empty list shows
  // that nothing was kept. It is declared before the turns because their callback refers to it.
  std::vector<std::string> kept;
  const auto keep = [&kept](const std::string& text) { kept.push_back(text); };
  season::DailyPlay first(date, DailyBook{}, keep);
  EXPECT_TRUE(first.counts());
  EXPECT_EQ(first.notice(), "");
  PlayOut(first);
  ASSERT_FALSE(kept.empty());
  const DailyBook entered = DailyBook::Read(kept.back());
  ASSERT_EQ(entered.days().size(), 1U);
  EXPECT_EQ(entered.days()[0], (season::DailyDay{date, first.match().outcome()}));
  EXPECT_FALSE(entered.open());
  EXPECT_EQ(first.Json("").at("entered"), true);

  // Emptied so that the check after the replay concerns the replay alone.
  kept.clear();
  season::DailyPlay again(date, entered, keep);
  EXPECT_FALSE(again.counts());
  EXPECT_EQ(again.notice(),
            "The match of the day 2025-06-02 is played already: this one is a replay and counts "
            "for nothing");
  EXPECT_EQ(again.match().handover().runs, first.match().handover().runs);
  PlayOut(again);
  EXPECT_TRUE(kept.empty()) << "a replay changes nothing of the book";

  // A share link's turn is the match as it was played, and counts for nothing either.
  const season::DailyLink link = season::ParseDailyLink(first.match().Link(""));
  const auto shared = season::DailyPlay::Shared(link, DailyBook{});
  EXPECT_FALSE(shared->counts());
  EXPECT_EQ(shared->Json("").at("shared"), true);
  // The share line holds the result and the balls, so equal lines mean that the link alone brought
  // back the whole match.
  EXPECT_EQ(shared->match().ShareLine(""), first.match().ShareLine(""));
  shared->AfterFrames();
  EXPECT_EQ(shared->book().Text(), DailyBook{}.Text());
  // These actions press a button 'nosuch'. A shared turn has no match to fall back on and throws,
  // whereas a resumed turn starts again from the handover.
  EXPECT_THROW(season::DailyPlay::Shared({date, "AQZub3N1Y2gAAQA"}, DailyBook{}),
               season::DailyError);
}

TEST(DailyPlay, AMatchBegunIsKeptAfterEveryActionAndResumedWhereItWas) {
  const CalendarDate date{2026, 1, 1};
  std::string kept;
  const auto keep = [&kept](const std::string& text) { kept = text; };
  std::optional<session::MatchState> left;
  {
    // AfterFrames is not called in this block, so what kept holds at its end got there without it.
    // The turn is gone before the next one resumes from that text.
    season::DailyPlay turn(date, DailyBook{}, keep);
    session::Session& game = turn.match().game();
    game.Captains().ChooseIntent(session::Intent::Attack);
    game.Press("bowl");
    game.RunFrames(3);
    game.Press("bowl");
    game.RunFrames(3);
    left = game.State();
  }
  const DailyBook book = DailyBook::Read(kept);
  ASSERT_TRUE(book.open());
  EXPECT_EQ(book.open()->date, date);
  season::DailyPlay resumed(date, book, keep);
  EXPECT_TRUE(resumed.resumed());
  EXPECT_TRUE(resumed.counts());
  // Three frames ran after the last press above, so the resumed match runs three as well before
  // the two states are compared.
  resumed.match().game().RunFrames(3);
  EXPECT_EQ(resumed.match().game().State(), left);
  EXPECT_EQ(resumed.match().game().Captains().View().intent, session::Intent::Attack);

  // Actions that do not play again are said, and the match starts from the handover.
  DailyBook damaged = book;
  // Opening the same date again replaces its actions, in a copy that leaves book as it was.
  damaged.Open(date, "AQZub3N1Y2gAAQA");
  season::DailyPlay fresh(date, damaged, keep);
  EXPECT_FALSE(fresh.resumed());
  EXPECT_EQ(fresh.notice(),
            "The match of the day begun on this date could not be resumed (the link's actions do "
            "not play again: no button 'nosuch' to press again): it starts again from the "
            "handover");
  // An empty journal shows that nothing of the failed actions is carried into the fresh match.
  EXPECT_EQ(fresh.match().journal().entries().size(), 0U);
}

}  // namespace
