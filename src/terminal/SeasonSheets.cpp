#include "terminal/SeasonSheets.h"

#include <algorithm>
#include <cstdio>

#include "season/SeasonText.h"
#include "terminal/BigText.h"
#include "terminal/Text.h"
#include "terminal/TitleRaceSheet.h"

namespace terminal::sheet {

namespace {

using season::HubMatch;
using season::HubView;
using season::Leader;
using view::DrawContext;

constexpr int kGap = 2;            // columns between the table and the leaders beside it
constexpr int kLeaderColumn = 30;  // the least room for the leaders beside the table
constexpr int kLeaderColumnMost = 44;

// The rows above the bottom row, which holds the hints.
int Room(const DrawContext& context) { return context.canvas.rows() - 1; }

// Writes the text in the content columns from `col` on, clipped to their right edge.
void Put(DrawContext& context, int row, int col, const std::string& text, Style style = {}) {
  if (row < 0 || row >= Room(context)) return;
  const int width = context.width - col;
  if (width <= 0) return;
  context.canvas.Write(row, context.left + col, Truncate(text, width), style);
}

void PutCentred(DrawContext& context, int row, const std::string& text, Style style = {}) {
  const int w = std::min(Columns(text), context.width);
  Put(context, row, (context.width - w) / 2, text, style);
}

// A choice drawn as a clickable piece that types its key.
void PutChoice(DrawContext& context, int row, int col, const Choice& choice, bool focused,
               int width = 0) {
  const std::string text = ChoiceText(choice);
  const int w = std::max(width, Columns(text));
  const Style style = focused ? view::Focused(Style{}) : Style{};
  context.canvas.Write(row, col, Fit(text, w), style);
  context.map.hits.push_back({row, col, w, HitKind::Key, {}, choice.key});
}

// The actions packed into rows of the content width, three columns apart.
std::vector<std::vector<int>> ActionRows(const DrawContext& context,
                                         const std::vector<Choice>& actions) {
  std::vector<std::vector<int>> rows;
  int used = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const int w = Columns(ChoiceText(actions[i]));
    if (rows.empty() || used + 3 + w > context.width) {
      rows.emplace_back();
      used = -3;
    }
    used += 3 + w;
    rows.back().push_back(static_cast<int>(i));
  }
  return rows;
}

// The actions centred on the rows that end just above the bottom row; returns their first row.
int DrawActions(DrawContext& context, const std::vector<Choice>& actions, int focus) {
  const auto rows = ActionRows(context, actions);
  int row = Room(context) - static_cast<int>(rows.size());
  const int first = row;
  for (const auto& line : rows) {
    int total = -3;
    for (int i : line) total += 3 + Columns(ChoiceText(actions[static_cast<std::size_t>(i)]));
    int col = context.left + std::max(0, (context.width - total) / 2);
    for (int i : line) {
      const Choice& choice = actions[static_cast<std::size_t>(i)];
      PutChoice(context, row, col, choice, i == focus);
      col += Columns(ChoiceText(choice)) + 3;
    }
    ++row;
  }
  return first;
}

bool IsPlayOff(const HubMatch& match) { return match.stage != "League" && match.stage != "Group"; }

// The columns of a list of matches, as wide as what they hold: the match numbers and the
// play-offs' stages.
struct MatchColumns {
  int number = 1;
  int stage = 0;
};
MatchColumns ColumnsOf(const std::vector<HubMatch>& matches) {
  MatchColumns columns;
  for (const HubMatch& match : matches) {
    columns.number = std::max(columns.number, Columns(std::to_string(match.number)));
    if (IsPlayOff(match)) columns.stage = std::max(columns.stage, Columns(match.stage));
  }
  return columns;
}

// "> 57  Qualifier 1  Indians 9/195 (20.0) beat Capitals ...": the player's own marked, the
// number, a play-off's stage, then the result (or the sides and "to play"), broken between words
// onto rows of its own under the result where it does not fit the width.
std::vector<std::string> MatchRows(const HubMatch& match, const MatchColumns& columns, int width) {
  std::string prefix = std::string(match.yours ? "> " : "  ") +
                       Fit(std::to_string(match.number), columns.number, Align::Right) + "  ";
  if (IsPlayOff(match)) prefix += Fit(match.stage, columns.stage) + "  ";
  const std::string what =
      match.played ? match.line : match.home + " v " + match.away + ": to play";
  const int indent = Columns(prefix);
  // The margin ("by 16 runs") is never parted: its spaces stand in as another character while
  // the line is broken.
  constexpr char kKept = '\x1f';
  std::string kept = what;
  if (const std::size_t by = kept.rfind(" by "); by != std::string::npos) {
    std::replace(kept.begin() + static_cast<std::ptrdiff_t>(by) + 1, kept.end(), ' ', kKept);
  }
  std::vector<std::string> rows;
  for (std::string part : Wrap(kept, std::max(1, width - indent))) {
    std::replace(part.begin(), part.end(), kKept, ' ');
    rows.push_back((rows.empty() ? prefix : std::string(static_cast<std::size_t>(indent), ' ')) +
                   part);
  }
  return rows;
}

Style MatchStyle(const HubMatch& match) { return Style{.bold = match.yours}; }

// The leaders' lists by their titles, in the printed season's order.
struct LeaderList {
  const char* title;
  const char* shortTitle;  // beside the table, one line a list
  const std::vector<Leader>* list;
  bool highestScore = false;
  bool bestBowling = false;
};
std::vector<LeaderList> ListsOf(const season::Leaders& leaders) {
  return {{"Most runs", "Runs", &leaders.runs},
          {"Most wickets", "Wickets", &leaders.wickets},
          {"Highest score", "Top score", &leaders.highestScore, true},
          {"Best bowling", "Bowling", &leaders.bestBowling, false, true},
          {"Most sixes", "Sixes", &leaders.sixes}};
}

std::string FigureOf(const Leader& leader, const LeaderList& list) {
  return LeaderFigure(leader, list.highestScore, list.bestBowling);
}

// The width of the list's figures column: its first `shown` figures, whole ("133* (126)").
int FigureWidth(const LeaderList& list, std::size_t shown) {
  int width = 1;
  for (std::size_t i = 0; i < shown && i < list.list->size(); ++i) {
    width = std::max(width, Columns(FigureOf((*list.list)[i], list)));
  }
  return width;
}

// "V. Chundawat     Royals        518" in exactly `width` columns, the figure right-aligned in
// a column of `figureW`.
std::string LeaderLine(const Leader& leader, const LeaderList& list,
                       session::Competition competition, int width, bool withTeam, int figureW) {
  constexpr int kTeamW = 12;  // "South Africa"
  const std::string figure = Fit(FigureOf(leader, list), figureW, Align::Right);
  const int teamW = withTeam ? kTeamW + 1 : 0;
  const int playerW = std::max(1, width - figureW - 1 - teamW);
  std::string line = Fit(leader.player, playerW) + " ";
  if (withTeam) line += Fit(season::TeamName(competition, leader.team), kTeamW) + " ";
  return line + figure;
}

// The first five of each list, heading above, down a column from the row; returns the rows.
int DrawLeaderColumn(DrawContext& context, const std::vector<LeaderList>& lists,
                     session::Competition competition, int row, int col, int width, int skip) {
  int r = row - skip;
  for (const LeaderList& list : lists) {
    Put(context, r, col, list.title, Style{.bold = true});
    ++r;
    const std::size_t shown = std::min(list.list->size(), season::kLeadersListed);
    const int figureW = FigureWidth(list, shown);
    for (std::size_t i = 0; i < shown; ++i) {
      if (r >= row) {
        Put(context, r, col, LeaderLine((*list.list)[i], list, competition, width, true, figureW));
      }
      ++r;
    }
    if (list.list->empty() && r >= row) Put(context, r, col, "none yet", Style{.dim = true});
    if (list.list->empty()) ++r;
    ++r;  // a blank row between the lists
  }
  return r - row + skip;
}

// The leaders beside the table: the best at each in one line, or the top few under headings
// when the rows allow; returns the row below them.
int DrawLeadersBeside(DrawContext& context, const HubView& hub, session::Competition competition,
                      int row, int rows, int col, int width) {
  const auto lists = ListsOf(hub.leaders);
  const int count = static_cast<int>(lists.size());
  const int each = std::min(static_cast<int>(season::kLeadersListed), rows / count - 1);
  Put(context, row, col, "Leaders", Style{.bold = true});
  int r = row + 1;
  for (const LeaderList& list : lists) {
    if (each <= 1) {
      // "Runs      V. Chundawat 518": the best of each list.
      const std::string label = Fit(list.shortTitle, 9);
      const std::string best = list.list->empty()
                                   ? std::string("-")
                                   : LeaderLine(list.list->front(), list, competition, width - 10,
                                                false, FigureWidth(list, 1));
      Put(context, r++, col, label + " " + best);
      continue;
    }
    Put(context, r++, col, list.title, Style{.bold = true});
    const int figureW = FigureWidth(list, static_cast<std::size_t>(each));
    for (int i = 0; i < each && i < static_cast<int>(list.list->size()); ++i) {
      Put(context, r++, col,
          LeaderLine((*list.list)[static_cast<std::size_t>(i)], list, competition, width,
                     width >= kLeaderColumnMost, figureW));
    }
  }
  return r;
}

// The columns of each side's chances beside its row in the table: " Title P-off".
constexpr int kOddsWidth = 12;
std::string OddsHeading() { return Fit("Title", 6, Align::Right) + Fit("P-off", 6, Align::Right); }
// A side's chances in those columns, blank until they are worked out.
std::string OddsCells(const season::HubOdds* odds) {
  if (odds == nullptr) return {};
  return Fit(season::ChanceText(odds->title), 6, Align::Right) +
         Fit(season::ChanceText(odds->playoffs), 6, Align::Right);
}

// The matches that fit whole under a heading from the row, the newest or the first; returns
// the rows taken.
int DrawMatches(DrawContext& context, const std::string& heading,
                const std::vector<HubMatch>& matches, int row, int rows, bool newest) {
  if (rows < 2 || matches.empty()) return 0;
  const MatchColumns columns = ColumnsOf(matches);
  std::vector<std::vector<std::string>> lines;
  lines.reserve(matches.size());
  for (const HubMatch& match : matches) lines.push_back(MatchRows(match, columns, context.width));
  // Whole matches, as many as the rows under the heading hold.
  std::size_t from = newest ? matches.size() : 0, to = from;
  int used = 1;
  while (newest ? from > 0 : to < matches.size()) {
    const std::size_t next = newest ? from - 1 : to;
    const int need = static_cast<int>(lines[next].size());
    if (used + need > rows) break;
    used += need;
    if (newest) {
      from = next;
    } else {
      to = next + 1;
    }
  }
  if (newest) to = matches.size();
  if (from == to) return 0;
  Put(context, row, 0, heading, Style{.bold = true});
  int r = row + 1;
  for (std::size_t i = from; i < to; ++i) {
    for (const std::string& line : lines[i]) Put(context, r++, 0, line, MatchStyle(matches[i]));
  }
  return r - row;
}

// The super over's cards as the match board's: the batters with how they are out and their
// runs (balls), the striker marked, and beside them the bowler with his wickets/runs (overs);
// returns the row under them.
int DrawSuperOverCards(DrawContext& context, const season::SuperOverScene& scene, int row) {
  constexpr int kName = 15, kHowOut = 18, kRuns = 7, kBowler = 14, kFigures = 10;
  constexpr int kBatting = 3 + kName + 1 + kHowOut + 1 + kRuns;
  constexpr int kWidth = kBatting + 4 + kBowler + 1 + kFigures;
  const int col = std::max(0, (context.width - kWidth) / 2);
  const Style heading{.dim = true};
  Put(context, row, col,
      "   " + Fit("Batter", kName) + " " + Fit("How out", kHowOut) + " " +
          Fit("R (B)", kRuns, Align::Right),
      heading);
  Put(context, row, col + kBatting + 4,
      Fit("Bowler", kBowler) + " " + Fit("W/R (Ov)", kFigures, Align::Right), heading);
  ++row;
  Put(context, row, col + kBatting + 4,
      Fit(scene.bowler, kBowler) + " " + Fit(scene.bowlerFigures, kFigures, Align::Right));
  for (const season::SuperOverBatter& batter : scene.batters) {
    const std::string runs =
        std::to_string(batter.runs) + " (" + std::to_string(batter.balls) + ")";
    Put(context, row++, col,
        std::string(batter.striker ? " * " : "   ") + Fit(batter.name, kName) + " " +
            Fit(batter.howOut, kHowOut) + " " + Fit(runs, kRuns, Align::Right),
        Style{.bold = batter.striker});
  }
  return row;
}

}  // namespace

