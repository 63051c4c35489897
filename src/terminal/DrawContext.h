#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/PlayerOfMatch.h"
#include "terminal/Canvas.h"
#include "terminal/SceneView.h"
#include "terminal/Style.h"

namespace platform {
class Dropdown;
class GameObject;
}  // namespace platform

namespace terminal::view {

// How much room the draw takes: the larger scoreline and blank rows between the blocks are
// given when the screen has the rows for them.
struct Detail {
  bool bigScore = false;
  int gap = 0;      // blank rows between blocks
  int itemGap = 0;  // blank rows between menu choices and team pickers
};

// One shown widget as a piece of text, clickable where it is a control.
struct Item {
  std::string text;
  Style style;
  std::optional<HitKind> hit;
  std::string id;
};

// Where a dropdown's box was drawn, for its open list.
struct Box {
  int row, col, width;
};

// What every block of one scene draws with: the canvas, the player's view state, the columns
// the blocks are laid out in, and where the clickable widgets went so far.
struct DrawContext {
  DrawContext(const ViewState& viewState, Canvas& target) : state(viewState), canvas(target) {}

  // The widgets as items; empty labels and images give none.
  std::vector<Item> Items(const std::vector<const platform::GameObject*>& widgets,
                          const Style& labelStyle = {}) const;
  // The style, reversed when the widget has the focus.
  Style FocusStyle(const std::string& id, Style style) const;
  // Writes the item in exactly `itemWidth` columns and makes it clickable where it is a control.
  void PutItem(int row, int col, const Item& item, int itemWidth);
  // Items packed into rows that fit the content width, three spaces apart.
  std::vector<std::vector<Item>> PackRows(std::vector<Item> items) const;
  // One item a row from the row, each centred; returns the rows taken.
  int DrawCentred(const std::vector<Item>& items, int row);
  // The group's items side by side, centred, wrapping onto more rows when they must; returns
  // the rows taken.
  int DrawBar(const platform::GameObject& group, int row, const Style& labelStyle);

  const ViewState& state;
  Canvas& canvas;
  ViewMap map;                                      // the clickable widgets drawn so far
  std::map<std::string, Box, std::less<>> boxes;    // each drawn dropdown's box, by its id
  std::vector<const platform::GameObject*> groups;  // the shown top-level groups, in order
  int width = 0;                                    // the columns the blocks are laid out in
  int left = 0;                                     // where those columns start
  bool inningsOver = false;  // the innings on the cards has ended: nobody has strike or ball
  std::optional<session::PlayerOfMatch> playerOfMatch;  // once the match is over
};

// The style with the keyboard focus on it.
Style Focused(Style style);
// Bold, and yellow when colours are on: the screen's title and the batting side.
Style Headline(bool colours);
// The columns of a dropdown's box: room for its longest option, the brackets and the arrow.
int DropdownWidth(const platform::Dropdown& dropdown);
// A dropdown's box as drawn in `boxWidth` columns: its shown option and an arrow, in brackets.
std::string DropdownText(const platform::Dropdown& dropdown, int boxWidth);

}  // namespace terminal::view
