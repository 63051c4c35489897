#pragma once

#include <cstdint>

#include "match/Game.h"
#include "match/InningsAutoPlay.h"
#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "terminal/Canvas.h"
#include "terminal/Controls.h"

namespace terminal {

// One game in the terminal: the dice from a seed, the game at the mode menu, and the
// controls. Knows whether the screen needs drawing again.
class Session {
 public:
  Session(std::uint64_t seed, cricket::GameSettings settings);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  platform::Platform& platform() { return game_.platform(); }
  Controls& controls() { return controls_; }

  // Runs one frame of the game, then lets a simulate-to-the-end press on.
  void RunFrame() {
    game_.platform().RunFrame();
    autoPlay_.AfterFrame();
  }
  // Whether the game has changed anything on the screen since the last draw.
  bool Changed() const;
  // Draws the scene into the canvas.
  void Draw(Canvas& canvas);

 private:
  // What a draw showed: the widgets' change counter and the bowler with the ball.
  struct Shown {
    std::uint64_t revision = 0;
    const platform::GameObject* bowler = nullptr;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  Shown Now() const;

  platform::SeededRandom random_;
  platform::NullLog log_;
  cricket::Game game_;
  cricket::InningsAutoPlay autoPlay_;
  Controls controls_;
  Shown drawn_;
  bool everDrawn_ = false;
};

}  // namespace terminal
