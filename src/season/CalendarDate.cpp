#include "season/CalendarDate.h"

#include <algorithm>
#include <array>

#include "platform/ShownWord.h"

namespace season {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
// The days of the 400 years of the Gregorian cycle, and of its years, counted from March, so
// that a leap day comes last in its year.
constexpr std::int64_t kDaysPerEra = 146'097;

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysIn(int year, int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The digits of `word` from `at` for `count` characters as a number, or -1 when any is not a
// digit.
int Digits(std::string_view word, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (word[i] < '0' || word[i] > '9') return -1;
    value = value * 10 + (word[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view word) {
  if (word.size() != 10 || word[4] != '-' || word[7] != '-') return std::nullopt;
  const CalendarDate date{Digits(word, 0, 4), Digits(word, 5, 2), Digits(word, 8, 2)};
  if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysIn(date.year, date.month) || date < kFirstDate || date > kLastDate) {
    return std::nullopt;
  }
  return date;
}

std::string NoSuchDate(std::string_view word) {
  return "'" + platform::ShownWord(word) + "' is not a date: give one as YYYY-MM-DD, from " +
         DateText(kFirstDate) + " to " + DateText(kLastDate);
}

std::string DateText(const CalendarDate& date) {
  std::array<char, 11> text{};
  const auto put = [&text](std::size_t at, std::size_t count, int value) {
    for (std::size_t i = at + count; i-- > at; value /= 10) {
      text[i] = static_cast<char>('0' + value % 10);
    }
  };
  put(0, 4, date.year);
  text[4] = '-';
  put(5, 2, date.month);
  text[7] = '-';
  put(8, 2, date.day);
  return std::string(text.data(), 10);
}

std::int64_t DayNumber(const CalendarDate& date) {
  // Years counted from March: January and February belong to the year before.
  const std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  const std::int64_t era = year / 400;  // the dates held are all after year 0
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t month = date.month > 2 ? date.month - 3 : date.month + 9;
  const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719,468 days from 0000-03-01 to 1970-01-01.
  return era * kDaysPerEra + dayOfEra - 719'468;
}

CalendarDate DateOfDay(std::int64_t day) {
  const std::int64_t days = day + 719'468;
  const std::int64_t era = (days >= 0 ? days : days - kDaysPerEra + 1) / kDaysPerEra;
  const std::int64_t dayOfEra = days - era * kDaysPerEra;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int dayOfMonth = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, dayOfMonth};
}

CalendarDate UtcDateOf(std::int64_t seconds) {
  const std::int64_t day = (seconds >= 0 ? seconds : seconds - kSecondsPerDay + 1) / kSecondsPerDay;
  return DateOfDay(std::clamp(day, DayNumber(kFirstDate), DayNumber(kLastDate)));
}

}  // namespace season
