/*
 * Keeps the screen as one row-major vector of cells. Write splits UTF-8 text into characters and
 * gives each one column, and Line joins the glyphs back into text.
 */
#include "terminal/Canvas.h"

#include <algorithm>

namespace terminal {

namespace {
// Whether the byte begins a UTF-8 character rather than continuing one.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
// Lives as long as the program, so At can return a reference to it for a position off the canvas.
const Cell kBlank{};
}  // namespace

// Negative sizes become 0, giving an empty canvas. The cell count uses rows_ and cols_, so they
// must stay declared before cells_.
Canvas::Canvas(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)) {}

int Canvas::Write(int row, int col, std::string_view text, const Style& style, int maxCols) {
  if (row < 0 || row >= rows_) return 0;
  int written = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // Takes in the continuation bytes: a three-byte block character moves end to i + 3 but fills
    // one column.
    std::size_t end = i + 1;
    while (end < text.size() && !StartsCharacter(text[end])) ++end;
    if (maxCols >= 0 && written >= maxCols) break;
    const int at = col + written;
    if (at >= cols_) break;
    // Columns left of the canvas are counted but not drawn: "abcd" at column -2 shows "cd" from
    // column 0 and returns 4.
    if (Inside(row, at)) {
      Cell& cell = CellAt(row, at);
      const char c = text[i];
      // Control characters would move the real cursor; they show as blanks.
      cell.glyph = (end == i + 1 && static_cast<unsigned char>(c) < 0x20)
                       ? std::string(" ")
                       : std::string(text.substr(i, end - i));
      cell.style = style;
    }
    ++written;
    i = end;
  }
  return written;
}

void Canvas::Fill(int row, int col, int width, const Style& style) {
  for (int c = col; c < col + width; ++c) {
    if (Inside(row, c)) CellAt(row, c) = Cell{" ", style};
  }
}

void Canvas::Clear() { std::fill(cells_.begin(), cells_.end(), kBlank); }

const Cell& Canvas::At(int row, int col) const {
  if (!Inside(row, col)) return kBlank;
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                static_cast<std::size_t>(col)];
}

std::string Canvas::Line(int row) const {
  std::string line;
  for (int c = 0; c < cols_; ++c) line += At(row, c).glyph;
  // Looks at glyphs alone, so trailing blanks painted with a style are cut too.
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

std::vector<std::string> Canvas::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) lines.push_back(Line(r));
  return lines;
}

}  // namespace terminal
