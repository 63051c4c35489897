#pragma once

#include <cstdint>

#include "match/Settings.h"
#include "session/Session.h"
#include "terminal/Canvas.h"
#include "terminal/Controls.h"

namespace terminal {

// One game in the terminal: the shared game session and the controls. Knows whether the
// screen needs drawing again.
class Session {
 public:
  Session(std::uint64_t seed, cricket::GameSettings settings);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  platform::Platform& platform() { return game_.platform(); }
  Controls& controls() { return controls_; }

  // Runs one frame of the game; a simulate-to-the-end press plays on in it. Back at the menu
  // after a match, the next match gets a seed of its own, shown in the note.
  void RunFrame();
  // Whether the game has changed anything on the screen since the last draw.
  bool Changed() const;
  // Draws the scene into the canvas.
  void Draw(Canvas& canvas);

 private:
  // Back at the menu after a match: starts the session again from the next match's seed.
  void FollowMenu();

  session::Session game_;
  Controls controls_;
  std::uint64_t drawn_ = 0;  // the game's revision at the last draw
  bool everDrawn_ = false;
  bool atMenu_ = true;  // the game showed the menu at the last frame
};

}  // namespace terminal
