#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal/Style.h"

namespace terminal {

// One character cell: its UTF-8 glyph and its style.
struct Cell {
  std::string glyph = " ";
  Style style;
};

// An in-memory screen of rows and columns that the scene is drawn into; the terminal copies
// it out, and tests read it back as lines of text.
class Canvas {
 public:
  Canvas(int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Writes the text from (row, col), clipped to the canvas and to `maxCols` when not
  // negative; returns the columns the text took up to the right edge (0 off the canvas).
  int Write(int row, int col, std::string_view text, const Style& style = {}, int maxCols = -1);
  // Paints `width` blank cells in the style.
  void Fill(int row, int col, int width, const Style& style);
  // Blanks the whole canvas.
  void Clear();

  const Cell& At(int row, int col) const;
  // The text of a row with trailing blanks removed.
  std::string Line(int row) const;
  std::vector<std::string> Lines() const;

 private:
  bool Inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  Cell& CellAt(int row, int col) {
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(col)];
  }

  int rows_;
  int cols_;
  std::vector<Cell> cells_;
};

}  // namespace terminal
