/*
 * Loads the record book from its store, enters a finished season and writes the book back whole.
 * An unreadable book is set aside and replaced by an empty one, so entering goes on with a notice.
 */
#include "season/RecordStore.h"

#include "season/Campaign.h"

namespace season {

LoadedBook LoadBook(const SeasonStore& store) {
  SeasonStore::Loaded loaded = store.Read();
  if (!loaded.text) return {RecordBook{}, std::move(loaded.notice)};
  try {
    return {RecordBook::Read(*loaded.text), {}};
  } catch (const RecordsError& e) {
    return {RecordBook{}, store.SetAside(e.what())};
  }
}

bool EnterFinished(RecordBook& book, const Campaign& campaign, bool onlyIfNew) {
  if (campaign.step() != Step::Finished) return false;
  const SeasonResult& season = campaign.results();
  if (onlyIfNew && book.Holds(RecordBook::Fingerprint(season, campaign.team()))) return false;
  book.Enter(season, campaign.team(), campaign.hub().finish);
  return true;
}

std::string KeepInBook(const SeasonStore& store, const Campaign& campaign, bool onlyIfNew) {
  // Tested before loading, so an unfinished campaign neither reads the file nor sets it aside.
  if (campaign.step() != Step::Finished) return {};
  LoadedBook loaded = LoadBook(store);
  if (!EnterFinished(loaded.book, campaign, onlyIfNew)) return loaded.notice;
  std::string error;
  if (!store.Write(loaded.book.Text(), error)) {
    return loaded.notice.empty() ? error : loaded.notice + "; " + error;
  }
  return loaded.notice;
}

}  // namespace season
