/*
 * Records what was done to a match, turns that record into JSON and back, and replays it on a
 * session. Recording appends to one ordered list, which ToJson writes as short arrays and FromJson
 * rebuilds after checking the shape of each. ReplayOn then walks the list from the front, and the
 * order matters because each action acts on the game the earlier ones left. Bad JSON is refused
 * while reading, whereas an entry that does not fit the game is refused only during the replay.
 */
#include "session/Journal.h"

#include <cstdint>
#include <stdexcept>

#include "platform/Widgets.h"
#include "session/Session.h"

namespace session {

// After an entry of 12 frames, adding 5 makes it 17, while a total past the limit starts a new
// entry. The count itself is not split, so a caller must keep it within Session::kMaxFrames or
// FromJson will refuse the saved entry. The listener is not called here.
void Journal::AddFrames(long long count) {
  // An entry runs no more frames than one request may, so that a replay can run it.
  if (!entries_.empty() && entries_.back().kind == Entry::Kind::Frames &&
      entries_.back().count + count <= Session::kMaxFrames) {
    entries_.back().count += count;
  } else {
    entries_.push_back({Entry::Kind::Frames, {}, count});
  }
}

void Journal::Add(Entry::Kind kind, std::string_view id, long long count) {
  entries_.push_back({kind, std::string(id), count});
  // Called after the entry is stored, so a listener that saves the journal includes the press that
  // woke it.
  if (onPress_) onPress_();
}

namespace {

using Kind = Journal::Entry::Kind;

struct KindWord {
  Kind kind;
  std::string_view word;
};
// The entries' words in a saved journal: short, as a match keeps hundreds of them.
constexpr KindWord kKindWords[] = {{Kind::Frames, "f"},  {Kind::Press, "p"},
                                   {Kind::Select, "s"},  {Kind::Die, "d"},
                                   {Kind::PlayOut, "o"}, {Kind::StopPlayOut, "x"}};

// A new kind needs a row in kKindWords: without one it is written as "?", which FromJson refuses
// as no known kind.
std::string_view WordOf(Kind kind) {
  for (const KindWord& k : kKindWords) {
    if (k.kind == kind) return k.word;
  }
  return "?";
}

// Counts entries from 1 in the message, so index 0 reads as "entry 1". Being noreturn, it lets
// callers use the checked value straight after the call.
[[noreturn]] void Unreadable(std::size_t index, std::string_view why) {
  throw std::runtime_error("entry " + std::to_string(index + 1) + " of a match's journal " +
                           std::string(why));
}

}  // namespace

nlohmann::json Journal::ToJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const Entry& entry : entries_) {
    // json::array keeps a lone word as a list, so a PlayOut becomes ["o"] and passes the is_array
    // check on reading.
    nlohmann::json line = nlohmann::json::array({WordOf(entry.kind)});
    switch (entry.kind) {
      case Kind::Frames:
      case Kind::Die:
        line.push_back(entry.count);
        break;
      case Kind::Press:
        line.push_back(entry.id);
        break;
      case Kind::Select:
        line.push_back(entry.id);
        line.push_back(entry.count);
        break;
      case Kind::PlayOut:
      case Kind::StopPlayOut:
        break;
    }
    out.push_back(std::move(line));
  }
  return out;
}

Journal Journal::FromJson(const nlohmann::json& json) {
  if (!json.is_array()) throw std::runtime_error("a match's journal is not a list");
  Journal journal;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const nlohmann::json& line = json[i];
    if (!line.is_array() || line.empty() || !line[0].is_string()) Unreadable(i, "is not an entry");
    const std::string word = line[0].get<std::string>();
    const KindWord* found = nullptr;
    for (const KindWord& k : kKindWords) {
      if (k.word == word) found = &k;
    }
    if (found == nullptr) Unreadable(i, "is of no known kind");
    Entry entry{found->kind, {}, 0};
    // The length is tested before line[at] because the const operator[] of nlohmann::json does not
    // check bounds.
    const auto number = [&](std::size_t at) {
      if (line.size() <= at || !line[at].is_number_integer()) Unreadable(i, "lacks its number");
      return line[at].get<long long>();
    };
    const auto id = [&] {
      if (line.size() < 2 || !line[1].is_string()) Unreadable(i, "lacks its widget");
      return line[1].get<std::string>();
    };
    // The exact length the entry must have, its word included: 1 for a bare word, 2 with one
    // value, 3 for a Select.
    std::size_t size = 1;
    switch (entry.kind) {
      case Kind::Frames:
      case Kind::Die:
        entry.count = number(1);
        if (entry.kind == Kind::Frames && (entry.count < 1 || entry.count > Session::kMaxFrames)) {
          Unreadable(i, "runs no frames or more than a request may");
        }
        size = 2;
        break;
      case Kind::Press:
        entry.id = id();
        size = 2;
        break;
      case Kind::Select:
        entry.id = id();
        entry.count = number(2);
        size = 3;
        break;
      case Kind::PlayOut:
      case Kind::StopPlayOut:
        break;
    }
    if (line.size() != size) Unreadable(i, "has more than it should");
    // Stored directly rather than through AddFrames, so neighbouring frames entries stay separate
    // and the list read equals the list written.
    journal.entries_.push_back(std::move(entry));
  }
  return journal;
}

// A refusal part way leaves the game with the earlier entries already applied, so the caller
// should not play on from it.
void Journal::ReplayOn(Session& game) const {
  for (const Entry& entry : entries_) {
    switch (entry.kind) {
      case Kind::Frames:
        game.RunFrames(entry.count);
        break;
      case Kind::Press: {
        // Pressed as it was: a front end may press a button in hand that the driver's
        // "visible button" rule would refuse.
        const auto* button = game.scene().FindWidget<platform::Button>(entry.id);
        if (button == nullptr) throw Refusal("no button '" + entry.id + "' to press again");
        game.Press(*button);
        break;
      }
      case Kind::Select:
        game.Select(entry.id, entry.count);
        break;
      case Kind::Die:
        // FromJson accepts any integer for a die, so the range is checked here, before the cast to
        // int could change the value.
        if (entry.count < INT32_MIN || entry.count > INT32_MAX) {
          throw Refusal("a journalled die is outside every draw");
        }
        game.QueueDie(static_cast<int>(entry.count));
        break;
      case Kind::PlayOut:
        game.SimulateToEnd();
        break;
      case Kind::StopPlayOut:
        game.StopPlayOut();
        break;
    }
  }
}

}  // namespace session
