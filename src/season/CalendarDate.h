#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace season {

// A day of the Gregorian calendar, as the match of the day and its streak count days: UTC
// dates from 1970-01-01 to 9999-12-31.
struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's last
  auto operator<=>(const CalendarDate&) const = default;
};

inline constexpr CalendarDate kFirstDate{1970, 1, 1};
inline constexpr CalendarDate kLastDate{9999, 12, 31};

// "2025-06-01": four digits, a dash, two, a dash, two, naming a date from kFirstDate to
// kLastDate; nothing for any other word ("2025-6-1", "2025-02-30", " 2025-06-01").
std::optional<CalendarDate> ParseDate(std::string_view word);
// The one line that refuses a word ParseDate does not take.
std::string NoSuchDate(std::string_view word);
// "2025-06-01".
std::string DateText(const CalendarDate& date);

// The days from 1970-01-01 to the date (0 for that day itself), and back.
std::int64_t DayNumber(const CalendarDate& date);
CalendarDate DateOfDay(std::int64_t day);

// The UTC date of a moment given as seconds since 1970-01-01 00:00 UTC, held to the dates
// above.
CalendarDate UtcDateOf(std::int64_t seconds);

}  // namespace season
