#pragma once

#include <optional>
#include <string>
#include <vector>

#include "terminal/Canvas.h"
#include "terminal/SceneView.h"

namespace platform {
class Button;
class Dropdown;
class Platform;
}  // namespace platform

namespace terminal {

class CaptainSeat;

enum class KeyKind {
  Char,  // a printable character, in `ch`
  Up,
  Down,
  Left,
  Right,
  Tab,
  BackTab,
  Enter,
  Escape,
  Home,
  End,
  PageUp,
  PageDown,
  Interrupt,  // Ctrl-C
  Other,      // any key the game has no use for
};

// One key from the player, already told apart from the terminal's escape sequences.
struct Key {
  KeyKind kind = KeyKind::Other;
  int ch = 0;
};

// Whether the key is Ctrl-C, which quits at once from any screen.
bool IsInterrupt(const Key& key);

// What came of a key or a click.
enum class Outcome {
  Ignored,  // nothing happened, and the bottom row says so
  Moved,    // focus moved or a list opened or closed
  Acted,    // a button was pressed or an option picked: the game has to run a frame
  Quit,
};

// Where the controls' presses and selections go: the game's session (see TerminalGame), or a
// test's own scene. A scene without the game has no innings to play out.
class ControlsDoor {
 public:
  virtual ~ControlsDoor() = default;
  virtual void Press(const platform::Button& button) = 0;
  virtual void Select(const platform::Dropdown& dropdown, int option) = 0;
  // Simulate runs back to back to the end of the innings.
  virtual bool CanPlayOut() const { return false; }
  virtual bool StartPlayOut() { return false; }
  virtual bool PlayingOut() const { return false; }
  virtual void StopPlayOut() {}
  // Captain mode's seat of the match the controls play, or nothing where there is none.
  virtual CaptainSeat* Captain() { return nullptr; }
  virtual const CaptainSeat* Captain() const { return nullptr; }
};

// Turns keys and clicks into presses and selections on the scene's widgets, and keeps the
// focus and the open dropdown list. Reads widgets only; never touches the game's components.
// Leaving a match still in play, by quitting or for the menu, waits for a yes; `e` plays
// the innings out through the auto play, which any later key stops; `c` and `g` show the
// scorecard and the charts of the match in place of the scoreboard. Captain mode's keys and
// clicks go to the door's seat, and its choices and setting are drawn as the seat has them.
class Controls {
 public:
  Controls(const platform::Platform& scene, ControlsDoor& door) : platform_(scene), door_(door) {}

  ViewState& state() { return state_; }
  const ViewState& state() const { return state_; }

  // Draws the current scene into the canvas and remembers where its controls went.
  void Draw(Canvas& canvas);
  // Handles one key: q and Ctrl-C quit, Tab and the arrows move, Enter and Space press or
  // open, a button's shortcut presses it, and a letter in an open list jumps to an option.
  Outcome OnKey(const Key& key);
  // Handles a left click at the cell of the last draw.
  Outcome OnClick(int row, int col);
  // Handles a notch of the mouse wheel, Up or Down: it scrolls a page of the match and does
  // nothing elsewhere.
  Outcome OnWheel(KeyKind way);
  // Whether Captain mode's choices or setting have changed since the last draw (a choice
  // made, advice come back), which the game's revision does not tell.
  bool CaptainChanged() const;

 private:
  // What a yes to the question on the bottom row carries out.
  enum class Pending { None, Quit, Press };

  // Keeps the key line true to the scene: the scoreboard's own keys while a match is on.
  void UpdateHints();
  // Puts the question on the bottom row until the player answers y or n.
  Outcome Ask(std::string question, Pending pending, std::string id = {});
  // Handles a key while a question waits for its answer.
  Outcome OnAnswer(const Key& key);
  // Quits, after a yes while a match is in play.
  Outcome Quit();
  // Starts playing simulate runs to the end of the innings.
  Outcome PlayOutInnings();
  // Shows one of the pages of the match in place of the scoreboard, or the scoreboard again.
  Outcome ShowPage(Page page);
  // Handles a key while a page of the match is shown.
  Outcome OnPageKey(const Key& key);
  // Follows scene changes and keeps the focus and the open list on shown widgets.
  void Sync();
  // Moves the focus forward or back through the focus order, going round.
  Outcome MoveFocus(int step);
  // Presses a shown button or opens a shown dropdown's list; the menu button of a match in
  // play asks first unless `confirmed`.
  Outcome Activate(const std::string& id, bool confirmed = false);
  // Handles a key while a dropdown's list is open.
  Outcome OnListKey(const Key& key);
  // Closes the list and makes the option the dropdown's value.
  Outcome Pick(std::string id, int option);
  // Leaves everything as it is and says why on the bottom row.
  Outcome Ignore(std::string message);
  // A key of Captain mode's controls, or a click on a bowler's row: the game's own outcome,
  // or nothing when the key is none of theirs.
  std::optional<Outcome> OnCaptainKey(int key);
  Outcome OnBowlerClick(int card);

  const platform::Platform& platform_;
  ControlsDoor& door_;
  ViewState state_;
  Pending pending_ = Pending::None;
  std::string pendingId_;  // the button a yes presses
  ViewMap map_;
  std::string scene_;
};

}  // namespace terminal
