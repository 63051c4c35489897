#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace session {

class Session;
class SavedValue;

// A replay stopped on request (the player pressed Ctrl-C while a save loaded): nothing is wrong
// with what was replayed.
struct ReplayStopped : std::runtime_error {
  ReplayStopped() : std::runtime_error("stopped") {}
};

// What a player did to one match, in order: the frames run, the buttons pressed, the picks
// made, the dice queued, the simulate runs started or stopped, and Captain mode's setting and
// choices. Played again on a new session of the same seed it brings the match to exactly where
// it was, choices and all, so a saved match needs nothing else.
class Journal {
 public:
  struct Entry {
    // Mode: CaptainDesk::SetMode; Intent, Plan, Bowler, Hold: the player's choices.
    enum class Kind {
      Frames,
      Press,
      Select,
      Die,
      PlayOut,
      StopPlayOut,
      Mode,
      Intent,
      Plan,
      Bowler,
      Hold
    };
    Kind kind = Kind::Frames;
    std::string id;  // the widget pressed or set; the sides the player captains ("both")
    // Frames run, the option picked, the die queued, the computer's level (CaptainLevel), the
    // intent or plan chosen (Intent, Plan) or the bowler card (Bowler; Hold, 0 for the dice).
    long long count = 0;

    bool operator==(const Entry&) const = default;
  };

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  // Frames run one after another are kept as one entry, of at most Session::kMaxFrames.
  void AddFrames(long long count);
  void Add(Entry::Kind kind, std::string_view id = {}, long long count = 0);

  // Called after every entry other than frames: what a save after each press listens to.
  void OnPress(std::function<void()> listener) { onPress_ = std::move(listener); }

  // The most the journals of one saved file may hold together, so that loading it takes a
  // second or two whatever the file says: some six times the entries of a Test season played
  // ball by ball, and a week of frames at sixty a second on the match's screen.
  struct Budget {
    long long entries = 200'000;
    long long frames = 60LL * 60 * 60 * 24 * 7;
  };

  // [["f", 12], ["p", "bowl"], ["s", "team1", 3], ["d", 4], ["o"], ["x"], ["c", "2", "steady"],
  // ["i", "attack"], ["l", "contain"], ["b", 3], ["h", 5]]
  nlohmann::json ToJson() const;
  // Throws SaveRefusal with one line for anything that is not a journal, or one that would
  // take more entries or frames than are left in `budget` (which it charges).
  static Journal FromJson(const SavedValue& json, Budget& budget);
  // The same with a budget of its own, the journal called "a match's journal".
  static Journal FromJson(const nlohmann::json& json);

  // Does every entry again on `game`, which must stand where the journal began. `stopped` is
  // asked between entries and every few milliseconds of frames: once it says so the replay
  // ends with ReplayStopped, `game` part of the way.
  void ReplayOn(Session& game, const std::function<bool()>& stopped = {}) const;

 private:
  std::vector<Entry> entries_;
  std::function<void()> onPress_;
};

}  // namespace session
