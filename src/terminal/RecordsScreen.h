#pragma once

#include <string>
#include <vector>

#include "season/RecordsView.h"
#include "terminal/Canvas.h"
#include "terminal/Front.h"
#include "terminal/SceneView.h"
#include "terminal/Style.h"

namespace terminal {

// The player's record book on the terminal, from the mode menu or a finished season: a page
// of his seasons, newest first with their final tables, and a page of each competition's
// titles, his sides against every opponent and the all-time lists with their rules and the
// lines that replay their matches. Left and Right (or a click on a page's name) turn the
// pages, Up and Down scroll, Esc (or r) closes it.
class RecordsScreen final : public Front {
 public:
  // `notice`: what there is to say about the book (one set aside), said on the bottom row.
  RecordsScreen(season::RecordsView view, std::string notice, bool colours, bool unicode);

  // Esc or r was pressed: the owner shows what it showed before.
  bool Closed() const { return closed_; }

  void RunFrame() override {}
  Outcome OnKey(const Key& key) override;
  Outcome OnClick(int row, int col) override;
  Outcome OnWheel(KeyKind way) override;
  bool Changed() const override { return dirty_; }
  void Draw(Canvas& canvas) override;

  // One row of a page's text.
  struct Line {
    std::string text;
    Style style;
  };
  // The page's rows as drawn in `width` columns: 0 the seasons, then each competition.
  std::vector<Line> PageLines(int page, int width) const;

 private:
  int Pages() const { return 1 + static_cast<int>(view_.competitions.size()); }
  std::string PageName(int page) const;
  Outcome Turn(int page);
  Outcome Scroll(int rows);
  Outcome Ignore(std::string message);

  season::RecordsView view_;
  ViewState state_;
  int page_ = 0;
  int scroll_ = 0;
  int scrollMax_ = 0;  // as far as the last draw's page could scroll
  int pageRows_ = 1;   // the rows of text the last draw showed
  std::vector<Hit> hits_;
  bool closed_ = false;
  bool dirty_ = true;
  bool tooSmall_ = false;
};

}  // namespace terminal
