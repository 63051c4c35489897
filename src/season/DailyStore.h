#pragma once

#include <string>

#include "season/DailyBook.h"
#include "season/SeasonStore.h"

namespace season {

// The streak's file, daily.json beside the season's save.
inline constexpr StoredFile kDailyFile{"the match of the day's streak", "keep the streak",
                                       "a new streak is begun", DailyBook::kMostBytes};
inline constexpr const char* kDailyName = "daily.json";

// The book in `store`; an empty one when there is none. One that cannot be read is set aside
// as daily.json.damaged, never lost, and `notice` says so in one line.
struct LoadedDailyBook {
  DailyBook book;
  std::string notice;
};
LoadedDailyBook LoadDailyBook(const SeasonStore& store);

}  // namespace season
