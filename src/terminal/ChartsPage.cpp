#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "session/Competitions.h"
#include "terminal/ChartScale.h"
#include "terminal/MatchPages.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

using Json = nlohmann::ordered_json;

// An innings as the charts plot it, read off the view once a draw.
struct Plot {
  struct Over {
    int runs = 0, wickets = 0, balls = 0;
  };
  std::string team;  // batting
  int runs = 0, balls = 0;
  std::vector<Over> overs;
};

// The charts' innings and the overs of a full innings of the competition (0 for no limit).
struct Plots {
  std::vector<Plot> innings;
  int maxOvers = 0;
};

Plots PlotsOf(const Json& book) {
  Plots plots;
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    if (info.name == book["competition"].get<std::string>()) plots.maxOvers = info.maxOvers;
  }
  for (const Json& innings : book["innings"]) {
    Plot plot{innings["team"], innings["total"]["runs"], innings["total"]["balls"], {}};
    for (const Json& over : innings["overs"]) {
      plot.overs.push_back({over["runs"], over["wickets"], over["balls"]});
    }
    plots.innings.push_back(std::move(plot));
  }
  return plots;
}

constexpr int kGutter = 5;  // the runs up the side: "250 |"
constexpr int kMaxColumnsPerOver = 3;

// How each innings is drawn on the worm: by shade and colour, or by its number in ASCII.
constexpr std::array<const char*, 4> kShades{"█", "▓", "▒", "░"};
constexpr std::array<Hue, 4> kInningsHues{Hue::Yellow, Hue::Cyan, Hue::Magenta, Hue::Green};
// A bar's top cell by eighths of a cell, from one eighth to a full cell.
constexpr std::array<const char*, 8> kEighths{"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

// The chart's frame, fitted to what is drawn: the runs up the gutter to just past the most
// runs, at the top, the middle and the foot of the `runRows` rows that end above the axis at
// `top + rows`, and the overs under the plot to `plotWidth` columns, wherever a round over
// number fits.
void DrawAxes(DrawContext& context, int top, int rows, ChartScale runs, int runRows,
              ChartScale overs, int plotWidth) {
  Canvas& canvas = context.canvas;
  const Style dim{.dim = true};
  const int axis = top + rows;
  for (int r = 0; r < runRows; ++r) {
    const int value = (runRows - r) * runs.valuesPerCell;
    const bool labelled = r == 0 || r == runRows / 2;
    canvas.Write(axis - runRows + r, context.left,
                 Fit(labelled ? std::to_string(value) : "", kGutter - 1, Align::Right) + "|", dim);
  }
  canvas.Write(axis, context.left, Fit("0", kGutter - 1, Align::Right) + "+", dim);
  canvas.Write(axis, context.left + kGutter, std::string(static_cast<std::size_t>(plotWidth), '-'),
               dim);
  // Over numbers every 5, 10, 20, ... overs, as many as fit with room between them, the last
  // one at the end of the axis.
  const int columnsPerOver = overs.cellsPerValue;
  int every = 5;
  while (every * columnsPerOver / overs.valuesPerCell < 6) every *= 2;
  for (int over = every; over * columnsPerOver / overs.valuesPerCell <= plotWidth; over += every) {
    const int col = context.left + kGutter + over * columnsPerOver / overs.valuesPerCell - 1;
    canvas.Write(axis, col, std::to_string(over), dim);
  }
}

// The score after `x` overs of the innings, along straight lines between the ends of overs;
// nothing past the innings' last ball.
std::optional<double> ScoreAfter(const Plot& card, double x) {
  double start = 0, runs = 0;
  for (const Plot::Over& over : card.overs) {
    const double end = start + over.balls / 6.0;
    if (x <= end + 1e-9) {
      const double share = end > start ? std::clamp((x - start) / (end - start), 0.0, 1.0) : 1.0;
      return runs + share * over.runs;
    }
    start = end;
    runs += over.runs;
  }
  return std::nullopt;
}

// The worm: every innings' score by overs, one line each, and a key to the lines below.
void DrawWorm(DrawContext& context, const std::vector<Plot>& cards, int maxOvers, int top,
              int rows) {
  // A limited-overs match is drawn to its last over; a Test to its longest innings.
  int overs = maxOvers, most = 0;
  for (const auto& card : cards) {
    overs = std::max(overs, (card.balls + 5) / 6);
    most = std::max(most, card.runs);
  }
  const ChartScale x = ScaleFor(overs, context.width - kGutter, kMaxColumnsPerOver);
  const ChartScale y = ScaleFor(most, rows);
  const int plotWidth = std::max(1, CellsFor(overs, x));
  const int runRows = std::max(1, CellsFor(most, y));
  DrawAxes(context, top, rows, y, runRows, x, plotWidth);
  for (std::size_t i = 0; i < cards.size() && i < kShades.size(); ++i) {
    Style style{.bold = true};
    if (context.state.colours) style.fg = kInningsHues[i];
    const std::string glyph =
        context.state.unicode ? kShades[i] : std::string(1, static_cast<char>('1' + i));
    for (int col = 0; col < plotWidth; ++col) {
      const double at = (col + 1.0) * x.valuesPerCell / x.cellsPerValue;
      auto score = ScoreAfter(cards[i], at);
      // The column in which the innings ends shows where it ended.
      if (!score && ScoreAfter(cards[i], at - double(x.valuesPerCell) / x.cellsPerValue)) {
        score = cards[i].runs;
      }
      if (!score) break;
      const int level = std::clamp(static_cast<int>(*score / y.valuesPerCell), 0, runRows - 1);
      context.canvas.Write(top + rows - 1 - level, context.left + kGutter + col, glyph, style);
    }
  }
  // The key: which line is which innings.
  int col = context.left + kGutter;
  for (std::size_t i = 0; i < cards.size() && i < kShades.size(); ++i) {
    Style style{};
    if (context.state.colours) style.fg = kInningsHues[i];
    const std::string mark =
        context.state.unicode ? kShades[i] : std::string(1, static_cast<char>('1' + i));
    const std::string text =
        std::string(" ").append(cards[i].team) + " " + std::to_string(cards[i].runs) + "   ";
    col += context.canvas.Write(top + rows + 1, col, mark, style);
    col += context.canvas.Write(top + rows + 1, col, text, Style{},
                                context.left + context.width - col);
  }
}

// A bar of `eighths` eighths of a cell, `width` columns wide, standing on the row `bottom`:
// block characters rising by eighths, or '#' to the nearest whole cell in ASCII. A bar with
// `some` in it shows at least a sliver. Returns the cells it takes.
int DrawBar(DrawContext& context, int bottom, int col, int width, int eighths, bool some,
            const Style& style) {
  const auto fill = [&](int row, const char* glyph) {
    for (int c = 0; c < width; ++c) context.canvas.Write(row, col + c, glyph, style);
  };
  if (!context.state.unicode) {
    int height = (eighths + 4) / 8;
    if (some) height = std::max(height, 1);
    for (int r = 0; r < height; ++r) fill(bottom - r, "#");
    return height;
  }
  const int full = eighths / 8, part = eighths % 8;
  for (int r = 0; r < full; ++r) fill(bottom - r, kEighths[7]);
  const int sliver = part > 0 ? part : (some && full == 0 ? 1 : 0);
  if (sliver == 0) return full;
  fill(bottom - full, kEighths[static_cast<std::size_t>(sliver - 1)]);
  return full + 1;
}

// The Manhattan of one innings: the runs of each over as a bar, a W above it for each wicket.
void DrawManhattan(DrawContext& context, const Plot& card, int maxOvers, int top, int rows) {
  const int overs = std::max(maxOvers, static_cast<int>(card.overs.size()));
  const ChartScale x = ScaleFor(overs, context.width - kGutter, kMaxColumnsPerOver);
  const int plotWidth = std::max(1, CellsFor(overs, x));
  // Overs side by side in columns of their own, or several overs a column in a long innings.
  struct Bar {
    int runs = 0, wickets = 0;
  };
  std::vector<Bar> bars;
  for (std::size_t i = 0; i < card.overs.size(); ++i) {
    if (i % static_cast<std::size_t>(x.valuesPerCell) == 0) bars.emplace_back();
    bars.back().runs += card.overs[i].runs;
    bars.back().wickets += card.overs[i].wickets;
  }
  int most = 0;
  for (const Bar& bar : bars) most = std::max(most, bar.runs);
  // The top row is kept for the wickets of the highest over.
  const int barRows = std::max(1, rows - 1);
  const ChartScale y = ScaleFor(most, barRows);
  DrawAxes(context, top, rows, y, std::max(1, CellsFor(most, y)), x, plotWidth);
  const int barWidth = x.cellsPerValue > 1 ? x.cellsPerValue - 1 : 1;
  Style barStyle{};
  if (context.state.colours) barStyle.fg = Hue::Cyan;
  Style wicketStyle{.bold = true};
  if (context.state.colours) wicketStyle.fg = Hue::Red;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int col = context.left + kGutter + static_cast<int>(i) * x.cellsPerValue;
    if (col + barWidth > context.left + context.width) break;
    const int eighths = bars[i].runs * 8 / y.valuesPerCell;
    const int height =
        DrawBar(context, top + rows - 1, col, barWidth, eighths, bars[i].runs > 0, barStyle);
    for (int w = 0; w < bars[i].wickets && height + w < rows; ++w) {
      context.canvas.Write(top + rows - 1 - height - w, col, "W", wicketStyle);
    }
  }
  const std::string per =
      x.valuesPerCell > 1 ? std::to_string(x.valuesPerCell) + " overs" : std::string("over");
  context.canvas.Write(
      top + rows + 1, context.left + kGutter,
      std::string(" ").append(card.team) + ": runs per " + per + ", W for each wicket", Style{},
      context.width - kGutter);
}

