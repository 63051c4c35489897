// The match of the day for the web page: one turn at a time beside the single match, its
// streak's book handed in by the page as text and handed back whenever it changes. Every call
// that can fail returns 0 when done, 2 when refused (dc_daily_error() says why) and 1 for a
// fault of the game itself. Returned strings stay valid until the next call of the same kind.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "season/DailyPlay.h"
#include "session/Session.h"
#include "web/api/Calls.h"
#include "web/api/DailyMatch.h"

namespace {

struct WebDaily {
  std::unique_ptr<season::DailyPlay> play;
  std::string error;
  std::string bookNotice;           // why the book handed in could not be read, until the turn ends
  std::optional<std::string> book;  // the book's text since it last changed, not yet taken
  std::string text;                 // the last string handed out
};

WebDaily& Web() {
  static WebDaily web;
  return web;
}

const char* Hand(std::string text) {
  WebDaily& web = Web();
  web.text = std::move(text);
  return web.text.c_str();
}

season::CalendarDate DateOf(const char* word) {
  const std::string_view date = word != nullptr ? word : "";
  const std::optional<season::CalendarDate> parsed = season::ParseDate(date);
  if (!parsed) throw season::DailyError(season::NoSuchDate(date));
  return *parsed;
}

// The book of `bytes` bytes at `text` (none: a new book); one that cannot be read gives a new
// book, and the page is told why so that it sets the text aside.
season::DailyBook BookOf(WebDaily& web, const char* text, int bytes) {
  web.bookNotice.clear();
  if (bytes == 0) return {};
  try {
    // A book too large to hand over comes as its size alone.
    season::DailyBook::CheckSize(static_cast<std::size_t>(std::max(bytes, 0)));
    if (text == nullptr || bytes < 0) {
      throw season::DailyBookError("the match of the day's streak was not handed over");
    }
    return season::DailyBook::Read(std::string_view(text, static_cast<std::size_t>(bytes)));
  } catch (const season::DailyBookError& e) {
    web.bookNotice = e.what();
    return {};
  }
}

// Opens a turn made by `open`, in place of the one on; refused with one line, the turn on
// left as it was.
template <typename Open>
int Opening(Open&& open) {
  WebDaily& web = Web();
  return web::Guarded(web.error, [&] {
    try {
      std::unique_ptr<season::DailyPlay> play = open(web);
      web.book.reset();
      web.play = std::move(play);
    } catch (const season::DailyError& e) {
      throw session::Refusal(e.what());
    }
  });
}

}  // namespace

session::Session* web::DailyMatch() {
  WebDaily& web = Web();
  return web.play ? &web.play->match().game() : nullptr;
}

void web::AfterDailyFrames() {
  if (WebDaily& web = Web(); web.play) web.play->AfterFrames();
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int dc_daily_most_book_bytes() {
  return static_cast<int>(season::DailyBook::kMostBytes);
}

// The player's turn at the match of `date` (YYYY-MM-DD), with the book of `bytes` bytes at
// `book` (on the heap; 0 bytes for none, a book too large to hand over as its size alone): a
// date played already is a replay, a match begun resumes where it was.
EMSCRIPTEN_KEEPALIVE int dc_daily_open(const char* date, const char* book, int bytes) {
  return Opening([&](WebDaily& web) {
    const season::CalendarDate day = DateOf(date);
    return std::make_unique<season::DailyPlay>(day, BookOf(web, book, bytes),
                                               [](const std::string& text) { Web().book = text; });
  });
}

// The match of a share link's date (YYYY-MM-DD) with its actions (the link's m=), played again
// as it was shared: it counts for nothing and leaves the book as it was.
EMSCRIPTEN_KEEPALIVE int dc_daily_shared(const char* date, const char* actions, const char* book,
                                         int bytes) {
  return Opening([&](WebDaily& web) {
    const season::DailyLink link{DateOf(date), actions != nullptr ? actions : ""};
    return season::DailyPlay::Shared(link, BookOf(web, book, bytes));
  });
}

// The turn as the page shows it (season::DailyPlay::Json) with the share link's page address,
// and "bookNotice" when the book handed in could not be read; "null" with no turn on.
EMSCRIPTEN_KEEPALIVE const char* dc_daily_state(const char* address) {
  WebDaily& web = Web();
  if (!web.play) return Hand("null");
  const std::string_view page = address != nullptr ? address : "";
  nlohmann::ordered_json state =
      web.play->Json(season::IsPageAddress(page) ? page : season::kDefaultPageAddress);
  if (!web.bookNotice.empty()) state["bookNotice"] = web.bookNotice;
  return Hand(state.dump());
}

// The book's text once it has changed since the last call (an action, the match decided), for
// the page to keep; "" when it has not.
EMSCRIPTEN_KEEPALIVE const char* dc_daily_take_book() {
  WebDaily& web = Web();
  std::string book = web.book.value_or("");
  web.book.reset();
  return Hand(std::move(book));
}

// Ends the turn: the page's calls go back to the single match.
EMSCRIPTEN_KEEPALIVE void dc_daily_end() {
  WebDaily& web = Web();
  web.play.reset();
  web.book.reset();
  web.bookNotice.clear();
}

EMSCRIPTEN_KEEPALIVE const char* dc_daily_error() { return Web().error.c_str(); }

}  // extern "C"
