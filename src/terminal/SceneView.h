#pragma once

#include <optional>
#include <string>
#include <vector>

#include "terminal/Canvas.h"
#include "terminal/CaptainBoard.h"

namespace platform {
class Platform;
}

namespace terminal {

// The smallest terminal the scoreboard fits on.
inline constexpr int kMinRows = 24;
inline constexpr int kMinCols = 80;

// One entry of the key line at the bottom left; a click on it types its key.
struct KeyHint {
  std::string text;  // "q: quit"
  int key = 0;       // the key a click types; 0 for a hint that is only read
  friend bool operator==(const KeyHint&, const KeyHint&) = default;
};

// What the screen shows: the scene itself, or one of the terminal's own pages of the match.
enum class Page { Board, Scorecard, Charts };

// What the player is doing on the screen, kept by the front end from one draw to the next.
struct ViewState {
  std::string focus;          // id of the button or dropdown with keyboard focus
  std::string openList;       // id of the dropdown whose list is open, or empty
  int highlight = 0;          // the highlighted option of the open list
  std::string status;         // a one-line message at the bottom left, in place of the key hints
  std::string question;       // a yes-or-no question waiting for y or n, in place of the key hints
  std::vector<KeyHint> keys;  // the key hints; empty: move, press and quit
  std::string note;           // the front end's own note at the bottom right, e.g. "seed 12345"
  // The questions before quitting and before leaving a match in play; empty: the single
  // match's own, which say the match is lost.
  std::string quitQuestion;
  std::string leaveQuestion;
  bool colours = true;
  bool unicode = true;      // block characters in the charts; plain ASCII when false
  Page page = Page::Board;  // the scene, or a page of the match in its place
  int innings = 0;          // the innings a page shows, from 1; 0 for the latest
  int scroll = 0;           // the first row of a page's text that is shown
  // The first side's win chance after each over of the match, from 0 to 1, for the charts;
  // nothing for an over whose forecast is still to come.
  std::vector<std::optional<double>> forecastWorm;
  // Captain mode's choices on the board while an innings is in play, and its setting on the
  // team selection; nothing where they do not show.
  std::optional<CaptainBoard> captain;
  std::optional<CaptainSetting> captainSetting;
};

// A bowler's row on the card, which a captain picks for the next over, is a Bowler hit.
enum class HitKind { Button, Dropdown, Option, Key, Bowler };

// A clickable stretch of one row.
struct Hit {
  int row = 0;
  int col = 0;
  int width = 0;
  HitKind kind = HitKind::Button;
  std::string id;  // the widget's id
  // The option, for an entry of an open dropdown list; the key, for a hint; the bowler card
  // (1 to 6), for a bowler.
  int option = -1;
  friend bool operator==(const Hit&, const Hit&) = default;
};

// Where the last draw put the clickable widgets.
struct ViewMap {
  std::vector<Hit> hits;  // later entries lie on top of earlier ones
  bool tooSmall = false;  // the canvas only asks for a larger terminal
  int innings = 0;        // the innings of the match so far, for a page to choose from
  int scrollMax = 0;      // how far the page's text can scroll
  // The topmost hit covering the cell, or nothing.
  const Hit* At(int row, int col) const;
};

// The shown buttons and dropdowns in the order keyboard focus visits them; while an overlay
// is up, only its own.
std::vector<std::string> FocusOrder(const platform::Platform& platform);

// Draws every shown widget of the current scene into the canvas, arranged by the layout words
// of their groups, and tells where the clickable ones went.
ViewMap DrawScene(const platform::Platform& platform, const ViewState& state, Canvas& canvas);

}  // namespace terminal
