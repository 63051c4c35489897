#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "season/DailyBook.h"
#include "season/DailyMatch.h"

namespace season {

// The player's turn at the match of a day, with his streak: what both front ends do with it,
// once. A date not yet in the book counts: the match begun is kept in the book after every
// action (and resumed where it was when the same date is opened again), and once decided it
// enters the book. A date already played is a replay from the handover, which counts for
// nothing. The front end keeps the book's text where it belongs (a file, the page's storage).
class DailyPlay {
 public:
  // Opens the date's match with the book as it was read (an empty one when there was none or
  // it was set aside); `keep` is given the book's text whenever it changes.
  DailyPlay(const CalendarDate& date, DailyBook book, std::function<void(const std::string&)> keep,
            session::Session::Log log = session::Session::Log::Dropped);
  // A match of the day as a share link plays it again: the date's match with the link's actions,
  // which counts for nothing and leaves the book as it is. DailyError when the actions cannot
  // be read or do not play again.
  static std::unique_ptr<DailyPlay> Shared(
      const DailyLink& link, DailyBook book,
      session::Session::Log log = session::Session::Log::Dropped);
  ~DailyPlay();
  DailyPlay(const DailyPlay&) = delete;
  DailyPlay& operator=(const DailyPlay&) = delete;

  DailyMatch& match() { return *match_; }
  const DailyMatch& match() const { return *match_; }
  const DailyBook& book() const { return book_; }
  // Whether this turn counts for the streak: its date was not in the book when it opened, and
  // it is the player's own, not a share link's.
  bool counts() const { return counts_; }
  // The streak as the turn opens: "Your first match of the day", or as StreakText has it.
  std::string OpeningStreakText() const;
  // The streak under the result: StreakText's, after "A replay: it counts for nothing. " when
  // the turn does not count.
  std::string ResultStreakText() const;
  // Whether the match was resumed from the book, where it was left.
  bool resumed() const { return resumed_; }
  // One line to say as the match opens: a replay that counts for nothing, a match begun that
  // could not be resumed; "" when there is nothing to say.
  const std::string& notice() const { return notice_; }

  // Looks at the match after frames have run: once it is decided, a turn that counts enters
  // the book. Cheap enough for every frame.
  void AfterFrames();

  // {"counts", "resumed", "shared", "notice", "entered", "streak": {...}, "texts": {"situation",
  // "captaining", "openingStreak", "resultStreak"}, "match": {...}} with the match as
  // DailyMatch::Json has it and the texts the turn's screens show.
  nlohmann::ordered_json Json(std::string_view pageAddress) const;

 private:
  DailyPlay(std::unique_ptr<DailyMatch> shared, DailyBook book);
  // The book after an action, or the decided match entered.
  void Keep();

  CalendarDate date_;
  DailyBook book_;
  std::function<void(const std::string&)> keep_;
  std::unique_ptr<DailyMatch> match_;
  bool counts_ = false;
  bool resumed_ = false;
  bool entered_ = false;
  bool shared_ = false;
  std::string notice_;
};

}  // namespace season
