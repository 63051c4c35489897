#pragma once

#include <string>

#include "season/RecordBook.h"
#include "season/SeasonStore.h"

namespace season {

class Campaign;

// The record book's file, records.json beside the season's save.
inline constexpr StoredFile kRecordBookFile{"the record book", "keep the records",
                                            "a new book is begun", RecordBook::kMostBytes};
inline constexpr const char* kRecordBookName = "records.json";

// The book in `store`; an empty one when there is none. One that cannot be read is set aside
// as records.json.damaged, never lost, and `notice` says so in one line.
struct LoadedBook {
  RecordBook book;
  std::string notice;
};
LoadedBook LoadBook(const SeasonStore& store);

// Enters the campaign's season into the book once it is finished; `onlyIfNew`: not when the
// book already lists it (a finished season loaded again). Whether it was entered.
bool EnterFinished(RecordBook& book, const Campaign& campaign, bool onlyIfNew);

// The same for the book in `store`, written whole: what there is to say in one line (a damaged
// book set aside, a write that failed), else "".
std::string KeepInBook(const SeasonStore& store, const Campaign& campaign, bool onlyIfNew);

}  // namespace season
