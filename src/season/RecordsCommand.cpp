/*
 * Loads the record book, makes its view and prints that as text or JSON. Any notice from loading
 * goes to the error stream and ends the command with status 1, before any output.
 */
#include "season/RecordsCommand.h"

#include <ostream>

#include "season/RecordStore.h"
#include "season/RecordsText.h"
#include "season/RecordsView.h"

namespace season {

int RunRecordsCommand(bool json, std::ostream& out, std::ostream& err) {
  const SeasonStore store(kRecordBookName, kRecordBookFile);
  const LoadedBook loaded = LoadBook(store);
  if (!loaded.notice.empty()) {
    err << "dicecricket: " << loaded.notice << '\n';
    return 1;
  }
  const RecordsView view = ViewOf(loaded.book);
  if (json) {
    out << RecordsJson(view).dump() << '\n';
  } else {
    WriteRecords(view, out);
  }
  return 0;
}

}  // namespace season
