/*
 * Reads and parses the stored book, falling back to an empty one; only a DailyBookError sets the
 * file aside.
 */
#include "season/DailyStore.h"

namespace season {

LoadedDailyBook LoadDailyBook(const SeasonStore& store) {
  SeasonStore::Loaded loaded = store.Read();
  if (!loaded.text) return {DailyBook{}, std::move(loaded.notice)};
  try {
    return {DailyBook::Read(*loaded.text), {}};
  } catch (const DailyBookError& e) {
    return {DailyBook{}, store.SetAside(e.what())};
  }
}

}  // namespace season
