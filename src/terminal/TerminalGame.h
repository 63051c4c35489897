#pragma once

#include <cstdint>

#include "session/Session.h"
#include "terminal/Canvas.h"
#include "terminal/CaptainSeat.h"
#include "terminal/Controls.h"
#include "terminal/LiveForecast.h"

namespace terminal {

// One game in the terminal: the shared game session, the controls, which press and pick
// through it, the live forecast of the match, and the player's seat in Captain mode, set on
// the team selection. Knows whether the screen needs drawing again.
class TerminalGame final : private ControlsDoor {
 public:
  TerminalGame(std::uint64_t seed, session::Settings settings,
               LiveForecast::Run forecasts = LiveForecast::Run::OnWorker);
  TerminalGame(const TerminalGame&) = delete;
  TerminalGame& operator=(const TerminalGame&) = delete;

  const platform::Platform& scene() const { return game_.scene(); }
  Controls& controls() { return controls_; }
  // Whether the game shows the mode menu, between matches.
  bool AtMenu() const { return game_.AtMenu(); }

  // Runs one frame of the game; a simulate-to-the-end press plays on in it. Back at the menu
  // after a match, the next match gets a seed of its own, shown in the note.
  void RunFrame();
  // Works out the forecasts still to come here and now, when they are worked by hand.
  void WorkForecasts() { forecast_.WorkByHand(game_); }
  // Whether the game has changed anything on the screen since the last draw.
  bool Changed() const;
  // Draws the scene into the canvas.
  void Draw(Canvas& canvas);

 private:
  // Back at the menu after a match: starts the session again from the next match's seed.
  void FollowMenu();

  void Press(const platform::Button& button) override { game_.Press(button); }
  void Select(const platform::Dropdown& dropdown, int option) override {
    game_.Select(dropdown, option);
  }
  bool CanPlayOut() const override { return game_.CanPlayOut(); }
  bool StartPlayOut() override { return game_.StartPlayOut(); }
  bool PlayingOut() const override { return game_.PlayingOut(); }
  void StopPlayOut() override { game_.StopPlayOut(); }
  CaptainSeat* Captain() override { return &captain_; }
  const CaptainSeat* Captain() const override { return &captain_; }

  session::Session game_;
  Controls controls_;
  LiveForecast forecast_;
  CaptainSeat captain_;
  std::uint64_t drawn_ = 0;      // the game's revision at the last draw
  std::uint64_t drawnWorm_ = 0;  // the forecast worm's revision at the last draw
  bool everDrawn_ = false;
  bool atMenu_ = true;  // the game showed the menu at the last frame
};

}  // namespace terminal
