#include "terminal/SceneView.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "match/SceneLayout.h"
#include "match/Tags.h"
#include "platform/Platform.h"
#include "terminal/BigText.h"
#include "terminal/Palette.h"
#include "terminal/Text.h"

namespace terminal {

namespace {

namespace layout = cricket::layout;
using platform::Button;
using platform::Dropdown;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::WidgetKind;

constexpr int kMaxContentWidth = 120;
constexpr int kMinColumn = 6;
constexpr int kTimelineBalls = 12;
constexpr int kTimelineCaption = 29;  // "Last 12 balls, newest first: "
constexpr int kTimelineWidth = kTimelineCaption + 3 * kTimelineBalls;

// Whether the widget id ends with the part name (".name", ".figures", ...).
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Whether the object is drawn itself, rather than only grouping others.
bool IsWidget(const GameObject& object) { return object.widgetKind() != WidgetKind::None; }

// Every shown widget at or below the object, in tree order.
void CollectWidgets(const GameObject& object, std::vector<const GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  if (IsWidget(object)) out.push_back(&object);
  for (const GameObject* child : object.children()) CollectWidgets(*child, out);
}

// The shown widgets of a group, in tree order.
std::vector<const GameObject*> WidgetsOf(const GameObject& group) {
  std::vector<const GameObject*> widgets;
  CollectWidgets(group, widgets);
  return widgets;
}

// Whether the object is a widget or holds one, shown or not.
bool HasWidgets(const GameObject& object) {
  if (IsWidget(object)) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const GameObject* child) { return HasWidgets(*child); });
}

// The text of a widget known to be a label.
const std::string& TextOf(const GameObject& widget) {
  return static_cast<const Label&>(widget).text();
}

// The top-level groups and loose widgets of the scene that are shown, in creation order.
std::vector<const GameObject*> ShownGroups(const platform::Platform& platform) {
  std::vector<const GameObject*> groups;
  for (const GameObject* object : platform.Objects()) {
    if (object->parent() != nullptr || !object->activeInHierarchy()) continue;
    if (!object->layout().empty() || HasWidgets(*object)) groups.push_back(object);
  }
  return groups;
}

// The shown full-screen panel of the scene, if one is up.
const GameObject* ShownOverlay(const std::vector<const GameObject*>& groups) {
  for (const GameObject* group : groups) {
    if (group->layout() == layout::kOverlay) return group;
  }
  return nullptr;
}

