/*
 * Lays out titles, columns of choices and caption-and-dropdown rows from a group's widgets, and
 * draws the open dropdown's list. The height functions and the drawing functions count rows
 * through the same SpacedRows, so a caller can reserve the space first and get the same number
 * back after drawing. The open list hangs on the place recorded in context.boxes for its dropdown,
 * so that box has to be recorded before DrawOpenList runs.
 */
#include "terminal/MenuBlocks.h"

#include <algorithm>

#include "platform/Platform.h"
#include "terminal/SceneQueries.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

using platform::Dropdown;
using platform::GameObject;
using platform::WidgetKind;

// The rows of `count` items with the detail's blank rows between them.
int SpacedRows(int count, Detail detail) {
  // Gaps stand only between items: 3 items with a gap of 1 take 3 + 1 * 2 = 5 rows.
  return count == 0 ? 0 : count + detail.itemGap * (count - 1);
}

// A caption and the dropdown it names, or a lone caption or dropdown.
struct PickerRow {
  const GameObject* caption = nullptr;
  const Dropdown* dropdown = nullptr;
};

// The group's widgets paired up into picker rows.
std::vector<PickerRow> PickerRows(const GameObject& group) {
  std::vector<PickerRow> rows;
  for (const GameObject* widget : WidgetsOf(group)) {
    if (widget->widgetKind() == WidgetKind::Dropdown) {
      const auto* dropdown = static_cast<const Dropdown*>(widget);
      // A dropdown joins the row above only while that row is a caption without one. The order
      // caption, dropdown, dropdown thus gives two rows, the second with no caption.
      if (!rows.empty() && rows.back().dropdown == nullptr && rows.back().caption != nullptr) {
        rows.back().dropdown = dropdown;
      } else {
        rows.push_back({nullptr, dropdown});
      }
    } else if (widget->widgetKind() != WidgetKind::Image) {
      rows.push_back({widget, nullptr});
    }
  }
  return rows;
}

// The columns a caption widget needs.
int CaptionWidth(const DrawContext& context, const GameObject& widget) {
  const auto items = context.Items({&widget});
  return items.empty() ? 0 : Columns(items.front().text);
}

}  // namespace

int DrawTitle(DrawContext& context, const GameObject& group, int row) {
  auto items = context.Items(WidgetsOf(group));
  // A first item that can be clicked is a choice and not a heading, so it keeps its own style.
  if (!items.empty() && !items.front().hit) items.front().style = Headline(context.state.colours);
  return context.DrawCentred(items, row);
}

int MenuHeight(const DrawContext& context, const GameObject& group, Detail detail) {
  return SpacedRows(static_cast<int>(context.Items(WidgetsOf(group)).size()), detail);
}

int DrawMenu(DrawContext& context, const GameObject& group, int row, Detail detail) {
  const auto items = context.Items(WidgetsOf(group));
  int w = 0;
  // Two blanks go before the text and two stay free after the widest one: a text of 10 columns
  // makes a bar of 14, if the context is that wide.
  for (const Item& item : items) w = std::max(w, Columns(item.text) + 4);
  w = std::min(w, context.width);
  const int col = context.left + (context.width - w) / 2;
  int r = row;
  for (const Item& item : items) {
    Item padded = item;
    padded.text = "  " + item.text;
    // The bar is filled before the text goes on it, so that a short choice shows its style over
    // the full width.
    context.canvas.Fill(r, col, w, item.style);
    context.PutItem(r, col, padded, w);
    r += 1 + detail.itemGap;
  }
  return SpacedRows(static_cast<int>(items.size()), detail);
}

int SelectionHeight(const GameObject& group, Detail detail) {
  return SpacedRows(static_cast<int>(PickerRows(group).size()), detail);
}

int DrawSelection(DrawContext& context, const GameObject& group, int row, Detail detail) {
  const auto rows = PickerRows(group);
  int captionW = 0, boxW = 0;
  for (const PickerRow& r : rows) {
    if (r.caption != nullptr) captionW = std::max(captionW, CaptionWidth(context, *r.caption));
    if (r.dropdown != nullptr) boxW = std::max(boxW, DropdownWidth(*r.dropdown));
  }
  boxW = std::min(boxW, context.width);
  // The boxes get their width first, and the captions share what is left after a gap of two. In 40
  // columns with boxes of 30, captions of 15 are cut to 40 - 30 - 2 = 8.
  captionW = std::min(captionW, std::max(0, context.width - boxW - 2));
  const int total = captionW + (captionW > 0 && boxW > 0 ? 2 : 0) + boxW;
  const int col = context.left + std::max(0, (context.width - total) / 2);
  int r = row;
  for (const PickerRow& picker : rows) {
    if (picker.caption != nullptr) {
      const auto items = context.Items({picker.caption});
      // A caption that yields no item still uses up its row, since SelectionHeight counts picker
      // rows and not items.
      if (!items.empty()) context.PutItem(r, col, items.front(), captionW);
    }
    if (picker.dropdown != nullptr) {
      const std::string& id = picker.dropdown->name();
      const Item box{DropdownText(*picker.dropdown, boxW), context.FocusStyle(id, Style{}),
                     HitKind::Dropdown, id};
      context.PutItem(r, col + total - boxW, box, boxW);
    }
    r += 1 + detail.itemGap;
  }
  return SpacedRows(static_cast<int>(rows.size()), detail);
}

void DrawOpenList(DrawContext& context, const platform::Platform& platform) {
  const ViewState& state = context.state;
  if (state.openList.empty()) return;
  const auto box = context.boxes.find(state.openList);
  if (box == context.boxes.end()) return;
  const auto* dropdown = static_cast<const Dropdown*>(platform.FindByName(state.openList));
  if (dropdown == nullptr || dropdown->widgetKind() != WidgetKind::Dropdown) return;
  const int count = static_cast<int>(dropdown->options().size());
  const int room = context.canvas.rows() - 1;
  const auto [boxRow, boxCol, boxWidth] = box->second;
  int top = boxRow + 1;
  // The bottom row stays free of the list. On 24 rows room is 23, so 5 options under a box on row
  // 20 would run to 21 + 5 = 26; the list starts on row 15 instead and ends on 19, right above the
  // box. A list too long for that starts on row 0, and the loop cuts it off at room.
  if (top + count > room) top = std::max(0, boxRow - count);
  for (int i = 0; i < count && top + i < room; ++i) {
    const bool chosen = i == dropdown->value();
    const std::string text = std::string(chosen ? " * " : "   ") +
                             Fit(dropdown->options()[static_cast<std::size_t>(i)], boxWidth - 3);
    Style style{.bold = chosen};
    if (state.colours) {
      style.fg = Hue::Black;
      style.bg = Hue::White;
    }
    // The mark and the bold follow the dropdown's value while the focus look follows the
    // highlight, so one row can carry both.
    if (i == state.highlight) style = Focused(style);
    context.canvas.Write(top + i, boxCol, text, style);
    context.map.hits.push_back({top + i, boxCol, boxWidth, HitKind::Option, state.openList, i});
  }
}

}  // namespace terminal::view
