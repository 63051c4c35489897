#include "terminal/TitleRaceSheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/Ordinal.h"
#include "terminal/Text.h"

namespace terminal::sheet {

namespace {

using season::HubView;
using view::DrawContext;

constexpr int kBarWidth = 10;
constexpr int kStoryColumn = 4;  // "Roy ", "23% "
constexpr int kStoryLabel = 6;   // "A 1st "
// A bar's last cell by eighths of a cell, from one eighth to seven.
constexpr std::array<const char*, 7> kEighths{"▏", "▎", "▍", "▌", "▋", "▊", "▉"};
// A chance in one cell by eighths of its height, from one eighth to a full cell.
constexpr std::array<const char*, 8> kRising{"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

int Room(const DrawContext& context) { return context.canvas.rows() - 1; }

void Put(DrawContext& context, int row, int col, const std::string& text, Style style = {}) {
  if (row < 0 || row >= Room(context) || col >= context.width) return;
  context.canvas.Write(row, context.left + col, Truncate(text, context.width - col), style);
}

void PutCentred(DrawContext& context, int row, const std::string& text, Style style = {}) {
  const int w = std::min(Columns(text), context.width);
  Put(context, row, (context.width - w) / 2, text, style);
}

// A chance from 0 to 1 as a bar of `width` cells: whole blocks and a part by eighths, or '#'
// to the nearest cell in ASCII. A chance above nothing shows at least a sliver.
std::string Bar(double chance, int width, bool unicode) {
  const int eighths = static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * width * 8));
  const int sliver = chance > 0 ? std::max(eighths, 1) : 0;
  if (!unicode) {
    return std::string(static_cast<std::size_t>(std::max((sliver + 4) / 8, chance > 0 ? 1 : 0)),
                       '#');
  }
  std::string bar;
  for (int i = 0; i < sliver / 8; ++i) bar += "█";
  if (sliver % 8 != 0) bar += kEighths[static_cast<std::size_t>(sliver % 8 - 1)];
  return bar;
}

Style Yours(const DrawContext& context, bool yours) {
  Style style{.bold = yours};
  if (yours && context.state.colours) style.fg = Hue::Yellow;
  return style;
}

// Every side's title and play-off chance in the table's order; returns the row under them.
int DrawOdds(DrawContext& context, const HubView& hub, int row) {
  const std::string pending = hub.race.odds.empty() ? "..." : "";
  // The ODI's groups: each side's group beside its place.
  bool groups = false;
  for (const season::HubRow& side : hub.table) groups = groups || side.group != 0;
  Put(context, row++, 0,
      std::string(groups ? "       " : "     ") + Fit("Team", 12) + " " +
          Fit("Title", 5, Align::Right) + "             " + Fit("Play-offs", 9, Align::Right),
      Style{.dim = true});
  for (std::size_t i = 0; i < hub.table.size(); ++i) {
    const season::HubRow& side = hub.table[i];
    std::string line = std::string(side.yours ? "> " : "  ") +
                       Fit(std::to_string(side.position), 2, Align::Right) + " " +
                       (groups ? std::string(1, side.group != 0 ? side.group : ' ') + " " : "") +
                       Fit(side.team, 12) + " ";
    if (i < hub.race.odds.size()) {
      const season::HubOdds& odds = hub.race.odds[i];
      line += Fit(season::ChanceText(odds.title), 5, Align::Right) + " " +
              Fit(Bar(odds.title, kBarWidth, context.state.unicode), kBarWidth) + "  " +
              Fit(season::ChanceText(odds.playoffs), 9, Align::Right) + " " +
              Bar(odds.playoffs, kBarWidth, context.state.unicode);
    } else {
      line += Fit(pending, 5, Align::Right);
    }
    Put(context, row++, 0, line, Yours(context, side.yours));
  }
  return row;
}

// The story's columns: before the season, each round of the league, then the player's
// play-offs, each with the chance after his match in it.
struct Column {
  std::string heading;
  int round = 0;  // 1 on for a round of the league; 0 for the start or a play-off
  const season::StoryChance* chance = nullptr;
};

std::vector<Column> ColumnsOf(const HubView& hub) {
  std::vector<Column> columns;
  const season::HubStory& story = hub.story;
  columns.push_back({"0", 0, story.chances.empty() ? nullptr : &story.chances.front()});
  // The player plays once in every round: his league matches are the rounds' in order.
  std::size_t next = 1;
  for (int round = 1; round <= story.rounds; ++round) {
    const season::StoryChance* chance = nullptr;
    if (next < story.chances.size() &&
        (story.chances[next].stage == "League" || story.chances[next].stage == "Group")) {
      chance = &story.chances[next++];
    }
    columns.push_back({std::to_string(round), round, chance});
  }
  for (; next < story.chances.size(); ++next) {
    columns.push_back({StageCode(story.chances[next].stage), 0, &story.chances[next]});
  }
  return columns;
}

// Where every side stood after each round, one row a place (in each group in the ODI), the
// player's side marked wherever it stood; then his title chance under each column. Returns the
// row under it.
int DrawStory(DrawContext& context, const HubView& hub, int row) {
  const std::vector<Column> columns = ColumnsOf(hub);
  const auto cell = [&](int c) { return kStoryLabel + c * kStoryColumn; };
  const Style dim{.dim = true};
  Put(context, row, 0, Fit("Round", kStoryLabel), dim);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    Put(context, row, cell(static_cast<int>(c)),
        Fit(columns[c].heading, kStoryColumn - 1, Align::Right), dim);
  }
  ++row;
  // One row a place of the table as it stands, group by group.
  for (const season::HubRow& at : hub.table) {
    const char group = at.group;
    const int place = at.position;
    const std::string label =
        (group != 0 ? std::string(1, group) + " " : std::string()) + platform::Ordinal(place);
    Put(context, row, 0, Fit(label, kStoryLabel), dim);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const int round = columns[c].round;
      if (round == 0) continue;
      for (std::size_t s = 0; s < hub.story.sides.size() && s < hub.table.size(); ++s) {
        const season::StorySide& side = hub.story.sides[s];
        if (hub.table[s].group != group || static_cast<int>(side.positions.size()) < round ||
            side.positions[static_cast<std::size_t>(round - 1)] != place) {
          continue;
        }
        Style style = Yours(context, side.yours);
        style.reverse = side.yours;
        Put(context, row, cell(static_cast<int>(c)), Fit(TeamCode(side.team), kStoryColumn - 1),
            style);
      }
    }
    ++row;
  }
  // The player's title chance: a cell rising with it where the terminal draws blocks, and the
  // percentage under it.
  const Style yours = Yours(context, true);
  if (context.state.unicode) {
    Put(context, row, 0, Fit("Title", kStoryLabel), dim);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const season::StoryChance* chance = columns[c].chance;
      if (chance == nullptr || !chance->title) continue;
      const int eighths = std::clamp(static_cast<int>(std::lround(*chance->title * 8)), 1, 8);
      Put(context, row, cell(static_cast<int>(c)) + 1,
          kRising[static_cast<std::size_t>(eighths - 1)], yours);
    }
    ++row;
  }
  // In percent, the row says so once: "100" fits the column with a space before the next.
  Put(context, row, 0, Fit(context.state.unicode ? "     %" : "Title%", kStoryLabel), dim);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const season::StoryChance* chance = columns[c].chance;
    if (chance == nullptr) continue;
    std::string text = chance->title ? season::ChanceText(*chance->title) : "..";
    if (text.back() == '%') text.pop_back();
    Put(context, row, cell(static_cast<int>(c)), Fit(text, kStoryColumn - 1, Align::Right), yours);
  }
  return row + 1;
}

}  // namespace

