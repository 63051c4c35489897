// The player's record book for the web page: the page keeps the book's text in its storage and
// hands it over; the game reads it, enters a finished season and describes it. Every call that
// can fail returns 0 when done and 2 when refused (dc_records_error() says why). Returned
// strings stay valid until the next call.
#include <cstddef>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "season/RecordBook.h"
#include "season/RecordStore.h"
#include "season/RecordsView.h"
#include "web/api/Calls.h"
#include "web/api/SeasonMatch.h"

namespace {

struct WebRecords {
  std::string error;
  std::string text;  // the last string handed out
};

WebRecords& Web() {
  static WebRecords web;
  return web;
}

// The book the page handed over: none yet for no bytes; one too large to hand over comes as
// its size alone, with no text, and is refused for it.
season::RecordBook BookOf(const char* text, int bytes) {
  if (bytes <= 0) return {};
  season::RecordBook::CheckSize(static_cast<std::size_t>(bytes));
  if (text == nullptr) {
    throw season::RecordsError("the record book cannot be read: it was not handed over");
  }
  return season::RecordBook::Read(std::string_view(text, static_cast<std::size_t>(bytes)));
}

template <class Request>
int Attempt(Request&& request) {
  WebRecords& web = Web();
  return web::Guarded(web.error, [&] {
    try {
      request(web);
    } catch (const season::RecordsError& e) {
      throw session::Refusal(e.what());
    }
  });
}

}  // namespace

extern "C" {

// The most bytes a book may have: the page hands no larger one over.
EMSCRIPTEN_KEEPALIVE int dc_records_most_bytes() {
  return static_cast<int>(season::RecordBook::kMostBytes);
}

// The book of `bytes` bytes at `book` with the finished season on entered (`onlyIfNew`: not
// when the book lists it already); its new text by dc_records_text(), or '' when nothing was
// entered. Refused for a book that cannot be read.
EMSCRIPTEN_KEEPALIVE int dc_records_enter(const char* book, int bytes, int onlyIfNew) {
  return Attempt([&](WebRecords& web) {
    season::RecordBook records = BookOf(book, bytes);
    const season::Campaign* campaign = web::SeasonCampaign();
    const bool entered =
        campaign != nullptr && season::EnterFinished(records, *campaign, onlyIfNew != 0);
    web.text = entered ? records.Text() : std::string();
  });
}

// What the Records screen shows of the book, as JSON (by dc_records_text()); refused for a
// book that cannot be read.
EMSCRIPTEN_KEEPALIVE int dc_records_view(const char* book, int bytes) {
  return Attempt([&](WebRecords& web) {
    web.text = season::RecordsJson(season::ViewOf(BookOf(book, bytes))).dump();
  });
}

EMSCRIPTEN_KEEPALIVE const char* dc_records_text() { return Web().text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* dc_records_error() { return Web().error.c_str(); }

}  // extern "C"
