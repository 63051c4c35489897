/*
 * Draws the parts of the screen that surround or replace the main content, writing text to the
 * canvas and click targets to the context's map. The bottom row is filled from both ends: the
 * hints from the left first, then banners and note from the right in what is left. The overlay and
 * the message redraw put their content over an earlier drawing, so they must remove its click
 * targets before adding their own. The request for a larger terminal needs no context and leaves
 * no targets.
 */
#include "terminal/ScreenFrame.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "terminal/SceneQueries.h"
#include "terminal/Text.h"

namespace terminal::view {

using platform::GameObject;

namespace {

// The hints on the left of the bottom row: a message, a question with its answers, the keys
// of an open list, or the keys of the screen.
std::vector<KeyHint> LeftHints(const ViewState& state) {
  // The order is the priority: a status hides a question, which hides the keys of a list, which
  // hide the screen's own keys. A hint without a key is text alone, one with a key can also be
  // clicked.
  if (!state.status.empty()) return {{state.status}};
  if (!state.question.empty()) return {{state.question}, {"y: yes", 'y'}, {"n: no", 'n'}};
  if (!state.openList.empty()) return {{"Up/Down: choose"}, {"Enter: pick"}, {"Esc: close"}};
  if (!state.keys.empty()) return state.keys;
  return {{"Tab/arrows: move"}, {"Enter: press"}, {"q: quit", 'q'}};
}

// The columns the hints take, three spaces apart.
int HintsWidth(const std::vector<KeyHint>& hints) {
  // Starting at -3 cancels the gap that the first hint does not have: hints of 10 and 7 columns
  // give -3 + 13 + 10 = 20.
  int width = hints.empty() ? 0 : -3;
  for (const KeyHint& hint : hints) width += 3 + Columns(hint.text);
  return width;
}

}  // namespace

// The left side always reads in full: the banners and the note take only the room it leaves,
// and hints without a key of their own go first when even that is too little.
void DrawBottomRow(DrawContext& context, const std::vector<const GameObject*>& banners) {
  const ViewState& state = context.state;
  const int row = context.canvas.rows() - 1;
  const int cols = context.canvas.cols();
  std::vector<KeyHint> hints = LeftHints(state);
  const bool message = !state.status.empty() || !state.question.empty();
  // The width is measured again after each removal, so no more go than must. The default hints
  // take 16 + 12 + 7 columns and two gaps, 41; in 30 columns dropping the first leaves 22 and the
  // rest stay. A status or question at the front is spared although it has no key.
  for (auto it = hints.begin(); HintsWidth(hints) > cols && it != hints.end();) {
    it = it->key == 0 && !(message && it == hints.begin()) ? hints.erase(it) : it + 1;
  }
  int col = 0;
  for (const KeyHint& hint : hints) {
    // Hints that keep their place may still be too wide, so each is cut to the columns left; one
    // with none left gets no click target.
    const int w = std::min(Columns(hint.text), std::max(0, cols - col));
    const Style style{.bold = message && &hint == &hints.front()};
    context.canvas.Write(row, col, Fit(hint.text, w), style);
    if (hint.key != 0 && w > 0)
      context.map.hits.push_back({row, col, w, HitKind::Key, {}, hint.key});
    col += w + 3;
  }
  // Two columns stay blank between the hints and whatever stands on the right.
  const int leftEnd = std::min(cols, HintsWidth(hints)) + 2;
  int right = cols;
  // Both loops run backwards because the row is filled from the right edge, which leaves the
  // banners in their given order. One that does not fit is skipped, and a shorter one may still
  // take the space.
  for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
    const auto items = context.Items(WidgetsOf(**it), Style{.reverse = true});
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      const int w = Columns(item->text);
      if (right - w < leftEnd) continue;
      right -= w;
      context.PutItem(row, right, *item, w);
      right -= 1;
    }
  }
  // The extra column keeps the note off the screen's edge or the blank beside a banner. In 80
  // columns a note of 8 takes columns 71 to 78.
  if (!state.note.empty() && right - Columns(state.note) - 1 >= leftEnd) {
    right -= Columns(state.note) + 1;
    context.canvas.Write(row, right, state.note, Style{.dim = true});
  }
}

