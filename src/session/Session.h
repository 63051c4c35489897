#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "match/Game.h"
#include "match/InningsAutoPlay.h"
#include "platform/DebugLog.h"
#include "session/Refusal.h"
#include "session/ScriptedRandom.h"

namespace session {

// One game as every front end plays it: the dice from a seed (scripted dice first, when
// queued), the debug log, and the game at the mode menu. Buttons are pressed and dropdowns
// set by widget id with the same checks everywhere, so the driver, `sim`, the terminal and the
// web page cannot disagree about what a press does.
class Session {
 public:
  // The most frames one request may run: a whole Test match takes far fewer.
  static constexpr long long kMaxFrames = 10'000'000;

  // Whether the debug log's lines are kept for the dump; a game played on a screen drops them.
  enum class Log { Kept, Dropped };

  explicit Session(std::uint64_t seed, cricket::GameSettings settings = {}, Log log = Log::Dropped);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Ends any match and starts again at the mode menu with the dice of `seed`, nothing queued
  // and the log's lines dropped: the next match plays exactly as in a new session of that
  // seed, without building the game again. The frame count and `revision` run on.
  void Restart(std::uint64_t seed);

  std::uint64_t seed() const { return seed_; }
  // Whether the game shows the mode menu, between matches.
  bool AtMenu() const;
  platform::Platform& platform() { return game_.platform(); }
  const platform::Platform& platform() const { return game_.platform(); }
  ScriptedRandom& dice() { return dice_; }
  // Simulate runs back to back to the end of the innings, once started.
  cricket::InningsAutoPlay& autoPlay() { return autoPlay_; }

  // Refuses a frame count outside 1 to kMaxFrames.
  static void CheckFrameCount(long long count);
  // Runs 1 to kMaxFrames frames; refuses any other count. A simulation to the end of the
  // innings plays on in them.
  void RunFrames(long long count);
  // Presses the shown button of that id, as a player taps it; this ends a simulation to the
  // end of the innings first.
  void Press(std::string_view id);
  // Simulates to the end of the innings over the next frames; refused when the scene shows
  // no simulate button.
  void SimulateToEnd();
  // The dropdown of that id, shown or not.
  platform::Dropdown& DropdownOf(std::string_view id);
  // Picks option `index` (from 0) of the dropdown; `written` is the index as the player wrote
  // it, for the message when it is out of range.
  void Select(platform::Dropdown& dropdown, long long index, std::string_view written = {});
  void Select(std::string_view id, long long index) { Select(DropdownOf(id), index); }
  // Goes up whenever anything shown changes, including which bowler has the ball.
  std::uint64_t revision() const;

  // The whole state with the log lines written since the last dump (none when dropped).
  nlohmann::ordered_json Dump();
  // What the scene shows, for a front end to draw.
  nlohmann::ordered_json View() const;

 private:
  platform::GameObject& Widget(std::string_view id, platform::WidgetKind kind,
                               std::string_view kindName);

  std::uint64_t seed_;
  ScriptedRandom dice_;
  platform::MemoryLog log_;
  platform::NullLog noLog_;
  cricket::Game game_;
  cricket::InningsAutoPlay autoPlay_;
  // The platform's revision as revision() last saw it.
  mutable std::uint64_t seenWidgets_ = 0;
  mutable std::uint64_t revision_ = 0;
};

}  // namespace session
