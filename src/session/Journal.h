#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace session {

class Session;

// What a player did to one match, in order: the frames run, the buttons pressed, the picks
// made, the dice queued and the simulate runs started or stopped. Played again on a new session of
// the same seed it brings the match to exactly where it was, so a saved match needs nothing else.
class Journal {
 public:
  struct Entry {
    enum class Kind { Frames, Press, Select, Die, PlayOut, StopPlayOut };
    Kind kind = Kind::Frames;
    std::string id;       // the widget pressed or set
    long long count = 0;  // frames run, the option picked or the die queued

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

  // [["f", 12], ["p", "bowl"], ["s", "team1", 3], ["d", 4], ["o"], ["x"]]
  nlohmann::json ToJson() const;
  // Throws std::runtime_error with one line for anything that is not a journal.
  static Journal FromJson(const nlohmann::json& json);

  // Does every entry again on `game`, which must stand where the journal began.
  void ReplayOn(Session& game) const;

 private:
  std::vector<Entry> entries_;
  std::function<void()> onPress_;
};

}  // namespace session
