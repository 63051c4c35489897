#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "terminal/Canvas.h"
#include "terminal/Controls.h"

struct screen;

namespace terminal {

// One thing the terminal reported.
struct InputEvent {
  enum class Kind { Key, Click, Wheel, Resize };
  Kind kind = Kind::Key;
  Key key;  // for a wheel notch, Up or Down
  int row = 0;
  int col = 0;
};

// The real terminal through ncurses: copies canvases to the screen and reads keys, clicks and
// resizes. The terminal is put back as it was when this goes away.
class CursesScreen {
 public:
  CursesScreen();
  ~CursesScreen();
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  // Whether the terminal could be opened; nothing else may be called when it could not.
  bool ok() const { return screen_ != nullptr; }
  // Why it could not, and what to do about it, in one line.
  const std::string& problem() const { return problem_; }
  // Whether colours are shown: the terminal has them and NO_COLOR is not set.
  bool colours() const { return colours_; }
  // Whether the locale writes UTF-8, so that block characters can be shown.
  bool unicode() const { return unicode_; }
  int rows() const;
  int cols() const;

  // Shows the canvas; only the cells that changed reach the terminal.
  void Show(const Canvas& canvas);
  // Waits up to `timeoutMs` for input (0: only what is already there); nothing on timeout.
  std::optional<InputEvent> Read(int timeoutMs);

 private:
  // The ncurses attributes of a style, with its colour pair when colours are on.
  int Attributes(const Style& style);
  // The colour pair of the two hues, made the first time it is asked for.
  short PairOf(Hue fg, Hue bg);

  struct screen* screen_ = nullptr;
  std::string problem_;
  bool colours_ = false;
  bool unicode_ = false;
  std::map<std::pair<Hue, Hue>, short> pairs_;
};

}  // namespace terminal
