/*
 * Builds the pages of the record book as styled lines of text and shows one page at a time in a
 * scrolling window. The line builders turn the season view into rows. Draw picks the current
 * page's rows, clamps the scroll to them and rebuilds the clickable stretches. Keys, clicks and
 * the wheel change the page, the scroll, the status text or the closed flag and mark the screen
 * dirty, so the effect appears at the next Draw. Scrolling and clicking rely on the limits and
 * hits that the last Draw stored, so Draw has to run before they mean anything.
 */
#include "terminal/RecordsScreen.h"

#include <algorithm>

#include "platform/Format.h"
#include "terminal/ControlKeys.h"
#include "terminal/DrawContext.h"
#include "terminal/ScreenFrame.h"
#include "terminal/SeasonSheets.h"
#include "terminal/Text.h"

namespace terminal {

namespace {

using platform::Format;
using Line = RecordsScreen::Line;

constexpr int kMaxContentWidth = 120;
constexpr int kTop = 3;  // the rows above a page's text: the title, its pages, a blank row
constexpr int kNameW = 20;
constexpr int kTeamW = 13;
constexpr int kCellW = 7;

std::string Joined(const std::vector<std::string>& words, const char* gap) {
  std::string text;
  // The gap goes in only once there is text before it: "A" and "B" with " and " give "A and B",
  // one word stands alone, and an empty list gives an empty string.
  for (const std::string& word : words) text += (text.empty() ? "" : gap) + word;
  return text;
}

// The seasons, newest first: each with its champion, the player's finish and the final table.
std::vector<Line> SeasonLines(const season::RecordsView& view) {
  std::vector<Line> lines;
  std::string heading = "Your seasons, newest first";
  // The view may carry fewer seasons than were played; the heading then says how many are listed.
  if (static_cast<int>(view.seasons.size()) < view.played) {
    heading += " (the newest " + std::to_string(view.seasons.size()) + ")";
  }
  lines.push_back({heading, Style{.bold = true}});
  if (view.seasons.empty()) {
    lines.push_back({"None finished yet: a season you play to its end enters the book.", {}});
  }
  for (const season::SeasonLine& s : view.seasons) {
    lines.push_back({});
    lines.push_back({"Season " + std::to_string(s.number) + ": " + s.name + ", seed " + s.seed,
                     Style{.bold = true}});
    lines.push_back({(s.champions.size() > 1 ? "Joint champions: " : "Champion: ") +
                         Joined(s.champions, " and ") + ". " + s.finish,
                     {}});
    bool groups = false;
    // One row with a non-zero group is enough to switch the whole table. The heading and every
    // line get the same flag, so their columns agree.
    for (const season::HubRow& row : s.table) groups = groups || row.group != 0;
    lines.push_back({sheet::TableHeading(s.rateTitle, groups), Style{.dim = true}});
    for (const season::HubRow& row : s.table) {
      lines.push_back({sheet::TableLine(row, groups), Style{.bold = row.yours}});
    }
  }
  return lines;
}

// The columns each figure of the list takes: room for the widest, a space before it.
std::vector<int> CellWidths(const season::RecordList& list) {
  std::vector<int> widths;
  for (const season::RecordColumn& column : list.columns) {
    // A title of 8 columns gets 9, while a short one still gets the minimum of 7.
    widths.push_back(std::max(kCellW, Columns(column.title) + 1));
  }
  for (const season::RecordRow& row : list.rows) {
    // Cells beyond the last column have no width; they are skipped here and in RowLine, so a row
    // longer than the headings does no harm.
    for (std::size_t i = 0; i < row.cells.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], Columns(row.cells[i]) + 1);
    }
  }
  return widths;
}

// "  1 R. Ravelston        Royals           397     15      2    81*", the figures right-aligned.
std::string RowLine(const season::RecordRow& row, const std::vector<int>& widths, bool unicode) {
  const std::string detail = row.against.empty() ? row.team : "v " + row.against;
  // The rank with its space, the name, a space and the team take 4 + 20 + 1 + 13 = 38 columns;
  // HeadingLine leaves the same 38 blank, so the two must change together.
  std::string line = Format("%3d ", row.rank) + Fit(row.name, kNameW) + " " + Fit(detail, kTeamW);
  for (std::size_t i = 0; i < row.cells.size() && i < widths.size(); ++i) {
    const std::string& cell = row.cells[i];
    // Only a cell that is exactly the undefined mark is replaced, and only when the terminal is
    // limited to plain ASCII.
    const std::string shown = !unicode && cell == season::kUndefinedFigure ? "-" : cell;
    line += Fit(shown, widths[i], Align::Right);
  }
  return line;
}