std::string ChoiceText(const Choice& choice) {
  return std::string("[") + static_cast<char>(choice.key) + "] " + choice.text;
}

std::string LeaderFigure(const Leader& leader, bool highestScore, bool bestBowling) {
  if (highestScore) {
    return std::to_string(leader.value) + (leader.notOut ? "*" : "") + " (" +
           std::to_string(leader.second) + ")";
  }
  if (bestBowling) return std::to_string(leader.value) + "/" + std::to_string(leader.second);
  return std::to_string(leader.value);
}

std::string TableHeading(const std::string& rateTitle, bool groups) {
  char line[96];
  std::snprintf(line, sizeof line, "%s%-12s %2s %2s %2s %2s %3s %7s", groups ? "       " : "    ",
                "Team", "P", "W", "L", "T", "Pts", rateTitle.c_str());
  return std::string("  ") + line;
}

std::string ChampionsLine(const HubView& hub) {
  std::string names;
  for (const std::string& name : hub.champions) names += (names.empty() ? "" : " and ") + name;
  return (hub.champions.size() > 1 ? "Joint champions: " : "Champion: ") + names;
}

std::string TableLine(const season::HubRow& row, bool groups) {
  char line[128];
  const std::string group = groups && row.group != 0 ? std::string(1, row.group) + "  " : "";
  std::snprintf(line, sizeof line, "%2d  %s%-12s %2d %2d %2d %2d %3d %7s", row.position,
                group.c_str(), Truncate(row.team, 12).c_str(), row.played, row.won, row.lost,
                row.tied, row.points, row.rate.c_str());
  return std::string(row.yours ? "> " : "  ") + line;
}

