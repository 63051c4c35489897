#include "terminal/ScoreboardBlocks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "session/LayoutWords.h"
#include "terminal/BigText.h"
#include "terminal/SceneQueries.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

using platform::GameObject;

// One row of the header: text pieces, each with its style, each straight after the one before
// or from a column of its own.
struct Piece {
  std::string text;
  Style style;
  int at = -1;  // the column from the scoreboard's left edge where the piece starts
};
using Row = std::vector<Piece>;

// Where the labels beside the score start: clear of the largest score, "10/456  (123.4)".
constexpr int kAsideColumn = 34;
constexpr std::string_view kForecastLabel = "forecast";

// The balls of the over in progress from the overs of a scoreline ("2/45 (5.3)": 3); a
// completed over counts all six, and nothing is known from a text without overs.
int BallsThisOver(const std::string& scoreline) {
  const std::size_t open = scoreline.rfind('(');
  const std::size_t dot = scoreline.find('.', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || dot == std::string::npos || dot + 1 >= scoreline.size()) {
    return 0;
  }
  const char ball = scoreline[dot + 1];
  if (ball < '0' || ball > '6') return 0;
  return ball == '0' ? 6 : ball - '0';
}

// A first-innings scoreline in the target label reads as what the chase is after.
std::string TargetText(const std::string& text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') return "1st innings " + text;
  return text;
}

// The scoreline's rows: its score three rows tall with the overs beside the last row when the
// detail and the width allow, else one reversed row.
void AddScoreline(const DrawContext& context, const std::string& text, Detail detail,
                  std::vector<Row>& rows) {
  const std::size_t space = text.find(' ');
  const std::string score = text.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : text.substr(space);
  const auto big = detail.bigScore ? BigText(score) : std::nullopt;
  const Style strong{.bold = true};
  if (big && Columns((*big)[0]) + Columns(rest) + 2 <= context.width) {
    for (int r = 0; r < kBigTextRows; ++r) {
      Row line{{(*big)[static_cast<std::size_t>(r)], strong}};
      if (r == kBigTextRows - 1) line.push_back({"  " + rest.substr(rest.empty() ? 0 : 1), strong});
      rows.push_back(std::move(line));
    }
  } else {
    rows.push_back({{" " + text + " ", Style{.bold = true, .reverse = true}}});
  }
}

// Whether the label's text names both sides, as the row of the sides does.
bool NamesBoth(const std::string& text, const GameObject* batting, const GameObject* bowling) {
  return batting != nullptr && bowling != nullptr &&
         text.find(TextOf(*batting)) != std::string::npos &&
         text.find(TextOf(*bowling)) != std::string::npos;
}

// The sides on one row, the batting side first, after the match's name where that tells more
// ("India v Pakistan" before an ODI's "Batting  v  Bowling").
Row SidesRow(const DrawContext& context, const GameObject& group) {
  const GameObject* teams = ShownWidget(group, "teams");
  const GameObject* batting = ShownWidget(group, "team.batting");
  const GameObject* bowling = ShownWidget(group, "team.bowling");
  Row sides;
  if (teams != nullptr && !TextOf(*teams).empty() && !NamesBoth(TextOf(*teams), batting, bowling)) {
    sides.push_back({TextOf(*teams) + "   ", Style{.bold = true}});
  }
  if (batting != nullptr) sides.push_back({TextOf(*batting), Headline(context.state.colours)});
  if (batting != nullptr && bowling != nullptr) sides.push_back({"  v  ", Style{}});
  if (bowling != nullptr) sides.push_back({TextOf(*bowling), Style{}});
  return sides;
}

// The sides, then the score with the target, the chase, the rates and any other label of the
// header beside it, one a row. Every such label keeps its row while hidden, so that the board
// does not move when one comes or goes.
std::vector<Row> HeaderRows(const DrawContext& context, const GameObject& group, Detail detail) {
  std::vector<Row> rows;
  if (Row sides = SidesRow(context, group); !sides.empty()) rows.push_back(std::move(sides));
  std::vector<Row> score;
  if (const GameObject* scoreline = ShownWidget(group, "scoreline")) {
    AddScoreline(context, TextOf(*scoreline), detail, score);
  }
  // Each label beside the score has a row of its own, blank while it is hidden; the forecast,
  // too long for the room beside the score, has the board's width under it.
  std::vector<Piece> aside;
  const GameObject* forecast = nullptr;
  for (const GameObject* label : LabelsOf(group)) {
    const std::string& id = label->name();
    if (id == "teams" || id == "team.batting" || id == "team.bowling" || id == "scoreline") {
      continue;
    }
    if (id == kForecastLabel) {
      forecast = label;
      continue;
    }
    const std::string text = ShownText(label);
    const bool strong = id == "target" || id == "chase";
    aside.push_back(
        {id == "target" ? TargetText(text) : text, Style{.bold = strong}, kAsideColumn});
  }
  const std::size_t height = std::max(score.size(), aside.size());
  for (std::size_t r = 0; r < height; ++r) {
    Row row = r < score.size() ? score[r] : Row{};
    if (r < aside.size() && !aside[r].text.empty()) row.push_back(aside[r]);
    rows.push_back(std::move(row));
  }
  if (forecast != nullptr) rows.push_back({{ShownText(forecast), Style{}}});
  return rows;
}

}  // namespace