std::string TeamCode(const std::string& team) {
  std::string code;
  bool start = true;
  for (char c : team) {
    if (start && c != ' ') code += c;
    start = c == ' ';
  }
  if (code.size() > 1) return code.substr(0, 3);
  return team.substr(0, 3);
}

std::string StageCode(const std::string& stage) {
  if (stage == "Semi Final") return "SF";
  std::string code;
  for (std::size_t i = 0; i < stage.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(stage[i]);
    if (std::isdigit(c) || (std::isupper(c) && (i == 0 || stage[i - 1] == ' '))) code += stage[i];
  }
  return code;
}

void DrawTitleRace(DrawContext& context, const HubView& hub) {
  // A blank row between the blocks where the screen has the rows for it.
  const int blocks = 1 + 1 + 1 + static_cast<int>(hub.table.size()) + 1 +
                     static_cast<int>(hub.table.size()) + (context.state.unicode ? 2 : 1);
  const int gap = Room(context) - blocks >= 3 ? 1 : 0;
  int row = 0;
  PutCentred(context, row++, "Title race: " + hub.you + " (marked >)",
             view::Headline(context.state.colours));
  PutCentred(context, row++, hub.race.line.empty() ? kRacePending : hub.race.line,
             Style{.bold = true});
  row += gap;
  row = DrawOdds(context, hub, row) + gap;
  DrawStory(context, hub, row);
}

}  // namespace terminal::sheet