// A button as drawn: its shortcut in brackets, then its caption.
std::string ButtonText(const Button& button) {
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

// The columns of a dropdown's box: room for its longest option, the brackets and the arrow.
int DropdownWidth(const Dropdown& dropdown) {
  int widest = 8;
  for (const auto& option : dropdown.options()) widest = std::max(widest, Columns(option));
  return widest + 6;
}

// The style with the keyboard focus on it.
Style Focused(Style style) {
  style.reverse = true;
  style.bold = true;
  return style;
}

// How much room the draw takes: the larger scoreline and blank rows between the blocks are
// given when the screen has the rows for them.
struct Detail {
  bool bigScore = false;
  int gap = 0;      // blank rows between blocks
  int itemGap = 0;  // blank rows between menu choices and team pickers
};

// Draws one scene into one canvas: the groups stacked top to bottom in creation order, each
// arranged by its layout word, then the bottom row, an open list and a shown overlay on top.
class SceneDrawer {
 public:
  SceneDrawer(const platform::Platform& platform, const ViewState& state, Canvas& canvas)
      : platform_(platform), state_(state), canvas_(canvas) {}

  // Draws everything and tells where the clickable widgets went.
  ViewMap Draw() {
    canvas_.Clear();
    if (canvas_.rows() < kMinRows || canvas_.cols() < kMinCols) return DrawTooSmall();
    groups_ = ShownGroups(platform_);
    width_ = std::min(canvas_.cols() - 2, kMaxContentWidth);
    // A scoreboard is as wide as its cards, so that header, balls and cards share one edge.
    if (Card(layout::kBattingCard) != nullptr || Card(layout::kBowlingCard) != nullptr) {
      width_ = std::min(width_, std::max(PlanCards(kMaxContentWidth).width(), kTimelineWidth));
    }
    left_ = (canvas_.cols() - width_) / 2;
    std::vector<const GameObject*> blocks;
    std::vector<const GameObject*> banners;
    for (const GameObject* group : groups_) {
      const std::string& word = group->layout();
      if (word == layout::kBanner) {
        banners.push_back(group);
      } else if (word != layout::kOverlay && Height(*group, Detail{}) > 0) {
        blocks.push_back(group);
      }
    }
    const int room = canvas_.rows() - 1;  // the bottom row holds hints, note and banner
    const Detail detail = ChooseDetail(blocks, room);
    int row = std::max(0, (room - Total(blocks, detail)) / 2);
    for (const GameObject* block : blocks) {
      if (row >= room) break;
      row += DrawBlock(*block, row, detail) + detail.gap;
    }
    DrawBottomRow(banners);
    DrawOpenList();
    if (const GameObject* overlay = ShownOverlay(groups_)) DrawOverlay(*overlay);
    return std::move(map_);
  }

 private:
  // Only the one-line request for a larger terminal, in the middle of the screen.
  ViewMap DrawTooSmall() {
    const std::string least = std::to_string(kMinCols) + "x" + std::to_string(kMinRows);
    const std::string now = std::to_string(canvas_.cols()) + "x" + std::to_string(canvas_.rows());
    // The fullest wording that fits the width.
    std::string line;
    for (const std::string& wording :
         {"Please enlarge the terminal to at least " + least + " (it is " + now + "); q quits",
          "Please enlarge the terminal to " + least + " (now " + now + ")",
          "Enlarge to " + least + " (now " + now + ")", "Enlarge to " + least,
          std::string("Enlarge")}) {
      line = Truncate(wording, canvas_.cols());
      if (Columns(wording) <= canvas_.cols()) break;
    }
    canvas_.Write(canvas_.rows() / 2, std::max(0, (canvas_.cols() - Columns(line)) / 2), line,
                  Style{.bold = true});
    map_.tooSmall = true;
    return std::move(map_);
  }

  // The roomiest detail whose blocks fit the rows.
  Detail ChooseDetail(const std::vector<const GameObject*>& blocks, int room) const {
    Detail detail;
    const auto fits = [&](Detail d) { return Total(blocks, d) <= room; };
    if (Detail big{true, 0, 0}; fits(big)) detail = big;
    for (int gap = 1; gap <= 2; ++gap) {
      Detail wider = detail;
      wider.gap = gap;
      if (fits(wider)) detail = wider;
    }
    Detail spaced = detail;
    spaced.itemGap = 1;
    if (fits(spaced)) detail = spaced;
    return detail;
  }

  // The rows the blocks take together with the gaps between them.
  int Total(const std::vector<const GameObject*>& blocks, Detail detail) const {
    int total = 0;
    for (const GameObject* block : blocks) total += Height(*block, detail);
    if (!blocks.empty()) total += detail.gap * static_cast<int>(blocks.size() - 1);
    return total;
  }

  // The rows the group takes; zero when it shows nothing.
  int Height(const GameObject& group, Detail detail) const {
    const std::string& word = group.layout();
    const auto widgets = WidgetsOf(group);
    if (word == layout::kHeader) return static_cast<int>(HeaderRows(group, detail).size());
    if (word == layout::kTimeline) return widgets.empty() ? 0 : 1;
    if (word == layout::kBattingCard || word == layout::kBowlingCard) return CardHeight(group);
    if (word == layout::kMenu || word == layout::kSelection) {
      const int items = ItemRows(group);
      return items == 0 ? 0 : items + detail.itemGap * (items - 1);
    }
    if (word == layout::kButtons || word == layout::kFooter) {
      return static_cast<int>(PackRows(Items(widgets)).size());
    }
    return ItemRows(group);
  }

  // Draws one group from the row by its layout word; returns the rows it took.
  int DrawBlock(const GameObject& group, int row, Detail detail) {
    const std::string& word = group.layout();
    if (word == layout::kTitle) return DrawTitle(group, row);
    if (word == layout::kMenu) return DrawMenu(group, row, detail);
    if (word == layout::kSelection) return DrawSelection(group, row, detail);
    if (word == layout::kHeader) return DrawHeader(group, row, detail);
    if (word == layout::kTimeline) return DrawTimeline(group, row);
    if (word == layout::kBattingCard || word == layout::kBowlingCard) return DrawCards(group, row);
    if (word == layout::kResult) return DrawResult(group, row);
    if (word == layout::kButtons) return DrawRowOfItems(group, row, Style{});
    if (word == layout::kFooter) return DrawRowOfItems(group, row, Style{.dim = true});
    return DrawColumn(group, row);
  }

  // One shown widget as a piece of text, clickable where it is a control.
  struct Item {
    std::string text;
    Style style;
    std::optional<HitKind> hit;
    std::string id;
  };

  // The widgets as items; empty labels and images give none.
  std::vector<Item> Items(const std::vector<const GameObject*>& widgets,
                          const Style& labelStyle = {}) const {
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
          items.push_back({"[ " + Fit(ShownOption(dropdown), DropdownWidth(dropdown) - 6) + " v ]",
                           FocusStyle(widget->name(), Style{}), HitKind::Dropdown, widget->name()});
          break;
        }
        default:
          break;
      }
    }
    return items;
  }

  // The style, reversed when the widget has the focus.
  Style FocusStyle(const std::string& id, Style style) const {
    return id == state_.focus ? Focused(style) : style;
  }

  // Writes the item in exactly `width` columns and makes it clickable where it is a control.
  void PutItem(int row, int col, const Item& item, int width) {
    const std::string text = Fit(item.text, width);
    canvas_.Write(row, col, text, item.style);
    if (!item.hit) return;
    map_.hits.push_back({row, col, width, *item.hit, item.id, -1});
    if (*item.hit == HitKind::Dropdown) boxes_[item.id] = {row, col, width};
  }

  // The rows a group of one item a row takes.
  int ItemRows(const GameObject& group) const {
    if (group.layout() == layout::kSelection) return static_cast<int>(PickerRows(group).size());
    return static_cast<int>(Items(WidgetsOf(group)).size());
  }

  // Items packed into centred rows, three spaces apart.
  std::vector<std::vector<Item>> PackRows(std::vector<Item> items) const {
    std::vector<std::vector<Item>> rows;
    int used = 0;
    for (Item& item : items) {
      const int w = std::min(Columns(item.text), width_);
      if (rows.empty() || used + 3 + w > width_) {
        rows.emplace_back();
        used = -3;
      }
      used += 3 + w;
      rows.back().push_back(std::move(item));
    }
    return rows;
  }

  // A bar of items side by side, centred, wrapping onto more rows when it must.
  int DrawRowOfItems(const GameObject& group, int row, const Style& labelStyle) {
    const auto rows = PackRows(Items(WidgetsOf(group), labelStyle));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      int total = -3;
      for (const Item& item : rows[r]) total += 3 + std::min(Columns(item.text), width_);
      int col = left_ + std::max(0, (width_ - total) / 2);
      for (const Item& item : rows[r]) {
        const int w = std::min(Columns(item.text), width_);
        PutItem(row + static_cast<int>(r), col, item, w);
        col += w + 3;
      }
    }
    return static_cast<int>(rows.size());
  }

  // One item a row, each centred.
  int DrawColumn(const GameObject& group, int row) {
    const auto items = Items(WidgetsOf(group));
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int w = std::min(Columns(items[i].text), width_);
      PutItem(row + static_cast<int>(i), left_ + (width_ - w) / 2, items[i], w);
    }
    return static_cast<int>(items.size());
  }

  // The heading in bold and the lines under it, centred.
  int DrawTitle(const GameObject& group, int row) {
    auto items = Items(WidgetsOf(group));
    if (!items.empty() && !items.front().hit) {
      items.front().style.bold = true;
      if (state_.colours) items.front().style.fg = Hue::Yellow;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int w = std::min(Columns(items[i].text), width_);
      PutItem(row + static_cast<int>(i), left_ + (width_ - w) / 2, items[i], w);
    }
    return static_cast<int>(items.size());
  }

  // A column of choices, each as wide as the widest so that the focus bar lines up.
  int DrawMenu(const GameObject& group, int row, Detail detail) {
    const auto items = Items(WidgetsOf(group));
    int w = 0;
    for (const Item& item : items) w = std::max(w, Columns(item.text) + 4);
    w = std::min(w, width_);
    const int col = left_ + (width_ - w) / 2;
    int r = row;
    for (const Item& item : items) {
      Item padded = item;
      padded.text = "  " + item.text;
      canvas_.Fill(r, col, w, item.style);
      PutItem(r, col, padded, w);
      r += 1 + detail.itemGap;
    }
    return r - row - (items.empty() ? 0 : detail.itemGap);
  }

  // A caption and the dropdown it names, or a lone caption or dropdown.
  struct PickerRow {
    const GameObject* caption = nullptr;
    const Dropdown* dropdown = nullptr;
  };

  // The group's widgets paired up into picker rows.
  std::vector<PickerRow> PickerRows(const GameObject& group) const {
    std::vector<PickerRow> rows;
    for (const GameObject* widget : WidgetsOf(group)) {
      if (widget->widgetKind() == WidgetKind::Dropdown) {
        const auto* dropdown = static_cast<const Dropdown*>(widget);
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

  // Captions right-aligned in one column, their dropdown boxes lined up beside them.
  int DrawSelection(const GameObject& group, int row, Detail detail) {
    const auto rows = PickerRows(group);
    int captionW = 0, boxW = 0;
    for (const PickerRow& r : rows) {
      if (r.caption != nullptr) captionW = std::max(captionW, CaptionWidth(*r.caption));
      if (r.dropdown != nullptr) boxW = std::max(boxW, DropdownWidth(*r.dropdown));
    }
    boxW = std::min(boxW, width_);
    captionW = std::min(captionW, std::max(0, width_ - boxW - 2));
    const int total = captionW + (captionW > 0 && boxW > 0 ? 2 : 0) + boxW;
    const int col = left_ + std::max(0, (width_ - total) / 2);
    int r = row;
    for (const PickerRow& picker : rows) {
      if (picker.caption != nullptr) {
        const auto items = Items({picker.caption});
        if (!items.empty()) PutItem(r, col, items.front(), captionW);
      }
      if (picker.dropdown != nullptr) {
        const int at = col + total - boxW;
        const std::string& id = picker.dropdown->name();
        const std::string text = "[ " + Fit(ShownOption(*picker.dropdown), boxW - 6) + " v ]";
        canvas_.Write(r, at, text, FocusStyle(id, Style{}));
        map_.hits.push_back({r, at, boxW, HitKind::Dropdown, id, -1});
        boxes_[id] = {r, at, boxW};
      }
      r += 1 + detail.itemGap;
    }
    return r - row - (rows.empty() ? 0 : detail.itemGap);
  }

  // The columns a caption widget needs.
  int CaptionWidth(const GameObject& widget) const {
    const auto items = Items({&widget});
    return items.empty() ? 0 : Columns(items.front().text);
  }

  // The list of an open dropdown, below its box where there is room, else above it.
  void DrawOpenList() {
    if (state_.openList.empty()) return;
    const auto box = boxes_.find(state_.openList);
    if (box == boxes_.end()) return;
    const auto* dropdown = static_cast<const Dropdown*>(platform_.FindByName(state_.openList));
    if (dropdown == nullptr || dropdown->widgetKind() != WidgetKind::Dropdown) return;
    const int count = static_cast<int>(dropdown->options().size());
    const int room = canvas_.rows() - 1;
    int top = box->second.row + 1;
    if (top + count > room) top = std::max(0, box->second.row - count);
    for (int i = 0; i < count && top + i < room; ++i) {
      const bool chosen = i == dropdown->value();
      const std::string text =
          std::string(chosen ? " * " : "   ") +
          Fit(dropdown->options()[static_cast<std::size_t>(i)], box->second.width - 3);
      Style style{.bold = chosen};
      if (state_.colours) {
        style.fg = Hue::Black;
        style.bg = Hue::White;
      }
      if (i == state_.highlight) style = Focused(style);
      canvas_.Write(top + i, box->second.col, text, style);
      map_.hits.push_back(
          {top + i, box->second.col, box->second.width, HitKind::Option, state_.openList, i});
    }
  }

  // The shown widget of that id in the group, or nothing.
  const GameObject* Child(const GameObject& group, std::string_view id) const {
    for (const GameObject* widget : WidgetsOf(group)) {
      if (widget->name() == id) return widget;
    }
    return nullptr;
  }

  // One row of the header: text pieces, each with its style.
  struct Piece {
    std::string text;
    Style style;
  };
  using Row = std::vector<Piece>;

  // The sides, the scoreline (three rows tall when there is room), the target, and any other
  // label of the header, one row each.
  std::vector<Row> HeaderRows(const GameObject& group, Detail detail) const {
    std::vector<Row> rows;
    const GameObject* batting = Child(group, "team.batting");
    const GameObject* bowling = Child(group, "team.bowling");
    const GameObject* scoreline = Child(group, "scoreline");
    const GameObject* target = Child(group, "target");
    if (batting != nullptr || bowling != nullptr) {
      Row sides;
      Style name{.bold = true};
      if (state_.colours) name.fg = Hue::Yellow;
      if (batting != nullptr) sides.push_back({TextOf(*batting), name});
      if (batting != nullptr && bowling != nullptr) sides.push_back({"  v  ", Style{}});
      if (bowling != nullptr) sides.push_back({TextOf(*bowling), Style{}});
      rows.push_back(std::move(sides));
    }
    if (scoreline != nullptr) {
      const std::string& text = TextOf(*scoreline);
      const std::size_t space = text.find(' ');
      const std::string score = text.substr(0, space);
      const std::string rest = space == std::string::npos ? "" : text.substr(space);
      const auto big = detail.bigScore ? BigText(score) : std::nullopt;
      const Style strong{.bold = true};
      if (big && Columns((*big)[0]) + Columns(rest) + 2 <= width_) {
        for (int r = 0; r < kBigTextRows; ++r) {
          Row line{{(*big)[static_cast<std::size_t>(r)], strong}};
          if (r == kBigTextRows - 1)
            line.push_back({"  " + rest.substr(rest.empty() ? 0 : 1), strong});
          rows.push_back(std::move(line));
        }
      } else {
        rows.push_back({{" " + text + " ", Style{.bold = true, .reverse = true}}});
      }
    }
    if (target != nullptr && !TextOf(*target).empty()) {
      rows.push_back({{TargetText(TextOf(*target)), Style{.bold = true}}});
    }
    for (const GameObject* widget : WidgetsOf(group)) {
      if (widget == batting || widget == bowling || widget == scoreline || widget == target) {
        continue;
      }
      for (const Item& item : Items({widget})) rows.push_back({{item.text, item.style}});
    }
    return rows;
  }

  // A first-innings scoreline in the target label reads as what the chase is after.
  static std::string TargetText(const std::string& text) {
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return "1st innings " + text;
    return text;
  }

  // Writes the header rows from the scoreboard's left edge.
  int DrawHeader(const GameObject& group, int row, Detail detail) {
    const auto rows = HeaderRows(group, detail);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      int col = left_;
      for (const Piece& piece : rows[r]) {
        col += canvas_.Write(row + static_cast<int>(r), col, piece.text, piece.style,
                             left_ + width_ - col);
      }
    }
    return static_cast<int>(rows.size());
  }

  // The last twelve balls in one row, newest first; wickets and boundaries stand out.
  int DrawTimeline(const GameObject& group, int row) {
    const auto widgets = WidgetsOf(group);
    const std::string caption =
        width_ >= kTimelineWidth ? "Last 12 balls, newest first: " : "Last 12: ";
    int col = left_ + canvas_.Write(row, left_, caption, Style{}, width_);
    for (const GameObject* widget : widgets) {
      if (widget->widgetKind() != WidgetKind::Label) continue;
      const std::string& ball = TextOf(*widget);
      Style style;
      if (ball.empty()) {
        style.dim = true;
      } else if (ball == "W") {
        style.bold = true;
        if (state_.colours) style.fg = Hue::Red;
      } else if (ball == "4" || ball == "6") {
        style.bold = true;
        if (state_.colours) style.fg = Hue::Green;
      }
      if (col + 3 > left_ + width_) break;
      canvas_.Write(row, col, Fit(ball.empty() ? "." : ball, 2, Align::Right) + " ", style);
      col += 3;
    }
    return 1;
  }

  // The parts of one batter or bowler row, found by their ids.
  struct CardRow {
    const GameObject* row = nullptr;
    const Image* background = nullptr;
    const GameObject* name = nullptr;
    const GameObject* figures = nullptr;
    const GameObject* out = nullptr;
  };

  // The shown rows of a batting or bowling card, their parts found by id.
  static std::vector<CardRow> CardRows(const GameObject& card) {
    std::vector<CardRow> rows;
    for (const GameObject* child : card.children()) {
      if (!child->activeInHierarchy()) continue;
      CardRow row{child};
      for (const GameObject* part : child->children()) {
        if (part->widgetKind() == WidgetKind::Image) {
          row.background = static_cast<const Image*>(part);
        } else if (part->widgetKind() != WidgetKind::Label) {
          continue;
        } else if (EndsWith(part->name(), ".name")) {
          row.name = part;
        } else if (EndsWith(part->name(), ".figures")) {
          row.figures = part;
        } else if (EndsWith(part->name(), ".out")) {
          row.out = part;
        }
      }
      rows.push_back(row);
    }
    return rows;
  }

  // The text of a label that is shown; nothing for a hidden or missing one.
  static std::string Shown(const GameObject* label) {
    return label != nullptr && label->activeInHierarchy() ? TextOf(*label) : std::string();
  }

  // The shown group of the scene with the layout word; the batting and bowling cards are
  // drawn side by side from the batting card.
  const GameObject* Card(std::string_view word) const {
    for (const GameObject* group : groups_) {
      if (group->layout() == word) return group;
    }
    return nullptr;
  }

  // The rows of the cards: a heading and the longer of the two cards.
  int CardHeight(const GameObject& group) const {
    // The bowling card shares the rows of the batting card when both are there.
    if (group.layout() == layout::kBowlingCard && Card(layout::kBattingCard) != nullptr) return 0;
    int rows = static_cast<int>(CardRows(group).size());
    if (const GameObject* bowling = Card(layout::kBowlingCard);
        bowling != nullptr && bowling != &group) {
      rows = std::max(rows, static_cast<int>(CardRows(*bowling).size()));
    }
    return rows == 0 ? 0 : rows + 1;
  }

  // The widths of a card's name, dismissal and figures columns.
  struct Columns3 {
    int name = 0, out = 0, figures = 0;
  };

  // The columns of the two cards for a given width.
  struct CardsPlan {
    std::vector<CardRow> batters, bowlers;
    Columns3 bat{6, 7, 9};  // "Batter", "How out", "123 (145)"
    Columns3 bowl{6, 0, 11};
    int sep = 0;
    // The columns of the batting card, of the bowling card, and of both with the gap.
    int batWidth() const {
      return batters.empty() ? 0 : 2 + bat.name + 1 + bat.out + 1 + bat.figures;
    }
    int bowlWidth() const { return bowlers.empty() ? 0 : 2 + bowl.name + 1 + bowl.figures; }
    int width() const { return batWidth() + sep + bowlWidth(); }
  };

  // Columns as wide as the names need, narrowed a character at a time while they do not fit.
  CardsPlan PlanCards(int width) const {
    CardsPlan plan;
    const GameObject* batting = Card(layout::kBattingCard);
    const GameObject* bowling = Card(layout::kBowlingCard);
    if (batting != nullptr) plan.batters = CardRows(*batting);
    if (bowling != nullptr) plan.bowlers = CardRows(*bowling);
    for (const CardRow& r : plan.batters) {
      plan.bat.name = std::max(plan.bat.name, Columns(Shown(r.name)));
      plan.bat.figures = std::max(plan.bat.figures, Columns(Shown(r.figures)));
      plan.bat.out = std::max(plan.bat.out, 2 + Columns(Shown(r.out)));
    }
    for (const CardRow& r : plan.bowlers) {
      plan.bowl.name = std::max(plan.bowl.name, Columns(Shown(r.name)));
      plan.bowl.figures = std::max(plan.bowl.figures, Columns(Shown(r.figures)));
      // Any of these bowlers may be named beside a dismissed batter.
      plan.bat.out = std::max(plan.bat.out, 2 + Columns(Shown(r.name)));
    }
    const bool both = !plan.batters.empty() && !plan.bowlers.empty();
    plan.sep = both ? 3 : 0;
    // Too wide: narrow the widest name column, a character at a time.
    while (plan.width() > width) {
      int* widest = nullptr;
      for (int* column : {&plan.bat.name, &plan.bat.out, &plan.bowl.name}) {
        if (*column > kMinColumn && (widest == nullptr || *column > *widest)) widest = column;
      }
      if (widest == nullptr) break;
      --*widest;
    }
    if (both) plan.sep = std::clamp(width - plan.batWidth() - plan.bowlWidth(), 3, 8);
    return plan;
  }

  // The batting card on the left and the bowling card beside it.
  int DrawCards(const GameObject& group, int row) {
    if (group.layout() == layout::kBowlingCard && Card(layout::kBattingCard) != nullptr) return 0;
    const CardsPlan plan = PlanCards(width_);
    int col = left_;
    DrawBatting(plan.batters, plan.bat, row, col);
    if (!plan.batters.empty()) col += plan.batWidth() + plan.sep;
    DrawBowling(plan.bowlers, plan.bowl, row, col);
    return 1 + static_cast<int>(std::max(plan.batters.size(), plan.bowlers.size()));
  }

  // Column headings: bold and underlined.
  static Style Heading() { return Style{.bold = true, .underline = true}; }

  // One row a batter in the colour of his card, '*' marking the striker; a dismissed batter
  // shows the bowler who took his wicket, a batter at the crease "not out".
  void DrawBatting(const std::vector<CardRow>& rows, const Columns3& w, int row, int col) {
    if (rows.empty()) return;
    const int width = 2 + w.name + 1 + w.out + 1 + w.figures;
    canvas_.Write(row, col,
                  "  " + Fit("Batter", w.name) + " " + Fit("How out", w.out) + " " +
                      Fit("R (B)", w.figures, Align::Right),
                  Heading());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const CardRow& r = rows[i];
      const int y = row + 1 + static_cast<int>(i);
      const platform::Color color = r.background != nullptr && r.background->activeInHierarchy()
                                        ? r.background->color()
                                        : platform::Color{0, 0, 0, 0};
      const CardState state = CardStateOf(color);
      const Style style = BatterRowStyle(color, state_.colours);
      std::string how;
      if (r.out != nullptr && r.out->activeInHierarchy()) {
        how = TextOf(*r.out).empty() ? "out" : "b " + TextOf(*r.out);
      } else if (state != CardState::Idle) {
        how = "not out";
      }
      const std::string line = std::string(state == CardState::Striker ? "* " : "  ") +
                               Fit(Shown(r.name), w.name) + " " + Fit(how, w.out) + " " +
                               Fit(Shown(r.figures), w.figures, Align::Right);
      canvas_.Fill(y, col, width, style);
      canvas_.Write(y, col, line, style);
    }
  }

  // One row a bowler; the one with the ball this over is marked and reversed.
  void DrawBowling(const std::vector<CardRow>& rows, const Columns3& w, int row, int col) {
    if (rows.empty()) return;
    canvas_.Write(row, col,
                  "  " + Fit("Bowler", w.name) + " " + Fit("W/R (Ov)", w.figures, Align::Right),
                  Heading());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const CardRow& r = rows[i];
      // The tag is the platform's cue for the bowler with the ball this over.
      const bool current = r.row->tag() == cricket::tag::kCurrentBowler;
      const std::string line = std::string(current ? "* " : "  ") + Fit(Shown(r.name), w.name) +
                               " " + Fit(Shown(r.figures), w.figures, Align::Right);
      canvas_.Write(row + 1 + static_cast<int>(i), col, line,
                    current ? Style{.bold = true, .reverse = true} : Style{});
    }
  }

  // The result message, centred and standing out.
  int DrawResult(const GameObject& group, int row) {
    auto items = Items(WidgetsOf(group));
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      if (!item.hit) {
        item.text = "  " + item.text + "  ";
        item.style = Style{.bold = true, .reverse = !state_.colours};
        if (state_.colours) {
          item.style.fg = Hue::Black;
          item.style.bg = Hue::Green;
        }
      }
      const int w = std::min(Columns(item.text), width_);
      PutItem(row + static_cast<int>(i), left_ + (width_ - w) / 2, item, w);
    }
    return static_cast<int>(items.size());
  }

  // Key hints or a status message on the left; the note and the banner on the right.
  void DrawBottomRow(const std::vector<const GameObject*>& banners) {
    const int row = canvas_.rows() - 1;
    int right = canvas_.cols();
    for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
      const auto items = Items(WidgetsOf(**it), Style{.reverse = true});
      for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const int w = std::min(Columns(item->text), std::max(0, right - 1));
        if (w <= 0) break;
        right -= w;
        PutItem(row, right, *item, w);
        right -= 1;
      }
    }
    if (!state_.note.empty() && Columns(state_.note) + 1 < right) {
      right -= Columns(state_.note) + 1;
      canvas_.Write(row, right, state_.note, Style{.dim = true});
    }
    const std::string left = !state_.status.empty() ? state_.status
                             : !state_.openList.empty()
                                 ? "Up/Down: choose   Enter: pick   Esc: close"
                                 : "Tab/arrows: move   Enter: press   q: quit";
    canvas_.Write(row, 0, Truncate(left, std::max(0, right - 1)),
                  Style{.bold = !state_.status.empty()});
  }

  // A full-screen panel over everything else: its texts in the middle, its buttons below.
  void DrawOverlay(const GameObject& overlay) {
    const int rows = canvas_.rows(), cols = canvas_.cols();
    map_.hits.clear();
    canvas_.Clear();
    const std::string border = "+" + std::string(static_cast<std::size_t>(cols - 2), '-') + "+";
    canvas_.Write(0, 0, border);
    canvas_.Write(rows - 1, 0, border);
    for (int r = 1; r < rows - 1; ++r) {
      canvas_.Write(r, 0, "|");
      canvas_.Write(r, cols - 1, "|");
    }
    std::vector<const GameObject*> texts, controls;
    for (const GameObject* widget : WidgetsOf(overlay)) {
      (widget->widgetKind() == WidgetKind::Label ? texts : controls).push_back(widget);
    }
    const auto lines = Items(texts, Style{.bold = true});
    int row = std::max(1, (rows - static_cast<int>(lines.size())) / 2 - 1);
    for (const Item& item : lines) {
      const int w = std::min(Columns(item.text), cols - 4);
      PutItem(row++, (cols - w) / 2, item, w);
    }
    auto buttons = PackRows(Items(controls));
    int buttonRow = rows - 2 - static_cast<int>(buttons.size());
    for (const auto& line : buttons) {
      int total = -3;
      for (const Item& item : line) total += 3 + Columns(item.text);
      int col = std::max(2, (cols - total) / 2);
      for (const Item& item : line) {
        const int w = std::min(Columns(item.text), cols - 4);
        PutItem(buttonRow, col, item, w);
        col += w + 3;
      }
      ++buttonRow;
    }
  }

  // Where a dropdown's box was drawn, for its open list.
  struct Box {
    int row, col, width;
  };

  const platform::Platform& platform_;
  const ViewState& state_;
  Canvas& canvas_;
  ViewMap map_;
  std::map<std::string, Box, std::less<>> boxes_;
  std::vector<const GameObject*> groups_;  // the shown top-level groups, in creation order
  int width_ = 0;                          // the columns the blocks are laid out in
  int left_ = 0;                           // where those columns start
};

