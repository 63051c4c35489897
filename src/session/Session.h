#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "session/CaptainDesk.h"
#include "session/Competitions.h"
#include "session/Forecast.h"
#include "session/Refusal.h"
#include "session/ScriptedRandom.h"
#include "session/Settings.h"

namespace cricket {
class Scorebook;
}

namespace session {

class Journal;

// One game as every front end plays it: the dice from a seed (scripted dice first, when
// queued), the debug log, and the game at the mode menu. It is the only door to the game:
// buttons are pressed, dropdowns set and frames run here, with the same checks everywhere, so
// the driver, `sim`, `stats`, the terminal and the web page cannot disagree about what a press
// does. The scene is handed out read-only.
class Session {
 public:
  // The most frames one request may run: a whole Test match takes far fewer.
  static constexpr long long kMaxFrames = 10'000'000;

  // Whether the debug log's lines are kept for the dump; a game played on a screen drops them.
  enum class Log { Kept, Dropped };

  explicit Session(std::uint64_t seed, Settings settings = {}, Log log = Log::Dropped);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Ends any match and starts again at the mode menu with the dice of `seed`, nothing queued
  // and the log's lines dropped: the next match plays exactly as in a new session of that
  // seed, without building the game again. The frame count and `revision` run on.
  void Restart(std::uint64_t seed);
  // The same, but at the team selection of `competition`, where the mode menu's buttons would
  // lead: the frames a player's presses through the menus take are run on the selection, so
  // the ad service counts the frames it counts after Restart and those presses, but the menus
  // are never built. For a match played for its record; the journal keeps none of it.
  void RestartAtSelection(std::uint64_t seed, Competition competition);

  std::uint64_t seed() const { return seed_; }
  // Whether the game shows the mode menu, between matches.
  bool AtMenu() const;
  // What the scene shows, to read and draw; it changes only through this door.
  const platform::Platform& scene() const { return *scene_; }
  ScriptedRandom& dice() { return dice_; }
  // Queues a die as dice().Queue does, and keeps it in the journal.
  void QueueDie(int value);

  // From now on every frame run, press, pick, queued die, simulate run started or stopped and
  // Captain mode set or choice made through this door is added to `journal` (nothing: none is
  // kept). The journal must outlive its use here.
  void Keep(Journal* journal) {
    journal_ = journal;
    captains_->Keep(journal);
  }

  // Refuses a frame count outside 1 to kMaxFrames.
  static void CheckFrameCount(long long count);
  // Runs 1 to kMaxFrames frames; refuses any other count. A simulation to the end of the
  // innings plays on in them.
  void RunFrames(long long count);
  // Presses the shown button of that id, as a player taps it; this ends a simulation to the
  // end of the innings first.
  void Press(std::string_view id);
  // The same for a button of the scene already in hand, without looking it up.
  void Press(const platform::Button& button);
  // The dropdown of that id, shown or not.
  const platform::Dropdown& DropdownOf(std::string_view id);
  // Picks option `index` (from 0) of the dropdown; `written` is the index as the player wrote
  // it, for the message when it is out of range.
  void Select(const platform::Dropdown& dropdown, long long index, std::string_view written = {});
  void Select(std::string_view id, long long index) { Select(DropdownOf(id), index); }
  // Goes up whenever anything shown changes, including which bowler has the ball.
  std::uint64_t revision() const;

  // Simulates to the end of the innings over the next frames; refused when the scene shows
  // no simulate button.
  void SimulateToEnd();
  // The same, false where there is nothing to simulate.
  bool StartPlayOut();
  // Whether SimulateToEnd would start anything: the scene shows a simulate button.
  bool CanPlayOut() const;
  // Whether simulate runs are being played to the end of the innings.
  bool PlayingOut() const;
  void StopPlayOut();

  // The match as it stands, read straight off the scene; every answer is looked up again only
  // when objects come or go, so asking once a frame costs no search.
  //
  // The innings the scoreboard plays, 1 to 4; 1 outside a scoreboard.
  int innings() const { return Look().innings; }
  // Whether a simulate run is going on: its balls come one a frame.
  bool Simulating() const {
    const Lookout& look = Look();
    return look.simulating != nullptr && *look.simulating;
  }
  // The buttons that play the match on, each while it can be pressed (shown), else nothing.
  const platform::Button* NextInnings() const { return Shown(Look().nextInnings); }
  const platform::Button* Simulate() const { return Shown(Look().simulate); }
  const platform::Button* Bowl() const { return Shown(Look().bowl); }
  // The close button of a full-screen panel (an ad) while it shows, else nothing.
  const platform::Button* CloseOverlay() const;
  // The result message while it shows, else nothing.
  const platform::Label* Result() const { return Shown(Look().result); }
  // Runs the frames in which the cards show an innings' last ball.
  void SettleInnings();

  // The match's record (its scorebook), or nothing outside a match.
  const cricket::Scorebook* record() const;
  // The match at the level of the score, or nothing outside a match.
  std::optional<MatchState> State() const;
  // Shows a forecast worked out elsewhere (on a worker) in the scoreboard's forecast label,
  // but only while `forState` is still the match's state: false, and nothing shown, once a
  // ball or an innings has moved it on. The label hides again at the next ball.
  bool ShowForecast(const MatchState& forState, const Forecast& forecast);

  // Captain mode's one door (session/CaptainDesk.h): who captains each side, set before a
  // match starts and kept for the matches after it, Restart included; whose choice is due;
  // the player's choices, refused in one line when they are not his to make. Off, as a
  // session starts, it is the game as it always was.
  CaptainDesk& Captains() { return *captains_; }
  const CaptainDesk& Captains() const { return *captains_; }

  // The whole state with the log lines written since the last dump (none when dropped), and
  // Captain mode's choices while it is on.
  nlohmann::ordered_json Dump();
  // What the scene shows, for a front end to draw.
  nlohmann::ordered_json View() const;

 private:
  struct Table;  // the game and its auto play
  struct Lookout {
    std::uint64_t seen = ~std::uint64_t{0};  // the scene's structure when looked at
    int innings = 1;
    const bool* simulating = nullptr;
    const platform::Button* nextInnings = nullptr;
    const platform::Button* simulate = nullptr;
    const platform::Button* bowl = nullptr;
    const platform::Label* result = nullptr;
    std::vector<const platform::GameObject*> overlays;
  };

  template <typename Widget>
  static const Widget* Shown(const Widget* widget) {
    return widget != nullptr && widget->activeInHierarchy() ? widget : nullptr;
  }
  const Lookout& Look() const {
    if (look_.seen != scene_->structure()) LookAgain();
    return look_;
  }
  void LookAgain() const;
  // Runs frames as RunFrames does, without the journal.
  void PlayFrames(long long count);
  // Hides the forecast label once a ball or an innings has moved the match on.
  void HideStaleForecast();
  platform::GameObject& Widget(std::string_view id, platform::WidgetKind kind,
                               std::string_view kindName);

  std::uint64_t seed_;
  ScriptedRandom dice_;
  platform::MemoryLog log_;
  platform::NullLog noLog_;
  std::unique_ptr<Table> table_;
  platform::Platform* scene_;
  std::unique_ptr<CaptainDesk> captains_;
  mutable Lookout look_;
  // The platform's revision as revision() last saw it.
  mutable std::uint64_t seenWidgets_ = 0;
  mutable std::uint64_t revision_ = 0;
  // Whether the forecast label shows, and the scorebook's revision it was worked out for.
  bool forecastShown_ = false;
  std::uint64_t forecastFor_ = 0;
  Journal* journal_ = nullptr;
};

}  // namespace session
