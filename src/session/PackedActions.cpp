/*
 * Packs a journal of a player's actions into the short text of a link and reads it back. The bytes
 * are a list of widget ids, then for each action the frames run before it, its code and any value,
 * and last the frames after the final action. Numbers are varints and the whole is written in
 * base64. PackActions and UnpackActions must agree on every code and value, while the reader also
 * checks limits and throws SaveRefusal through Refuse when the text breaks one.
 */
#include "session/PackedActions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "session/Captains.h"
#include "session/SavedValue.h"
#include "session/Session.h"

namespace session {

namespace {

using Kind = Journal::Entry::Kind;

// A letter's position is its six-bit value, for writing and reading alike.
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The most a varint of a link may be, as the page reads them: past 2^35 it is refused.
constexpr std::uint64_t kLargestNumber = std::uint64_t{1} << 35;
constexpr std::size_t kLongestId = 64;
constexpr std::size_t kMostIds = 1000;
constexpr int kBowlerCards = 6;

// Captain mode's actions and what follows them, in the order of their codes after the ids'.
constexpr std::array<Kind, 7> kAfterIds{Kind::Mode,        Kind::Intent, Kind::Plan, Kind::Bowler,
                                        Kind::StopPlayOut, Kind::Die,    Kind::Hold};

bool IsIdLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xac 0x02.
// Zero still takes one byte.
void PutNumber(std::vector<std::uint8_t>& bytes, std::uint64_t n) {
  for (; n >= 0x80; n >>= 7) bytes.push_back(static_cast<std::uint8_t>((n & 0x7f) | 0x80));
  bytes.push_back(static_cast<std::uint8_t>(n));
}

// Three bytes make four letters; one or two left over make two or three, with no padding. A
// journal of only 5 frames is the bytes 0 and 5 and comes out as "AAU".
std::string Base64(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      group = group << 8 | (i < left ? bytes[at + i] : 0U);
    }
    for (std::size_t i = 0; i <= left; ++i) text.push_back(kBase64[group >> (18 - 6 * i) & 0x3f]);
  }
  return text;
}

[[noreturn]] void Refuse(const std::string& why) { throw SaveRefusal("the link's actions " + why); }

std::vector<std::uint8_t> FromBase64(std::string_view text) {
  // One letter past a group of four holds six bits, too few for a byte, so no packed text has such
  // a length.
  if (text.size() % 4 == 1) Refuse("are cut short");
  std::vector<std::uint8_t> bytes;
  std::uint32_t group = 0;
  int bits = 0;
  for (const char c : text) {
    const std::size_t value = kBase64.find(c);
    if (value == std::string_view::npos) Refuse("hold a letter no link has");
    group = (group << 6 | static_cast<std::uint32_t>(value)) & 0xffffff;
    bits += 6;
    // At most 12 bits wait here, so a letter completes one byte at most. Bits left at the end of
    // the text are dropped.
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(group >> bits & 0xff));
    }
  }
  return bytes;
}

