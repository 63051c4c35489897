#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/CalendarDate.h"
#include "season/DailyMatch.h"

namespace season {

// A streak's file that cannot be read: one line, said as it is.
struct DailyBookError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A day's match of the day as the streak counts it: played once, won, lost or tied.
struct DailyDay {
  CalendarDate date;
  DailyOutcome outcome = DailyOutcome::Won;
  bool operator==(const DailyDay&) const = default;
};

// The match of a day begun and not yet decided, to resume where it was.
struct OpenDaily {
  CalendarDate date;
  std::string actions;  // packed as a link packs them
  bool operator==(const OpenDaily&) const = default;
};

// The streak, worked out from the days played.
struct DailyStreak {
  int played = 0;
  int won = 0;
  // Days in a row up to the newest day played: every one played; every one won; and the
  // longest run of days won there has been.
  int playedRun = 0;
  int wonRun = 0;
  int bestWonRun = 0;
};

// The days of the match of the day the player has played, kept locally (daily.json beside the
// season's save, the page's storage dicecricket.daily): each date once, however often its
// match is played again, and the match of a day begun and not yet decided.
//
// Its text: {"kind": "dicecricket daily", "format": 1, "days": [["2025-06-01", "won"], ...],
// "open": {"date": "2025-06-02", "actions": "AAA"} or null}, the days in order of date.
class DailyBook {
 public:
  // The most a streak's file may be, and the most days it may hold: over a century.
  static constexpr std::size_t kMostBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kMostDays = 40'000;
  static constexpr std::size_t kLongestActions = 1024 * 1024;

  // Refuses (DailyBookError, as Read does) a text of `bytes` that is larger, before it is read.
  static void CheckSize(std::size_t bytes);
  // The book of a file's text; DailyBookError with one line for anything that is not one
  // (every value read as what it must be, the days in order and each once).
  static DailyBook Read(std::string_view text);
  std::string Text() const;

  const std::vector<DailyDay>& days() const { return days_; }
  const std::optional<OpenDaily>& open() const { return open_; }
  bool Holds(const CalendarDate& date) const;
  // Enters the decided match of a date not yet held, and closes it if it was open; false,
  // changing nothing, for a date already held (its match played again) or one in play. A book
  // of kMostDays lets its oldest day go.
  bool Enter(const CalendarDate& date, DailyOutcome outcome);
  // Keeps the match of a date not yet held as begun, in place of any other.
  void Open(const CalendarDate& date, std::string actions);

  DailyStreak streak() const;

 private:
  std::vector<DailyDay> days_;
  std::optional<OpenDaily> open_;
};

// "Played 12, won 7; in a row: 4 played, 3 won (best 5)".
std::string StreakText(const DailyStreak& streak);
// {"played", "won", "playedRun", "wonRun", "bestWonRun"}.
nlohmann::ordered_json StreakJson(const DailyStreak& streak);

}  // namespace season