// Adds the group's shown buttons and dropdowns to the focus order.
void CollectFocus(const GameObject& group, std::vector<std::string>& out) {
  for (const GameObject* widget : WidgetsOf(group)) {
    const WidgetKind kind = widget->widgetKind();
    if (kind == WidgetKind::Button || kind == WidgetKind::Dropdown) out.push_back(widget->name());
  }
}

}  // namespace

const Hit* ViewMap::At(int row, int col) const {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->row == row && col >= it->col && col < it->col + it->width) return &*it;
  }
  return nullptr;
}

std::vector<std::string> FocusOrder(const platform::Platform& platform) {
  const auto groups = ShownGroups(platform);
  std::vector<std::string> order;
  if (const GameObject* overlay = ShownOverlay(groups)) {
    CollectFocus(*overlay, order);
    return order;
  }
  // Drawn top to bottom, with the banner last, on the bottom row.
  for (const GameObject* group : groups) {
    if (group->layout() != layout::kBanner) CollectFocus(*group, order);
  }
  for (const GameObject* group : groups) {
    if (group->layout() == layout::kBanner) CollectFocus(*group, order);
  }
  return order;
}

ViewMap DrawScene(const platform::Platform& platform, const ViewState& state, Canvas& canvas) {
  return SceneDrawer(platform, state, canvas).Draw();
}

}  // namespace terminal