// Reads the bytes in order.
class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader.
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool done() const { return at_ == bytes_.size(); }
  std::uint64_t Number() {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
      if (at_ == bytes_.size()) Refuse("are cut short");
      const std::uint8_t byte = bytes_[at_++];
      // Undoes PutNumber: 0xac 0x02 gives 44 + (2 << 7) = 300.
      n |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if (n > kLargestNumber) Refuse("hold a number too large");
      if ((byte & 0x80) == 0) return n;
    }
  }
  char Letter() {
    if (at_ == bytes_.size()) Refuse("are cut short");
    return static_cast<char>(bytes_[at_++]);
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::string PackActions(const Journal& journal) {
  // Each pressed or selected id once, in order of first use; its place in this list gives its
  // codes, so the list is complete before any action is written.
  std::vector<std::string> ids;
  for (const Journal::Entry& entry : journal.entries()) {
    if ((entry.kind == Kind::Press || entry.kind == Kind::Select) &&
        std::find(ids.begin(), ids.end(), entry.id) == ids.end()) {
      ids.push_back(entry.id);
    }
  }
  std::vector<std::uint8_t> bytes;
  PutNumber(bytes, ids.size());
  for (const std::string& id : ids) {
    PutNumber(bytes, id.size());
    bytes.insert(bytes.end(), id.begin(), id.end());
  }
  const auto idCode = [&ids](const std::string& id) {
    return static_cast<std::uint64_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  };
  // The codes follow the ids' pairs. With two ids, 0 is a play-out, 1 and 2 press and select the
  // first, 3 and 4 the second, and 5 to 11 are kAfterIds in order. Reordering that array would
  // change what existing links mean.
  const auto afterIds = [&ids](Kind kind) {
    const auto at = std::find(kAfterIds.begin(), kAfterIds.end(), kind) - kAfterIds.begin();
    return 1 + 2 * ids.size() + static_cast<std::uint64_t>(at);
  };
  std::uint64_t frames = 0;
  for (const Journal::Entry& entry : journal.entries()) {
    if (entry.kind == Kind::Frames) {
      // Neighbouring runs of frames add up to one number, written before the next action even when
      // it is 0.
      frames += static_cast<std::uint64_t>(entry.count);
      continue;
    }
    PutNumber(bytes, frames);
    frames = 0;
    const auto count = static_cast<std::uint64_t>(entry.count);
    switch (entry.kind) {
      case Kind::PlayOut:
        PutNumber(bytes, 0);
        break;
      case Kind::Press:
        PutNumber(bytes, 1 + 2 * idCode(entry.id));
        break;
      case Kind::Select:
        PutNumber(bytes, 2 + 2 * idCode(entry.id));
        PutNumber(bytes, count);
        break;
      case Kind::Mode: {
        const std::optional<Captained> sides = ParseCaptained(entry.id);
        PutNumber(bytes, afterIds(entry.kind));
        // Sides and level share one number: sides 2 and level 1 of 3 levels would be 2 * 3 + 1 =
        // 7, and the reader gets them back as 7 / 3 and 7 % 3. CaptainedNames() must therefore
        // follow the order of Captained's values.
        PutNumber(bytes, static_cast<std::uint64_t>(sides.value_or(Captained::None)) *
                                 CaptainLevelNames().size() +
                             count);
        break;
      }
      case Kind::Intent:
      case Kind::Plan:
      case Kind::Bowler:
      case Kind::Hold:
        PutNumber(bytes, afterIds(entry.kind));
        PutNumber(bytes, count);
        break;
      case Kind::StopPlayOut:
        PutNumber(bytes, afterIds(entry.kind));
        PutNumber(bytes, 0);
        break;
      case Kind::Die:
        PutNumber(bytes, afterIds(entry.kind));
        // Folds the sign into the lowest bit so that small negative values stay short: 3 becomes 6
        // and -3 becomes 5.
        PutNumber(bytes, entry.count >= 0 ? 2 * count : 2 * ~count + 1);
        break;
      case Kind::Frames:
        break;
    }
  }
  // Written even when 0, because the reader looks for the end only after a frame count.
  PutNumber(bytes, frames);
  return Base64(bytes);
}

// Takes what it reads off the caller's budget as it goes, so a refusal partway leaves the budget
// partly spent.
Journal UnpackActions(std::string_view packed, Journal::Budget& budget) {
  // Checked before decoding, so that the work is bounded: a budget of 100 entries allows 864
  // letters.
  if (packed.size() > static_cast<std::size_t>(budget.entries) * 8 + 64) Refuse("are too long");
  const std::vector<std::uint8_t> bytes = FromBase64(packed);
  Reader read(bytes);
  const std::uint64_t idCount = read.Number();
  if (idCount > kMostIds) Refuse("name more widgets than any match has");
  std::vector<std::string> ids;
  for (std::uint64_t i = 0; i < idCount; ++i) {
    const std::uint64_t length = read.Number();
    if (length == 0 || length > kLongestId) Refuse("name a widget no game has");
    std::string id;
    for (std::uint64_t c = 0; c < length; ++c) {
      id.push_back(read.Letter());
      if (!IsIdLetter(id.back())) Refuse("name a widget no game has");
    }
    ids.push_back(std::move(id));
  }
  Journal journal;
  const auto addFrames = [&](std::uint64_t frames) {
    // Compared before subtracting, so a refused run takes nothing off the budget.
    if (static_cast<long long>(frames) > budget.frames) Refuse("run more frames than a link may");
    budget.frames -= static_cast<long long>(frames);
    for (auto left = static_cast<long long>(frames); left > 0;) {
      // A journal entry gets at most Session::kMaxFrames, so a longer run is split. These entries
      // count against the frames, not the entries.
      const long long run = std::min(left, Session::kMaxFrames);
      journal.AddFrames(run);
      left -= run;
    }
  };
  const auto add = [&](Kind kind, std::string_view id, long long count) {
    if (--budget.entries < 0) Refuse("hold more actions than a link may");
    journal.Add(kind, id, count);
  };
  const auto option = [&](std::size_t options) {
    const std::uint64_t n = read.Number();
    // Valid choices are 0 to options - 1.
    if (n >= options) Refuse("name a choice the game has none of");
    return static_cast<long long>(n);
  };
  for (;;) {
    addFrames(read.Number());
    // The one way out of the loop. Bytes that stop right after an action fail at the next frame
    // count as cut short.
    if (read.done()) break;
    const std::uint64_t code = read.Number();
    if (code == 0) {
      add(Kind::PlayOut, {}, 0);
    } else if (code <= 2 * ids.size()) {
      // Codes 3 and 4 both give index 1, the second id; the odd one is the press.
      const std::string& id = ids[(code - 1) / 2];
      if (code % 2 == 1) {
        add(Kind::Press, id, 0);
      } else {
        // The dropdown's own options are not known here, so the index is only held below
        // INT32_MAX.
        add(Kind::Select, id, option(INT32_MAX));
      }
    } else if (code - 1 - 2 * ids.size() < kAfterIds.size()) {
      // The code is above 2 * ids.size() here, so the unsigned subtraction cannot wrap.
      const Kind kind = kAfterIds[code - 1 - 2 * ids.size()];
      switch (kind) {
        case Kind::Mode: {
          const std::size_t levels = CaptainLevelNames().size();
          const long long n = option(CaptainedNames().size() * levels);
          add(kind, CaptainedNames()[static_cast<std::size_t>(n) / levels],
              n % static_cast<long long>(levels));
          break;
        }
        case Kind::Intent:
        case Kind::Plan:
          add(kind, {}, option(kOptions));
          break;
        case Kind::Bowler: {
          // Cards run from 1 to 6. Zero is refused here, though Hold below takes it.
          const long long card = option(kBowlerCards + 1);
          if (card == 0) Refuse("name a bowler card no side has");
          add(kind, {}, card);
          break;
        }
        case Kind::Hold:
          add(kind, {}, option(kBowlerCards + 1));
          break;
        case Kind::StopPlayOut:
          if (read.Number() != 0) Refuse("hold a stop of a simulate run with more to it");
          add(kind, {}, 0);
          break;
        // Only Die is left of kAfterIds; a kind added there needs a case of its own or it would be
        // read as a die.
        default: {
          const std::uint64_t n = read.Number();
          const auto half = static_cast<long long>(n / 2);
          // An odd number is negative: 5 gives half 2 and so -3.
          const long long value = n % 2 == 0 ? half : -half - 1;
          if (value < INT32_MIN || value > INT32_MAX) Refuse("queue a die outside every draw");
          add(Kind::Die, {}, value);
          break;
        }
      }
    } else {
      Refuse("hold a code of nothing");
    }
  }
  return journal;
}

}  // namespace session
