/*
 * Reads three environment variables over the built-in defaults. Each is checked on its own, so one
 * bad value costs a warning and keeps its default while the others still apply; boardWatched is
 * not read here.
 */
#include "match/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ostream>

namespace cricket {

namespace {
constexpr std::uint64_t kMaxReadyFrames = 100'000;

// The unsigned char matters: isdigit is undefined for the negative values a plain char can hold.
bool SevenDigits(const std::string& text) {
  return text.size() == 7 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

GameSettings GameSettings::FromEnvironment(std::ostream& warnings) {
  GameSettings settings;
  if (const char* id = std::getenv("DICECRICKET_AD_GAME_ID")) {
    // The identifier itself is never echoed.
    if (SevenDigits(id)) {
      settings.adGameId = id;
    } else {
      warnings << "dicecricket: DICECRICKET_AD_GAME_ID must be seven digits; using the default\n";
    }
  }
  if (const char* frames = std::getenv("DICECRICKET_AD_READY_FRAMES")) {
    std::uint64_t value = 0;
    const char* end = frames + std::char_traits<char>::length(frames);
    auto [stop, ec] = std::from_chars(frames, end, value);
    // The whole text must be used up: "12x" stops early, "-1" and an empty text fail to parse, and
    // 100001 is over the limit.
    if (ec == std::errc() && stop == end && *frames != '\0' && value <= kMaxReadyFrames) {
      settings.adReadyFrames = value;
    } else {
      warnings << "dicecricket: DICECRICKET_AD_READY_FRAMES must be a whole number from 0 to "
               << kMaxReadyFrames << "; using " << settings.adReadyFrames << "\n";
    }
  }
  if (const char* text = std::getenv("DICECRICKET_COMMUNITY_TEXT")) {
    const std::string value(text);
    // Only control characters are refused. Bytes from 0x80 up pass, so UTF-8 text is accepted, and
    // the limit of 80 counts bytes.
    const bool printable = std::all_of(value.begin(), value.end(),
                                       [](unsigned char c) { return c >= 0x20 && c != 0x7f; });
    if (!value.empty() && value.size() <= 80 && printable) {
      settings.communityText = value;
    } else {
      warnings << "dicecricket: DICECRICKET_COMMUNITY_TEXT must be 1 to 80 printable characters; "
                  "using the default\n";
    }
  }
  return settings;
}

}  // namespace cricket
