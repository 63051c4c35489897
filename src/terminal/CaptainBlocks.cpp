/*
 * Lays out a captain board or setting, already worked out, as text on the context's canvas, and
 * adds hit areas carrying the buttons' keys to the context's map. Text and hit area are placed
 * from the same columns, so a change to one must be matched in the other. The setting takes its
 * columns from the canvas and the context's boxes, so the team pickers have to be drawn before it.
 */
#include "terminal/CaptainBlocks.h"

#include <algorithm>
#include <string>

#include "terminal/Text.h"

namespace terminal::view {

namespace {

using session::ChoiceKind;

constexpr int kMarker = 2;  // "* " before the option standing
// A button's columns: "[6] Contain 100%", its key and name, a space and the chance.
constexpr int kButtonWidth = 16;
constexpr int kOptionWidth = kMarker + kButtonWidth;
constexpr int kBetweenOptions = 1;
// An option takes 2 + 16 = 18 columns, and three with the gaps between them 3 * 18 + 2 * 1 = 56.
constexpr int kOptionsWidth = 3 * kOptionWidth + 2 * kBetweenOptions;

std::string KeyText(int key) { return std::string("[") + static_cast<char>(key) + "]"; }

// "Strikers bat", "Heat field".
std::string SideLabel(const CaptainChoiceRow& row) {
  return row.side + (row.choice == ChoiceKind::Intent ? " bat" : " field");
}

// The option standing and who chose it, for a choice that is not the player's.
std::string ChosenBy(const CaptainChoiceRow& row) {
  return row.standing + (row.captain.empty() ? " (no captain)" : " (" + row.captain + " captain)");
}

}  // namespace

void DrawCaptainRows(DrawContext& context, const CaptainBoard& board, int row) {
  // The column that clipped text stops before, which leaves the canvas's last column free.
  const int right = context.canvas.cols() - 1;
  int labelWidth = 0;
  for (const CaptainChoiceRow& choice : board.rows) {
    labelWidth = std::max(labelWidth, Columns(SideLabel(choice)));
  }
  // The sides' names give way before any button does.
  labelWidth = std::min(labelWidth, std::max(0, right - context.left - 2 - kOptionsWidth));
  // With left at 2 on 80 columns, a label gets at most 79 - 2 - 2 - 56 = 19 columns, so the
  // options start at 23 at the furthest and end just before 79. On a narrow canvas the label
  // shrinks to nothing and the buttons are then cut at the right.
  const int optionsAt = context.left + labelWidth + 2;
  for (std::size_t r = 0; r < board.rows.size(); ++r) {
    const CaptainChoiceRow& choice = board.rows[r];
    const int y = row + static_cast<int>(r);
    context.canvas.Write(y, context.left, Fit(SideLabel(choice), labelWidth), Style{.bold = true});
    // No options means the choice is not the player's. The text skips the marker's columns to line
    // up with the buttons of the other row.
    if (choice.options.empty()) {
      context.canvas.Write(y, optionsAt + kMarker, ChosenBy(choice), Style{},
                           std::max(0, right - optionsAt - kMarker));
      continue;
    }
    int col = optionsAt;
    for (const CaptainOption& option : choice.options) {
      const Style style{.bold = option.standing};
      context.canvas.Write(y, col, option.standing ? "* " : "  ", style);
      std::string text = KeyText(option.key) + " " + option.name;
      if (option.percent) text += " " + std::to_string(*option.percent) + "%";
      text = Fit(text, kButtonWidth);
      const int width = std::min(kButtonWidth, std::max(0, right - col - kMarker));
      context.canvas.Write(y, col + kMarker, text, style, width);
      // The area spans the button's full width however short its text, so it stays put when the
      // chance arrives. A button wholly past the right edge gets none.
      if (width > 0) {
        context.map.hits.push_back({y, col + kMarker, width, HitKind::Key, {}, option.key});
      }
      col += kOptionWidth + kBetweenOptions;
    }
  }
}

void DrawNextBowler(DrawContext& context, const CaptainBoard& board, int row, int col, int width) {
  if (!board.picksBowler || width <= 0) return;
  const std::string text = KeyText(kNextBowlerKey) + " Next over: " +
                           (board.nextBowler != 0 ? board.nextBowlerName : std::string("dice"));
  const int shown = context.canvas.Write(row, col, Truncate(text, width));
  // Sized by the columns Write reports, so it covers just the text drawn and is left out when
  // nothing was.
  if (shown > 0) context.map.hits.push_back({row, col, shown, HitKind::Key, {}, kNextBowlerKey});
}

void DrawCaptainSetting(DrawContext& context, const CaptainSetting& setting, int below) {
  Canvas& canvas = context.canvas;
  const int room = canvas.rows() - 1;  // the bottom row is the key line's
  // Under the team pickers' captions, the values under their boxes.
  int col = context.left + 2;
  int valueCol = col + 24;
  if (const auto box = context.boxes.find("team1"); box != context.boxes.end()) {
    const std::string line = canvas.Line(box->second.row);
    // Leading blanks are one byte each, so the byte offset is also the column. On a blank row find
    // gives npos, which min cuts to the line's length, 0.
    col = static_cast<int>(std::min(line.find_first_not_of(' '), line.size()));
    valueCol = box->second.col;
  }
  const int right = canvas.cols() - 1;
  const std::pair<int, std::string> rows[] = {
      {kCaptainedKey, "You captain"},
      {kLevelKey, "Computer captains"},
  };
  int y = below + 1;
  for (const auto& [key, caption] : rows) {
    if (y >= room) return;
    const std::string& value = key == kCaptainedKey ? setting.captained : setting.level;
    // The caption stops a column short of the value, so the two never run together.
    canvas.Write(y, col, KeyText(key) + " " + caption, Style{}, std::max(0, valueCol - col - 1));
    const int end = valueCol + canvas.Write(y, valueCol, value, Style{.bold = true},
                                            std::max(0, right - valueCol));
    // One area covers the caption, the gap and the value.
    context.map.hits.push_back({y, col, end - col, HitKind::Key, {}, key});
    ++y;
  }
  if (!setting.advised) return;
  // Leaves a blank row between the buttons and the rule.
  ++y;
  for (const std::string& line : Wrap(kAdviceRule, std::max(1, right - col))) {
    if (y >= room) return;
    canvas.Write(y++, col, line, Style{.dim = true});
  }
}

}  // namespace terminal::view