void DrawChoices(DrawContext& context, const std::string& title,
                 const std::vector<std::string>& lines, const std::vector<Choice>& choices,
                 int focus) {
  const int height = 1 + static_cast<int>(lines.size()) + 1 + static_cast<int>(choices.size()) * 2;
  int row = std::max(0, (Room(context) - height) / 2);
  PutCentred(context, row++, title, view::Headline(context.state.colours));
  for (const std::string& line : lines) PutCentred(context, row++, line);
  row += 1;
  int w = 0;
  for (const Choice& choice : choices) w = std::max(w, Columns(ChoiceText(choice)) + 2);
  w = std::min(w, context.width);
  const int col = context.left + (context.width - w) / 2;
  // Two rows a choice where they fit, else one.
  const int step = row + static_cast<int>(choices.size()) * 2 <= Room(context) ? 2 : 1;
  for (std::size_t i = 0; i < choices.size() && row < Room(context); ++i) {
    PutChoice(context, row, col, choices[i], static_cast<int>(i) == focus, w);
    row += step;
  }
}

void DrawHub(DrawContext& context, const HubView& hub, session::Competition competition,
             const std::vector<Choice>& actions, int focus) {
  const int actionsRow = DrawActions(context, actions, focus);
  int row = 0;
  const std::string title = season::CompetitionWord(competition) == "test"
                                ? "Test season"
                                : std::string(session::InfoOf(competition).name) + " season";
  PutCentred(context, row++, title + ", seed " + hub.seed + ": you are " + hub.you,
             view::Headline(context.state.colours));
  if (hub.step == season::Step::Finished) {
    PutCentred(context, row++, ChampionsLine(hub), Style{.bold = true});
    PutCentred(context, row++, hub.finish);
  } else if (hub.next) {
    const HubMatch& next = *hub.next;
    const std::string opponent = next.home == hub.you ? next.away : next.home;
    const std::string where = next.home == hub.you ? "at home" : "away";
    PutCentred(context, row++,
               "Next: match " + std::to_string(next.number) + ", " + next.stage + ", v " +
                   opponent + " (" + where + ")",
               Style{.bold = true});
  } else {
    PutCentred(context, row++, hub.finish.empty() ? "Your season is over" : hub.finish);
  }
  // What the last match moved, on a row kept for it until the season is over.
  if (!hub.change.empty()) PutCentred(context, row, hub.change);
  if (hub.step != season::Step::Finished) ++row;
  // While the player's match is on, its toss; else the title race from here, worked out or
  // not (its own page has it all the time).
  if (!hub.toss.empty()) {
    PutCentred(context, row, hub.toss);
  } else {
    PutCentred(context, row, hub.race.line.empty() ? kRacePending : hub.race.line,
               Style{.dim = hub.race.line.empty()});
  }
  row += 1;

  // The table, and the leaders beside it where there is room, else under the results.
  bool groups = false;
  for (const season::HubRow& line : hub.table) groups = groups || line.group != 0;
  // Each side's chances beside its row, where they leave the leaders their room.
  const std::string heading = TableHeading(hub.rateTitle, groups);
  const bool odds = context.width - Columns(heading) - kOddsWidth - kGap >= kLeaderColumn;
  const int tableW = Columns(heading) + (odds ? kOddsWidth : 0);
  const bool beside = context.width - tableW - kGap >= kLeaderColumn;
  const int tableTop = row;
  Put(context, row++, 0, heading + (odds ? OddsHeading() : ""), Style{.dim = true});
  for (std::size_t i = 0; i < hub.table.size(); ++i) {
    const season::HubRow& line = hub.table[i];
    const season::HubOdds* chances = i < hub.race.odds.size() ? &hub.race.odds[i] : nullptr;
    Put(context, row++, 0, TableLine(line, groups) + (odds ? OddsCells(chances) : ""),
        Style{.bold = line.yours});
  }
  const int below = actionsRow - 1;  // a blank row above the actions
  if (beside) {
    // The leaders take the rows beside the table, and more where the results leave them.
    const int resultsNeed =
        4 + (hub.bracket.empty() ? 0 : static_cast<int>(hub.bracket.size()) + 2);
    const int sideRows = std::max(row - tableTop, below - tableTop - resultsNeed - 1);
    const int width = std::min(context.width - tableW - kGap, kLeaderColumnMost);
    row = std::max(row, DrawLeadersBeside(context, hub, competition, tableTop, sideRows,
                                          tableW + kGap, width));
  }
  row += 1;
  int left = below - row;
  if (!hub.bracket.empty()) {
    const int taken = DrawMatches(context, "Play-offs", hub.bracket, row, left, true);
    row += taken + 1;
    left -= taken + 1;
  }
  DrawMatches(context, "Last results", hub.lastResults, row, left, true);
}