int HeaderHeight(const DrawContext& context, const GameObject& group, Detail detail) {
  return static_cast<int>(HeaderRows(context, group, detail).size());
}

int DrawHeader(DrawContext& context, const GameObject& group, int row, Detail detail) {
  const auto rows = HeaderRows(context, group, detail);
  const int right = context.left + context.width;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int col = context.left;
    for (const Piece& piece : rows[r]) {
      if (piece.at >= 0) col = std::max(col + 1, context.left + piece.at);
      col += context.canvas.Write(row + static_cast<int>(r), col, piece.text, piece.style,
                                  right - col);
    }
  }
  return static_cast<int>(rows.size());
}

int DrawTimeline(DrawContext& context, const GameObject& group, int row) {
  const std::string caption =
      context.width >= kTimelineWidth ? "Last 12 balls, newest first: " : "Last 12: ";
  const int right = context.left + context.width;
  int col = context.left + context.canvas.Write(row, context.left, caption, Style{}, context.width);
  const GameObject* header = FindGroup(context.groups, session::layout::kHeader);
  const int thisOver = BallsThisOver(
      header != nullptr ? ShownText(ShownWidget(*header, "scoreline")) : std::string());
  int index = 0;
  for (const GameObject* widget : WidgetsOf(group)) {
    if (widget->widgetKind() != platform::WidgetKind::Label) continue;
    const std::string& ball = TextOf(*widget);
    // Newest first: the balls of the over in progress, then six a completed over.
    if (thisOver > 0 && index >= thisOver && (index - thisOver) % 6 == 0 && !ball.empty() &&
        col < right) {
      context.canvas.Write(row, col, "|", Style{.dim = true});
      ++col;
    }
    ++index;
    Style style;
    if (ball.empty()) {
      style.dim = true;
    } else if (ball == "W") {
      style.bold = true;
      if (context.state.colours) style.fg = Hue::Red;
    } else if (ball == "4" || ball == "6") {
      style.bold = true;
      if (context.state.colours) style.fg = Hue::Green;
    }
    if (col + 3 > right) break;
    context.canvas.Write(row, col, Fit(ball.empty() ? "." : ball, 2, Align::Right) + " ", style);
    col += 3;
  }
  return 1;
}

// Two labels a row: this over and the partnership, then the last ball in words and in dice.
int SituationHeight(const GameObject& group) {
  const int labels = static_cast<int>(LabelsOf(group).size());
  return (labels + 1) / 2;
}

int DrawSituation(DrawContext& context, const GameObject& group, int row) {
  const auto labels = LabelsOf(group);
  const int right = context.left + context.width;
  for (std::size_t i = 0; i < labels.size(); i += 2) {
    const int r = row + static_cast<int>(i / 2);
    const std::string rightText = i + 1 < labels.size() ? ShownText(labels[i + 1]) : "";
    const int rightCol = std::max(context.left, right - Columns(rightText));
    // The left text gives way to the right one, a space between them.
    const std::string leftText = ShownText(labels[i]);
    const int leftRoom =
        std::max(0, rightText.empty() ? right - context.left : rightCol - 1 - context.left);
    context.canvas.Write(r, context.left, leftText, Style{.bold = i == 0}, leftRoom);
    context.canvas.Write(r, rightCol, rightText, Style{}, right - rightCol);
  }
  return SituationHeight(group);
}

int ResultHeight(const DrawContext& context, const GameObject& group) {
  const int shown = static_cast<int>(context.Items(WidgetsOf(group)).size());
  return std::max(shown, static_cast<int>(LabelsOf(group).size()));
}

int DrawResult(DrawContext& context, const GameObject& group, int row) {
  auto items = context.Items(WidgetsOf(group));
  for (Item& item : items) {
    if (item.hit) continue;
    item.text = "  " + item.text + "  ";
    item.style = Style{.bold = true, .reverse = !context.state.colours};
    if (context.state.colours) {
      item.style.fg = Hue::Black;
      item.style.bg = Hue::Green;
    }
  }
  context.DrawCentred(items, row);
  return ResultHeight(context, group);
}

}  // namespace terminal::view
