/*
 * Turns widgets into pieces of text and lays them out in centred rows on the canvas. Items makes
 * the pieces, PackRows wraps them to the content width, and DrawBar and DrawCentred work out the
 * columns; both write through PutItem, which also records where each control went. Those records,
 * map.hits and boxes, grow as blocks are drawn. `width` and `left` start at 0 and have to be set
 * before anything is laid out.
 */
#include "terminal/DrawContext.h"

#include <algorithm>
#include <string_view>

#include "platform/Widgets.h"
#include "terminal/SceneQueries.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

using platform::Button;
using platform::Dropdown;
using platform::GameObject;
using platform::WidgetKind;

// A button as drawn: its shortcut in brackets, then its caption.
std::string ButtonText(const Button& button) {
  // Only a visible ASCII character is put in the brackets: shortcut p gives "[p] Play", while no
  // shortcut, a space or a control code gives "[ Play ]".
  const char key = button.shortcut();
  if (key > ' ' && key < 127) return std::string("[") + key + "] " + button.caption();
  return "[ " + button.caption() + " ]";
}

// The option a dropdown shows; an index outside its options shows nothing.
std::string_view ShownOption(const Dropdown& dropdown) {
  const int value = dropdown.value();
  if (value < 0 || value >= static_cast<int>(dropdown.options().size())) return {};
  return dropdown.options()[static_cast<std::size_t>(value)];
}

}  // namespace

// Labels carry no hit kind, which is what keeps them from being clickable in PutItem. Order
// follows the widgets passed in.
std::vector<Item> DrawContext::Items(const std::vector<const GameObject*>& widgets,
                                     const Style& labelStyle) const {
  std::vector<Item> items;
  for (const GameObject* widget : widgets) {
    switch (widget->widgetKind()) {
      case WidgetKind::Label:
        if (!TextOf(*widget).empty()) items.push_back({TextOf(*widget), labelStyle, {}, {}});
        break;
      case WidgetKind::Button:
        items.push_back({ButtonText(static_cast<const Button&>(*widget)),
                         FocusStyle(widget->name(), Style{}), HitKind::Button, widget->name()});
        break;
      case WidgetKind::Dropdown: {
        const auto& dropdown = static_cast<const Dropdown&>(*widget);
        items.push_back({DropdownText(dropdown, DropdownWidth(dropdown)),
                         FocusStyle(widget->name(), Style{}), HitKind::Dropdown, widget->name()});
        break;
      }
      default:
        break;
    }
  }
  return items;
}

Style DrawContext::FocusStyle(const std::string& id, Style style) const {
  return id == state.focus ? Focused(style) : style;
}

void DrawContext::PutItem(int row, int col, const Item& item, int itemWidth) {
  canvas.Write(row, col, Fit(item.text, itemWidth), item.style);
  if (!item.hit) return;
  // The clickable area is the width written, not the length of the text. The -1 fills the option
  // field, since this is a control and not a line of an open list.
  map.hits.push_back({row, col, itemWidth, *item.hit, item.id, -1});
  if (*item.hit == HitKind::Dropdown) boxes[item.id] = {row, col, itemWidth};
}

std::vector<std::vector<Item>> DrawContext::PackRows(std::vector<Item> items) const {
  std::vector<std::vector<Item>> rows;
  int used = 0;
  for (Item& item : items) {
    // An item wider than the content counts as one full row, so it is cut to fit when drawn
    // instead of running over the edge.
    const int w = std::min(Columns(item.text), width);
    if (rows.empty() || used + 3 + w > width) {
      rows.emplace_back();
      // Starting at -3 cancels the gap before a row's first item. At width 20, items of 8, 6 and 5
      // columns give 8, then 17, then 25, so the third opens a new row.
      used = -3;
    }
    used += 3 + w;
    rows.back().push_back(std::move(item));
  }
  return rows;
}

int DrawContext::DrawCentred(const std::vector<Item>& items, int row) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int w = std::min(Columns(items[i].text), width);
    PutItem(row + static_cast<int>(i), left + (width - w) / 2, items[i], w);
  }
  return static_cast<int>(items.size());
}

int DrawContext::DrawBar(const GameObject& group, int row, const Style& labelStyle) {
  const auto rows = PackRows(Items(WidgetsOf(group), labelStyle));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Totals the row just as PackRows does, with the same cap and gap. Items of 8 and 6 columns
    // take 17; in a width of 20 they start at left + 1 and left + 12.
    int total = -3;
    for (const Item& item : rows[r]) total += 3 + std::min(Columns(item.text), width);
    int col = left + std::max(0, (width - total) / 2);
    for (const Item& item : rows[r]) {
      const int w = std::min(Columns(item.text), width);
      PutItem(row + static_cast<int>(r), col, item, w);
      col += w + 3;
    }
  }
  return static_cast<int>(rows.size());
}

Style Focused(Style style) {
  style.reverse = true;
  style.bold = true;
  return style;
}

Style Headline(bool colours) {
  Style style{.bold = true};
  if (colours) style.fg = Hue::Yellow;
  return style;
}

int DropdownWidth(const Dropdown& dropdown) {
  // Short or missing options still get 8 columns. The 6 added below are the "[ " before the option
  // and the " v ]" after it, which DropdownText takes off again, so the two must change together.
  int widest = 8;
  for (const auto& option : dropdown.options()) widest = std::max(widest, Columns(option));
  return widest + 6;
}

std::string DropdownText(const Dropdown& dropdown, int boxWidth) {
  return "[ " + Fit(ShownOption(dropdown), boxWidth - 6) + " v ]";
}

}  // namespace terminal::view