// The first side's win chance after each over of the match, from the forecasts of the states
// after each over, as bars from 0 to 100 % on the overs of the whole match; each innings in
// its own colour, and an over whose forecast is still to come left empty until it is back.
void DrawForecastWorm(DrawContext& context, const std::vector<Plot>& cards, int maxOvers, int top,
                      int rows) {
  const std::vector<std::optional<double>>& worm = context.state.forecastWorm;
  // A limited-overs match is drawn to the last over it can have; a Test to its overs so far.
  int overs = maxOvers * 2;
  if (maxOvers == 0) {
    for (const Plot& card : cards) overs += static_cast<int>(card.overs.size());
  }
  overs = std::max({overs, static_cast<int>(worm.size()), 1});
  const ChartScale x = ScaleFor(overs, context.width - kGutter, kMaxColumnsPerOver);
  const int plotWidth = std::max(1, CellsFor(overs, x));
  DrawAxes(context, top, rows, ChartScale{}, 0, x, plotWidth);
  const Style dim{.dim = true};
  context.canvas.Write(top, context.left, "100%|", dim);
  for (int r = 1; r < rows; ++r) {
    context.canvas.Write(top + r, context.left, r == rows / 2 ? " 50%|" : "    |", dim);
  }
  // Which innings each over belongs to: every over of an innings before the latest one.
  std::vector<std::size_t> inningsOf;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::size_t end =
        i + 1 < cards.size() ? inningsOf.size() + cards[i].overs.size() : worm.size();
    while (inningsOf.size() < std::min(end, worm.size())) inningsOf.push_back(i);
  }
  const int barWidth = x.cellsPerValue > 1 ? x.cellsPerValue - 1 : 1;
  std::optional<double> latest;
  for (std::size_t over = 0; over < worm.size(); ++over) {
    if (!worm[over]) continue;
    latest = worm[over];
    // Several overs a column in a long match: the column shows the last of them.
    const int col =
        context.left + kGutter + static_cast<int>(over) / x.valuesPerCell * x.cellsPerValue;
    if (col + barWidth > context.left + context.width) break;
    Style style{};
    const std::size_t innings = over < inningsOf.size() ? inningsOf[over] : 0;
    if (context.state.colours) style.fg = kInningsHues[innings % kInningsHues.size()];
    const int eighths = static_cast<int>(std::lround(*worm[over] * rows * 8));
    DrawBar(context, top + rows - 1, col, barWidth, eighths, *worm[over] > 0, style);
  }
  const std::string side = cards.empty() ? std::string() : cards.front().team;
  std::string key = " Win chance of " + side + " after each over";
  if (latest) key += ", latest " + std::to_string(std::lround(*latest * 100)) + "%";
  context.canvas.Write(top + rows + 1, context.left + kGutter, key, Style{},
                       context.width - kGutter);
}

}  // namespace

void DrawCharts(DrawContext& context, const PageRecord& record, int innings) {
  DrawPageTitle(context, record, innings, "Charts");
  if (innings == 0) {
    context.canvas.Write(2, context.left, " No ball has been bowled yet.");
    return;
  }
  const Plots plots = PlotsOf(record.view);
  const std::vector<Plot>& cards = plots.innings;
  // Three charts in the rows between the title and the bottom row, each with its axis and key;
  // the win chance takes the fewest rows.
  const int room = context.canvas.rows() - 2;
  const int chartRows = room - 8;
  const int forecastRows = std::max(2, chartRows / 3);
  const int wormRows = (chartRows - forecastRows) / 2;
  const int manhattanRows = chartRows - forecastRows - wormRows;
  DrawWorm(context, cards, plots.maxOvers, 1, wormRows);
  DrawForecastWorm(context, cards, plots.maxOvers, 1 + wormRows + 3, forecastRows);
  DrawManhattan(context, cards[static_cast<std::size_t>(innings - 1)], plots.maxOvers,
                1 + wormRows + 3 + forecastRows + 3, manhattanRows);
}

}  // namespace terminal::view
