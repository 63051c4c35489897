/*
 * Records a player's actions as an ordered list of entries, turns that list into compact JSON and
 * back, and drives a session through it again. Recording appends to the list, and runs of frames
 * are merged on the way in. Reading checks every part of every line and charges a budget the
 * caller may share between journals, so a bad save is refused before any of it is replayed. Replay
 * maps each entry to one kind of call on the session or its captains' desk, strictly in list
 * order, since later entries depend on the state earlier ones leave.
 */
#include "session/Journal.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/Widgets.h"
#include "session/Captains.h"
#include "session/SavedValue.h"
#include "session/Session.h"

namespace session {

// Only the last entry can grow: 12 frames and then 5 become one entry of 17, but a press between
// them keeps them apart, so the replay presses at the same frame.
void Journal::AddFrames(long long count) {
  // An entry runs no more frames than one request may, so that a replay can run it.
  if (!entries_.empty() && entries_.back().kind == Entry::Kind::Frames &&
      entries_.back().count + count <= Session::kMaxFrames) {
    entries_.back().count += count;
  } else {
    entries_.push_back({Entry::Kind::Frames, {}, count});
  }
}

// The id is copied, so the caller's text need not outlive the call.
void Journal::Add(Entry::Kind kind, std::string_view id, long long count) {
  entries_.push_back({kind, std::string(id), count});
  // Called after the entry is stored, so a listener that writes the journal out includes it.
  if (onPress_) onPress_();
}

namespace {

using Kind = Journal::Entry::Kind;

// One table serves both writing and reading, so a kind's word cannot differ between the two.
struct KindWord {
  Kind kind;
  std::string_view word;
};
// The entries' words in a saved journal: short, as a match keeps hundreds of them.
constexpr KindWord kKindWords[] = {
    {Kind::Frames, "f"},  {Kind::Press, "p"},       {Kind::Select, "s"}, {Kind::Die, "d"},
    {Kind::PlayOut, "o"}, {Kind::StopPlayOut, "x"}, {Kind::Mode, "c"},   {Kind::Intent, "i"},
    {Kind::Plan, "l"},    {Kind::Bowler, "b"},      {Kind::Hold, "h"}};

std::string_view WordOf(Kind kind) {
  for (const KindWord& k : kKindWords) {
    if (k.kind == kind) return k.word;
  }
  // A kind absent from the table gets a word that FromJson refuses as unknown.
  return "?";
}

// The longest widget id a journal may name; the game's own are far shorter.
constexpr std::size_t kLongestId = 64;
// Frames run between two looks at whether a replay is to stop: a few milliseconds.
constexpr long long kFramesBetweenLooks = 100'000;
constexpr int kBowlerCards = 6;

// The setting or option numbered `count` of an entry, refused for a number none has (a journal
// made in code, not read).
template <typename Option>
Option OptionAt(long long count, std::size_t options, const char* what) {
  // Numbers count from zero: of three options, 0 to 2 pass while -1 and 3 are refused. The check
  // comes before the cast, so no enum value outside the list gets through.
  if (count < 0 || count >= static_cast<long long>(options)) {
    throw Refusal(std::string("a journalled ") + what + " is none of the game's");
  }
  return static_cast<Option>(count);
}

}  // namespace

// Levels, intents and plans are written as words rather than numbers, so an entry holding a number
// outside its list makes this throw instead of saving something unreadable.
nlohmann::json Journal::ToJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const Entry& entry : entries_) {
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
      case Kind::Mode:
        line.push_back(entry.id);
        line.push_back(NameOf(
            OptionAt<CaptainLevel>(entry.count, CaptainLevelNames().size(), "computer's level")));
        break;
      case Kind::Intent:
        line.push_back(WordOf(OptionAt<Intent>(entry.count, kOptions, "intent")));
        break;
      case Kind::Plan:
        line.push_back(WordOf(OptionAt<Plan>(entry.count, kOptions, "plan")));
        break;
      case Kind::Bowler:
      case Kind::Hold:
        line.push_back(entry.count);
        break;
    }
    out.push_back(std::move(line));
  }
  return out;
}

