#pragma once

#include "terminal/Canvas.h"
#include "terminal/Controls.h"

namespace terminal {

// What the terminal's loop plays, a frame at a time: the single matches from the menu or the
// player's season. It takes the player's keys, clicks and wheel, and draws itself.
class Front {
 public:
  virtual ~Front() = default;
  virtual void RunFrame() = 0;
  virtual Outcome OnKey(const Key& key) = 0;
  virtual Outcome OnClick(int row, int col) = 0;
  virtual Outcome OnWheel(KeyKind way) = 0;
  // Whether anything on the screen has changed since the last draw.
  virtual bool Changed() const = 0;
  virtual void Draw(Canvas& canvas) = 0;
};

}  // namespace terminal
