// libFuzzer over what the program reads back of its own saving, the saved files a player can
// hand it: a season's save (its first byte anything but 'J', 'R', 'B' or 'D'), as the terminal
// and the page load it, (first byte 'J') the page's saved single match, its seed and actions
// played through the calls the page's module makes, (first byte 'R') a title race as the page's
// forecast worker is handed one, and the tally it hands back, (first byte 'B') the player's
// record book, read and shown as the Records screens show it, or (first byte 'D') the streak of
// the match of the day. The rest of the input is the file. Any crash, leak or undefined
// behaviour is a fault; a file that is not a save is only refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "season/Campaign.h"
#include "season/DailyBook.h"
#include "season/RecordBook.h"
#include "season/RecordsView.h"
#include "season/TitleRaceJson.h"
#include "session/Refusal.h"
#include "session/SavedValue.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace {

// Frames and entries one input may replay, so that a run stays a few milliseconds however
// large its counts.
constexpr long long kFrameBudget = 300;
constexpr long long kEntryBudget = 200;

// A season's save. One that loads saves itself again, and that save loads as the same season:
// a save that did not bring its season back would be lost play.
void LoadSeason(std::string_view text) {
  const season::LoadLimits limits{{kEntryBudget, kFrameBudget}, {}};
  std::unique_ptr<season::Campaign> campaign;
  try {
    campaign = season::Campaign::Load(text, limits);
  } catch (const season::CampaignError&) {
    return;
  }
  campaign->hub();
  const std::string saved = campaign->Save();
  // The journals saved may merge runs of frames, never add any: the same frames suffice.
  const season::LoadLimits again{{2 * kEntryBudget, kFrameBudget}, {}};
  try {
    if (season::Campaign::Load(saved, again)->Save() != saved) std::abort();
  } catch (const season::CampaignError&) {
    std::abort();
  }
}

// The page's saved match: {"seed": "8", "entries": [[frame, "p", id] | [frame, "s", id,
// index] | [frame, "e"], ...], "frame": end}, played from a new game of the seed at those
// frames until the game refuses an action, as the page's replay does.
void ReplayPageMatch(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return;
  constexpr std::string_view kKinds[] = {"p", "s", "e"};
  try {
    const session::SavedValue match(json, "it");
    const auto seed = session::ParseSeed(match["seed"].Text(20));
    if (!seed) return;
    session::Session game(*seed);
    long long at = 0;
    long long framesLeft = kFrameBudget;
    const auto runTo = [&](const session::SavedValue& frame) {
      const long long to = frame.Whole(at, at + framesLeft);
      if (to > at) game.RunFrames(to - at);
      framesLeft -= to - at;
      at = to;
    };
    for (const session::SavedValue& entry : match["entries"].Items(kEntryBudget, "entry")) {
      const auto parts = entry.Items(4, "part");
      if (parts.size() < 2) return;
      runTo(parts[0]);
      const std::size_t kind = parts[1].Word(kKinds);
      if (kind != 2 && parts.size() < 3) return;
      if (kind == 0) game.Press(parts[2].Text(64));
      if (kind == 1 && parts.size() == 4) {
        game.Select(parts[2].Text(64), parts[3].Whole(INT32_MIN, INT32_MAX));
      }
      if (kind == 2) game.SimulateToEnd();
    }
    runTo(match["frame"]);
  } catch (const session::SaveRefusal&) {
  } catch (const session::Refusal&) {
  }
}

// The streak of the match of the day. One that reads writes itself again as a text that reads
// as the same streak: a book that did not come back whole would lose days played.
void ReadDailyBook(std::string_view text) {
  std::string written;
  try {
    written = season::DailyBook::Read(text).Text();
  } catch (const season::DailyBookError&) {
    return;
  }
  try {
    if (season::DailyBook::Read(written).Text() != written) std::abort();
  } catch (const season::DailyBookError&) {
    std::abort();
  }
}

// The record book. One that reads writes itself again as a book that reads the same, and its
// records can be worked out and shown.
void ReadBook(std::string_view text) {
  std::string written;
  try {
    const season::RecordBook book = season::RecordBook::Read(text);
    season::RecordsJson(season::ViewOf(book)).dump();
    written = book.Text();
  } catch (const season::RecordsError&) {
    return;
  }
  try {
    if (season::RecordBook::Read(written).Text() != written) std::abort();
  } catch (const season::RecordsError&) {
    std::abort();
  }
}

// A title race: a request that reads plays one continuation (its matches refused if they are
// not the season's own); else it is read as a tally.
void PlayRace(std::string_view text) {
  try {
    const season::TitleRaceRequest request = season::ParseRequest(text);
    season::PlayTitleRace(request, 0, 1);
  } catch (const season::TitleRaceError&) {
    try {
      season::ParseTally(text);
    } catch (const season::TitleRaceError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 'J') {
    ReplayPageMatch(text);
  } else if (data[0] == 'D') {
    ReadDailyBook(text);
  } else if (data[0] == 'R') {
    PlayRace(text);
  } else if (data[0] == 'B') {
    ReadBook(text);
  } else {
    LoadSeason(text);
  }
  return 0;
}