// The columns' headings over their figures.
std::string HeadingLine(const season::RecordList& list, const std::vector<int>& widths) {
  std::string line = Fit("", 4 + kNameW + 1 + kTeamW);
  for (std::size_t i = 0; i < list.columns.size(); ++i) {
    line += Fit(list.columns[i].title, widths[i], Align::Right);
  }
  return line;
}

// A competition: its titles, the player's sides against each opponent, and every list.
std::vector<Line> CompetitionLines(const season::CompetitionRecords& records, int width,
                                   bool unicode) {
  std::vector<Line> lines;
  lines.push_back({records.name + ": " + std::to_string(records.seasons) +
                       (records.seasons == 1 ? " season" : " seasons"),
                   Style{.bold = true}});
  std::vector<std::string> titles;
  for (const season::TitleLine& t : records.titles) {
    titles.push_back(t.team + " " + std::to_string(t.titles));
  }
  lines.push_back({"Titles: " + Joined(titles, ", "), {}});
  lines.push_back({});
  lines.push_back({Fit("Your sides against each opponent", 4 + kNameW + 1 + kTeamW) +
                       Format("%4s%4s%4s%4s", "P", "W", "L", "T"),
                   Style{.bold = true}});
  for (const season::OpponentLine& o : records.opponents) {
    // Four spaces and a 34-column field again make 38, which puts the four-column figures under P,
    // W, L and T.
    lines.push_back({"    " + Fit(o.side + " v " + o.opponent, kNameW + 1 + kTeamW) +
                         Format("%4d%4d%4d%4d", o.played, o.won, o.lost, o.tied),
                     {}});
  }
  for (const season::RecordList& list : records.lists) {
    lines.push_back({});
    // The rule, where there is one, beside the list's name.
    lines.push_back({list.rule.empty() ? list.title : list.title + " (" + list.rule + ")",
                     Style{.bold = true}});
    const std::vector<int> widths = CellWidths(list);
    lines.push_back({HeadingLine(list, widths), Style{.dim = true}});
    if (list.rows.empty()) lines.push_back({"    none yet", Style{.dim = true}});
    for (const season::RecordRow& row : list.rows) {
      lines.push_back({RowLine(row, widths, unicode), {}});
      // The line that replays its match, and where it was when there is room for it.
      std::string replay = "      " + row.replay;
      const std::string where =
          "  (season " + std::to_string(row.season) + ", match " + std::to_string(row.match) + ")";
      // The season and match are added whole or not at all. This is why a page's lines depend on
      // the width they are built for.
      if (Columns(replay + where) <= width) replay += where;
      lines.push_back({replay, Style{.dim = true}});
    }
  }
  return lines;
}

}  // namespace

RecordsScreen::RecordsScreen(season::RecordsView view, std::string notice, bool colours,
                             bool unicode)
    : view_(std::move(view)) {
  // The notice uses the ordinary status text, so it stays until OnKey clears it.
  state_.status = std::move(notice);
  state_.colours = colours;
  state_.unicode = unicode;
}

std::string RecordsScreen::PageName(int page) const {
  if (page == 0) return "Seasons";
  // Page 1 is competition 0. The index is not checked, so callers must pass a page from 0 to
  // Pages() - 1.
  return view_.competitions[static_cast<std::size_t>(page - 1)].name;
}

std::vector<Line> RecordsScreen::PageLines(int page, int width) const {
  if (page == 0) return SeasonLines(view_);
  return CompetitionLines(view_.competitions[static_cast<std::size_t>(page - 1)], width,
                          state_.unicode);
}