void DrawOverlay(DrawContext& context, const GameObject& overlay) {
  Canvas& canvas = context.canvas;
  const int rows = canvas.rows(), cols = canvas.cols();
  // What lay beneath is gone from view, so its targets must go as well, before the overlay's own
  // items are put.
  context.map.hits.clear();
  canvas.Clear();
  // Built in place: a border at least "++" wide, whatever the width.
  std::string border(static_cast<std::size_t>(std::max(cols, 2)), '-');
  border.front() = border.back() = '+';
  canvas.Write(0, 0, border);
  canvas.Write(rows - 1, 0, border);
  for (int r = 1; r < rows - 1; ++r) {
    canvas.Write(r, 0, "|");
    canvas.Write(r, cols - 1, "|");
  }
  std::vector<const GameObject*> texts, controls;
  for (const GameObject* widget : WidgetsOf(overlay)) {
    (widget->widgetKind() == platform::WidgetKind::Label ? texts : controls).push_back(widget);
  }
  const auto lines = context.Items(texts, Style{.bold = true});
  // Centred and then one row higher, but never on the top border: two texts on 24 rows start at
  // row 10.
  int row = std::max(1, (rows - static_cast<int>(lines.size())) / 2 - 1);
  for (const Item& item : lines) {
    // Four columns fewer than the screen: the border and one blank on either side.
    const int w = std::min(Columns(item.text), cols - 4);
    context.PutItem(row++, (cols - w) / 2, item, w);
  }
  const auto buttons = context.PackRows(context.Items(controls));
  // Counts up from the bottom border, leaving one blank row above it: on 24 rows a single row of
  // buttons stands at row 21.
  int buttonRow = rows - 2 - static_cast<int>(buttons.size());
  for (const auto& line : buttons) {
    int total = -3;
    for (const Item& item : line) total += 3 + Columns(item.text);
    int col = std::max(2, (cols - total) / 2);
    for (const Item& item : line) {
      const int w = std::min(Columns(item.text), cols - 4);
      context.PutItem(buttonRow, col, item, w);
      col += w + 3;
    }
    ++buttonRow;
  }
}

void DrawMessageOver(DrawContext& context) {
  const int row = context.canvas.rows() - 1;
  context.canvas.Write(row, 0, std::string(static_cast<std::size_t>(context.canvas.cols()), ' '));
  // Targets of the old row would otherwise still answer under the new text. This has to come
  // before DrawBottomRow, which adds targets on this same row.
  std::erase_if(context.map.hits, [row](const Hit& hit) { return hit.row == row; });
  DrawBottomRow(context, {});
}

void DrawTooSmall(Canvas& canvas, const std::string& question) {
  const std::string least = std::to_string(kMinCols) + "x" + std::to_string(kMinRows);
  const std::string now = std::to_string(canvas.cols()) + "x" + std::to_string(canvas.rows());
  // The fullest wording that fits the width; saying that q quits comes before the sizes.
  std::string line;
  // The first wording that fits ends the loop. If even the last is too wide, its cut-off form is
  // what remains in the line.
  for (const std::string& wording :
       {"Please enlarge the terminal to at least " + least + " (it is " + now + "); q quits",
        "Please enlarge the terminal to " + least + " (now " + now + "); q quits",
        "Enlarge to " + least + " (now " + now + "); q quits", "Enlarge to " + least + "; q quits",
        "Please enlarge the terminal to " + least + " (now " + now + ")",
        "Enlarge to " + least + " (now " + now + ")", "Enlarge to " + least,
        std::string("Enlarge")}) {
    line = Truncate(wording, canvas.cols());
    if (Columns(wording) <= canvas.cols()) break;
  }
  const int middle = canvas.rows() / 2;
  canvas.Write(middle, std::max(0, (canvas.cols() - Columns(line)) / 2), line, Style{.bold = true});
  // The question needs a row of its own below the request and is left out on a canvas without one.
  if (question.empty() || middle + 1 >= canvas.rows()) return;
  const std::string ask = Truncate(question + "   y: yes   n: no", canvas.cols());
  canvas.Write(middle + 1, std::max(0, (canvas.cols() - Columns(ask)) / 2), ask,
               Style{.bold = true});
}

}  // namespace terminal::view