Journal Journal::FromJson(const SavedValue& json, Budget& budget) {
  Journal journal;
  // Compared before the list is split into items, so an oversized one is refused without that
  // work.
  if (json.json().is_array() && static_cast<long long>(json.json().size()) > budget.entries) {
    json.Refuse("takes the save past the entries a save may hold");
  }
  const auto lines = json.Items(json.json().size(), "entry");
  // The caller's budget goes down for good: with 200,000 entries left, a journal of 150,000 leaves
  // 50,000 for the next one read with it.
  budget.entries -= static_cast<long long>(lines.size());
  journal.entries_.reserve(lines.size());
  for (const SavedValue& line : lines) {
    if (!line.json().is_array() || line.json().empty()) line.Refuse("is not an entry");
    const std::vector<SavedValue> parts = line.Items(3, "part");
    const KindWord* found = nullptr;
    for (const KindWord& k : kKindWords) {
      // The type is tested first because get_ref throws the JSON library's own error on a
      // non-string; this way a number here ends as an unknown kind.
      if (parts[0].json().is_string() && k.word == parts[0].json().get_ref<const std::string&>()) {
        found = &k;
      }
    }
    if (found == nullptr) line.Refuse("is of no known kind");
    Entry entry{found->kind, {}, 0};
    // Refuses a missing part by name instead of indexing past the end of the line.
    const auto part = [&](std::size_t at, const char* what) -> const SavedValue& {
      if (parts.size() <= at) line.Refuse(std::string("lacks its ") + what);
      return parts[at];
    };
    // How many parts the kind takes, its word included; each case with more raises it, and the
    // check after the switch refuses extras. So ["o"] passes and ["o", 3] does not.
    std::size_t size = 1;
    switch (entry.kind) {
      case Kind::Frames:
        entry.count =
            part(1, "number").Named("the frames of " + line.name()).Whole(1, Session::kMaxFrames);
        // Tested before subtracting, so the frames left never fall below zero.
        if (entry.count > budget.frames)
          line.Refuse("takes the save past the frames a save may run");
        budget.frames -= entry.count;
        size = 2;
        break;
      case Kind::Die:
        entry.count =
            part(1, "number").Named("the die of " + line.name()).Whole(INT32_MIN, INT32_MAX);
        size = 2;
        break;
      case Kind::Press:
        entry.id = part(1, "widget").Named("the widget of " + line.name()).Text(kLongestId);
        size = 2;
        break;
      case Kind::Select:
        entry.id = part(1, "widget").Named("the widget of " + line.name()).Text(kLongestId);
        entry.count = part(2, "number").Named("the option of " + line.name()).Whole(0, INT32_MAX);
        size = 3;
        break;
      case Kind::PlayOut:
      case Kind::StopPlayOut:
        break;
      case Kind::Mode:
        // Word gives a position in the list of names, which is turned back into the name because
        // the entry keeps the sides as text.
        entry.id = CaptainedNames()
            [part(1, "sides").Named("the sides of " + line.name()).Word(CaptainedNames())];
        entry.count = static_cast<long long>(part(2, "level")
                                                 .Named("the computer's level of " + line.name())
                                                 .Word(CaptainLevelNames()));
        size = 3;
        break;
      case Kind::Intent:
        entry.count = static_cast<long long>(
            part(1, "intent").Named("the intent of " + line.name()).Word(IntentWords()));
        size = 2;
        break;
      case Kind::Plan:
        entry.count = static_cast<long long>(
            part(1, "plan").Named("the plan of " + line.name()).Word(PlanWords()));
        size = 2;
        break;
      case Kind::Bowler:
        entry.count = part(1, "card").Named("the bowler of " + line.name()).Whole(1, kBowlerCards);
        size = 2;
        break;
      case Kind::Hold:
        entry.count = part(1, "card").Named("the bowler of " + line.name()).Whole(0, kBowlerCards);
        size = 2;
        break;
    }
    if (parts.size() != size) line.Refuse("has more than it should");
    journal.entries_.push_back(std::move(entry));
  }
  return journal;
}

// Starts with a full budget that is dropped afterwards, so nothing is shared with other journals.
Journal Journal::FromJson(const nlohmann::json& json) {
  Budget budget;
  return FromJson(SavedValue(json, "a match's journal"), budget);
}

// Nothing is rolled back: a refusal or a stop partway leaves the session with the earlier entries
// already applied. With no `stopped` given, the replay runs to the end.
void Journal::ReplayOn(Session& game, const std::function<bool()>& stopped) const {
  const auto look = [&] {
    if (stopped && stopped()) throw ReplayStopped();
  };
  for (const Entry& entry : entries_) {
    look();
    switch (entry.kind) {
      case Kind::Frames:
        // Frames run in one request or in several are the same frames.
        for (long long left = entry.count; left > 0; left -= kFramesBetweenLooks) {
          // An entry of 250,000 frames runs as 100,000, 100,000 and 50,000, with a look after
          // each.
          game.RunFrames(std::min(left, kFramesBetweenLooks));
          look();
        }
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
        // Add takes any long long, so the range is tested here before narrowing to int could
        // change the number.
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
      case Kind::Mode: {
        const std::optional<Captained> sides = ParseCaptained(entry.id);
        if (!sides) throw Refusal("a journalled Captain mode names no sides of the game's");
        game.Captains().SetMode(
            *sides,
            OptionAt<CaptainLevel>(entry.count, CaptainLevelNames().size(), "computer's level"));
        break;
      }
      case Kind::Intent:
        game.Captains().ChooseIntent(OptionAt<Intent>(entry.count, kOptions, "intent"));
        break;
      case Kind::Plan:
        game.Captains().ChoosePlan(OptionAt<Plan>(entry.count, kOptions, "plan"));
        break;
      // Clamping makes the narrowing harmless yet keeps a bad card bad: 9,000,000,000 becomes 7
      // and -5 becomes 0.
      case Kind::Bowler:
        // A card outside 1 to 6 is refused by the desk as a player's would be.
        game.Captains().ChooseBowler(
            static_cast<int>(std::clamp<long long>(entry.count, 0, kBowlerCards + 1)));
        break;
      // The lower bound is -1 here because 0 is a valid choice: -5 must not turn into it.
      case Kind::Hold:
        game.Captains().HoldBowler(
            static_cast<int>(std::clamp<long long>(entry.count, -1, kBowlerCards + 1)));
        break;
    }
  }
}

}  // namespace session