void DrawFixtures(DrawContext& context, const HubView& hub, int selected) {
  PutCentred(context, 0, "Fixtures and results (" + hub.you + " marked >)",
             view::Headline(context.state.colours));
  const int top = 2;
  const int rows = std::max(1, Room(context) - top);
  // Every match's rows, in order, each row knowing its match.
  const MatchColumns columns = ColumnsOf(hub.fixtures);
  std::vector<std::pair<int, std::string>> lines;
  int selectedRow = 0;
  for (std::size_t i = 0; i < hub.fixtures.size(); ++i) {
    if (static_cast<int>(i) == selected) selectedRow = static_cast<int>(lines.size());
    for (std::string& line : MatchRows(hub.fixtures[i], columns, context.width)) {
      lines.emplace_back(static_cast<int>(i), std::move(line));
    }
  }
  const int count = static_cast<int>(lines.size());
  const int first = std::clamp(selectedRow - rows / 2, 0, std::max(0, count - rows));
  for (int i = 0; i < rows && first + i < count; ++i) {
    const auto& [index, line] =
        lines[static_cast<std::size_t>(first) + static_cast<std::size_t>(i)];
    Style style = MatchStyle(hub.fixtures[static_cast<std::size_t>(index)]);
    if (index == selected) style = view::Focused(style);
    const int row = top + i;
    context.canvas.Write(row, context.left, Fit(line, context.width), style);
    context.map.hits.push_back(
        {row, context.left, context.width, HitKind::Option, "fixtures", index});
  }
}

