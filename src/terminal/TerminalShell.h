#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "session/Settings.h"
#include "terminal/Canvas.h"
#include "terminal/Controls.h"
#include "terminal/Front.h"
#include "terminal/SeasonStart.h"
#include "terminal/TerminalGame.h"

namespace terminal {

class SeasonFlow;

// What the terminal plays: the single matches from the mode menu, and the player's season,
// opened from the menu's own entry "[s] Season" or from the command line.
class TerminalShell final : public Front {
 public:
  // The key of the menu's season entry.
  static constexpr int kSeasonKey = 's';

  // `season`: open in the season (a new one from `start`, else the saved one is offered).
  TerminalShell(std::uint64_t seed, session::Settings settings, bool season,
                std::optional<NewSeason> start = {});
  ~TerminalShell() override;
  TerminalShell(const TerminalShell&) = delete;
  TerminalShell& operator=(const TerminalShell&) = delete;

  void SetLook(bool colours, bool unicode);
  // What a season opened from here asks while its save loads, to stop (see SeasonFlow);
  // nothing: whether a signal was caught.
  void SetStopCheck(std::function<bool()> stopRequested) {
    stopRequested_ = std::move(stopRequested);
  }
  void RunFrame() override;
  Outcome OnKey(const Key& key) override;
  Outcome OnClick(int row, int col) override;
  Outcome OnWheel(KeyKind way) override;
  bool Changed() const override;
  void Draw(Canvas& canvas) override;

 private:
  // Opens the season flow over the menu; Quit when its load was stopped.
  Outcome OpenSeason(std::optional<NewSeason> start);
  // Back at the menu once the player leaves the season.
  void FollowSeason();
  // Whether the menu's season entry is offered: the mode menu shows, nothing asked or open.
  bool EntryOffered();
  // Puts "[s] Season" under the menu's choices, where the rows are free.
  void DrawEntry(Canvas& canvas);

  TerminalGame game_;
  std::uint64_t seed_;
  // The seed of the next season begun here: the launch's, then one of its own for each after.
  std::uint64_t seasonSeed_;
  bool colours_ = true;
  bool unicode_ = true;
  std::unique_ptr<SeasonFlow> season_;
  std::optional<Hit> entry_;  // where the season entry was drawn
  std::function<bool()> stopRequested_;
  bool redraw_ = false;
};

}  // namespace terminal