void RecordsScreen::Draw(Canvas& canvas) {
  dirty_ = false;
  canvas.Clear();
  hits_.clear();
  // Remembered for the input handlers: while it is set, clicks are ignored and OnKey accepts only
  // the quitting keys.
  tooSmall_ = canvas.rows() < kMinRows || canvas.cols() < kMinCols;
  if (tooSmall_) {
    view::DrawTooSmall(canvas, {});
    return;
  }
  // The key hints go into a copy, leaving the kept state as the handlers set it.
  ViewState state = state_;
  state.keys = {
      {"Left/Right: page"}, {"Up/Down: scroll"}, {"Esc: back", keys::kEscape}, {"q: quit", 'q'}};
  view::DrawContext context(state, canvas);
  // An 80-column terminal gives 78 columns starting at 1; a 200-column one gives 120 starting at
  // 40.
  context.width = std::min(canvas.cols() - 2, kMaxContentWidth);
  context.left = (canvas.cols() - context.width) / 2;
  const std::string title =
      "Records: " + std::to_string(view_.played) + (view_.played == 1 ? " season" : " seasons");
  canvas.Write(0, context.left + std::max(0, (context.width - Columns(title)) / 2), title,
               view::Headline(state.colours));
  // The pages by name, the one shown reversed; a click on one turns to it.
  int col = context.left;
  for (int page = 0; page < Pages(); ++page) {
    const std::string name = " " + PageName(page) + " ";
    const int w = Columns(name);
    // The first name that does not fit ends the row, even if a later one is shorter. Those pages
    // can still be reached with Left and Right.
    if (col + w > context.left + context.width) break;
    canvas.Write(1, col, name, page == page_ ? view::Focused(Style{}) : Style{});
    hits_.push_back({1, col, w, HitKind::Option, "records", page});
    col += w + 1;
  }
  const std::vector<Line> lines = PageLines(page_, context.width);
  // With 24 rows, the three on top and the bottom row leave 20 for text; a page of 50 lines can
  // then scroll by 30.
  pageRows_ = std::max(1, canvas.rows() - 1 - kTop);
  scrollMax_ = std::max(0, static_cast<int>(lines.size()) - pageRows_);
  // A taller window or a shorter page lowers the limit, so the old scroll position may lie past
  // it.
  scroll_ = std::clamp(scroll_, 0, scrollMax_);
  for (int i = 0; i < pageRows_ && scroll_ + i < static_cast<int>(lines.size()); ++i) {
    const Line& line = lines[static_cast<std::size_t>(scroll_ + i)];
    canvas.Write(kTop + i, context.left, Truncate(line.text, context.width), line.style);
  }
  view::DrawBottomRow(context, {});
  // The bottom row records its hits in the context; they are copied so that OnClick finds the key
  // hints beside the page names.
  for (const Hit& hit : context.map.hits) hits_.push_back(hit);
}

Outcome RecordsScreen::Turn(int page) {
  // Adding the page count before the remainder wraps both ways: of 3 pages, -1 becomes 2 and 3
  // becomes 0.
  page_ = (page + Pages()) % Pages();
  scroll_ = 0;
  return Outcome::Moved;
}

Outcome RecordsScreen::Scroll(int rows) {
  scroll_ = std::clamp(scroll_ + rows, 0, scrollMax_);
  return Outcome::Moved;
}

Outcome RecordsScreen::OnKey(const Key& key) {
  dirty_ = true;
  if (IsInterrupt(key)) return Outcome::Quit;
  const bool isChar = key.kind == KeyKind::Char;
  if (isChar && keys::Lower(key.ch) == 'q') return Outcome::Quit;
  if (tooSmall_) return Outcome::Ignored;
  // Cleared after the size check, so a message survives keys pressed while the terminal is too
  // small to show it.
  state_.status.clear();
  if (key.kind == KeyKind::Escape || (isChar && keys::Lower(key.ch) == 'r')) {
    closed_ = true;
    return Outcome::Moved;
  }
  switch (key.kind) {
    case KeyKind::Right:
    case KeyKind::Tab:
      return Turn(page_ + 1);
    case KeyKind::Left:
    case KeyKind::BackTab:
      return Turn(page_ - 1);
    case KeyKind::Up:
      return Scroll(-1);
    case KeyKind::Down:
      return Scroll(1);
    case KeyKind::PageUp:
      return Scroll(-pageRows_);
    case KeyKind::PageDown:
      return Scroll(pageRows_);
    case KeyKind::Home:
      // The scroll never exceeds its limit, so moving by the whole limit reaches either end from
      // anywhere.
      return Scroll(-scrollMax_);
    case KeyKind::End:
      return Scroll(scrollMax_);
    default:
      return Ignore(keys::KeyName(key) +
                    " does nothing here; Left/Right turn the pages, Esc goes back");
  }
}

Outcome RecordsScreen::OnClick(int row, int col) {
  dirty_ = true;
  if (tooSmall_) return Outcome::Ignored;
  // Searched from the back so that a later hit wins where two overlap, as in ViewMap::At. The
  // column just past a hit's width is outside it.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->row != row || col < it->col || col >= it->col + it->width) continue;
    if (it->kind == HitKind::Option) return Turn(it->option);
    if (it->kind == HitKind::Key) {
      // A clicked hint takes the same path as the typed key; Escape needs its own kind because
      // OnKey does not look for it among the characters.
      return OnKey(it->option == keys::kEscape ? Key{KeyKind::Escape}
                                               : Key{KeyKind::Char, it->option});
    }
  }
  return Outcome::Ignored;
}

Outcome RecordsScreen::OnWheel(KeyKind way) {
  dirty_ = true;
  return Scroll(way == KeyKind::Up ? -3 : 3);
}

Outcome RecordsScreen::Ignore(std::string message) {
  // The outcome is Ignored, yet the message still appears, because OnKey has already marked the
  // screen dirty.
  state_.status = std::move(message);
  return Outcome::Ignored;
}

}  // namespace terminal