void DrawLeaders(DrawContext& context, const HubView& hub, session::Competition competition,
                 int scroll) {
  PutCentred(context, 0, "Leaders of the season", view::Headline(context.state.colours));
  const auto lists = ListsOf(hub.leaders);
  const int top = 2;
  const int columnW = (context.width - 3) / 2;
  if (columnW >= 34) {
    // Runs, wickets and sixes on the left; the best days on the right.
    const std::vector<LeaderList> leftLists{lists[0], lists[1], lists[4]};
    const std::vector<LeaderList> rightLists{lists[2], lists[3]};
    DrawLeaderColumn(context, leftLists, competition, top, 0, columnW, scroll);
    DrawLeaderColumn(context, rightLists, competition, top, columnW + 3, columnW, scroll);
    return;
  }
  DrawLeaderColumn(context, lists, competition, top, 0, context.width, scroll);
}

void DrawSuperOver(DrawContext& context, const season::SuperOverScene& scene,
                   const std::vector<Choice>& actions, int focus) {
  const int actionsRow = DrawActions(context, actions, focus);
  int row = 1;
  const std::string round = scene.round > 1 ? " (" + std::to_string(scene.round) + ")" : "";
  PutCentred(context, row++, scene.label + round, view::Headline(context.state.colours));
  PutCentred(context, row++, scene.battingTeam + "  v  " + scene.bowlingTeam, Style{.bold = true});
  row += 1;
  // The score large as on the match board, wickets/runs with the overs beside its last row.
  const std::size_t space = scene.score.find(' ');
  const std::string figures = scene.score.substr(0, space);
  const std::string overs = space == std::string::npos ? "" : scene.score.substr(space + 1);
  if (const auto big = BigText(figures); big && context.canvas.rows() >= kMinRows) {
    const int w = Columns((*big)[0]) + 2 + Columns(overs);
    const int col = (context.width - w) / 2;
    for (int r = 0; r < kBigTextRows; ++r) {
      std::string line = (*big)[static_cast<std::size_t>(r)];
      if (r == kBigTextRows - 1) line += "  " + overs;
      Put(context, row++, col, line, Style{.bold = true});
    }
  } else {
    PutCentred(context, row++, scene.score, Style{.bold = true});
  }
  PutCentred(context, row++, scene.target ? "Target " + std::to_string(*scene.target) : "");
  row += 1;
  row = DrawSuperOverCards(context, scene, row);
  std::string balls = "This over:";
  for (const std::string& ball : scene.lastBalls) balls += " " + ball;
  PutCentred(context, row++, balls);
  // Who wins from here takes the row that parts the over on from those bowled.
  PutCentred(context, row++, scene.forecast);
  // The newest overs bowled that fit above the result and the actions.
  const int room = std::max(0, actionsRow - row - (scene.over ? 2 : 0));
  const std::size_t shown = std::min(scene.overs.size(), static_cast<std::size_t>(room));
  for (std::size_t i = scene.overs.size() - shown; i < scene.overs.size(); ++i) {
    PutCentred(context, row++, scene.overs[i], Style{.dim = true});
  }
  if (scene.over) PutCentred(context, row, scene.result, view::Headline(context.state.colours));
}

}  // namespace terminal::sheet
