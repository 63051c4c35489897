#include "terminal/SeasonSheets.h"

#include <algorithm>
#include <cstdio>

#include "season/SeasonText.h"
#include "terminal/BigText.h"
#include "terminal/Text.h"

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

// "57  Qualifier 1  Indians v Capitals: Indians 9/195 (20.0) beat ..."; a match to play
// says so, and the player's own are marked. The hub's short lists name only the play-offs'
// stages, to keep the whole result on an 80-column line.
std::string MatchLine(const HubMatch& match, bool leagueStage = true) {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", match.number);
  const std::string what =
      match.played ? match.line : match.home + " v " + match.away + ": to play";
  const bool stage = leagueStage || (match.stage != "League" && match.stage != "Group");
  return std::string(match.yours ? "> " : "  ") + number + "  " +
         (stage ? match.stage + "  " : "") + what;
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

// "V. Chundawat     Royals        518" in exactly `width` columns, the figure on the right.
std::string LeaderLine(const Leader& leader, const LeaderList& list,
                       session::Competition competition, int width, bool withTeam) {
  // The figures right-aligned in a column of their own: "100* (60)", "6/100", "1000".
  const int figureW = list.highestScore ? 9 : list.bestBowling ? 5 : 4;
  constexpr int kTeamW = 12;  // "South Africa"
  const std::string figure =
      Fit(LeaderFigure(leader, list.highestScore, list.bestBowling), figureW, Align::Right);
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
    for (std::size_t i = 0; i < shown; ++i) {
      if (r >= row) {
        Put(context, r, col, LeaderLine((*list.list)[i], list, competition, width, true));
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
      const std::string best =
          list.list->empty() ? std::string("-")
                             : LeaderLine(list.list->front(), list, competition, width - 10, false);
      Put(context, r++, col, label + " " + best);
      continue;
    }
    Put(context, r++, col, list.title, Style{.bold = true});
    for (int i = 0; i < each && i < static_cast<int>(list.list->size()); ++i) {
      Put(context, r++, col,
          LeaderLine((*list.list)[static_cast<std::size_t>(i)], list, competition, width,
                     width >= kLeaderColumnMost));
    }
  }
  return r;
}

// The newest matches that fit under a heading from the row; returns the rows taken.
int DrawMatches(DrawContext& context, const std::string& heading,
                const std::vector<HubMatch>& matches, int row, int rows, bool newest) {
  if (rows < 2 || matches.empty()) return 0;
  Put(context, row, 0, heading, Style{.bold = true});
  const int shown = std::min(rows - 1, static_cast<int>(matches.size()));
  const std::size_t from = newest ? matches.size() - static_cast<std::size_t>(shown) : 0;
  for (int i = 0; i < shown; ++i) {
    const HubMatch& match = matches[from + static_cast<std::size_t>(i)];
    Put(context, row + 1 + i, 0, MatchLine(match, false), MatchStyle(match));
  }
  return shown + 1;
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
    std::string champions;
    for (const std::string& name : hub.champions) {
      champions += (champions.empty() ? "" : " and ") + name;
    }
    PutCentred(context, row++, "Champion: " + champions, Style{.bold = true});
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
  if (!hub.change.empty()) PutCentred(context, row, hub.change);
  ++row;
  row += 1;  // a blank row above the table

  // The table, and the leaders beside it where there is room, else under the results.
  bool groups = false;
  for (const season::HubRow& line : hub.table) groups = groups || line.group != 0;
  const int tableW = Columns(TableHeading(hub.rateTitle, groups));
  const bool beside = context.width - tableW - kGap >= kLeaderColumn;
  const int tableTop = row;
  Put(context, row++, 0, TableHeading(hub.rateTitle, groups), Style{.dim = true});
  for (const season::HubRow& line : hub.table) {
    Put(context, row++, 0, TableLine(line, groups), Style{.bold = line.yours});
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
    const int taken = DrawMatches(context, "Play-offs", hub.bracket, row, left, false);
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
  const int count = static_cast<int>(hub.fixtures.size());
  const int first = std::clamp(selected - rows / 2, 0, std::max(0, count - rows));
  for (int i = 0; i < rows && first + i < count; ++i) {
    const HubMatch& match = hub.fixtures[static_cast<std::size_t>(first + i)];
    Style style = MatchStyle(match);
    if (first + i == selected) style = view::Focused(style);
    const int row = top + i;
    context.canvas.Write(row, context.left, Fit(MatchLine(match), context.width), style);
    context.map.hits.push_back(
        {row, context.left, context.width, HitKind::Option, "fixtures", first + i});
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
  DrawActions(context, actions, focus);
  int row = 1;
  const std::string round = scene.round > 1 ? " (" + std::to_string(scene.round) + ")" : "";
  PutCentred(context, row++, scene.label + round, view::Headline(context.state.colours));
  PutCentred(context, row++, scene.battingTeam + "  v  " + scene.bowlingTeam, Style{.bold = true});
  row += 1;
  const std::string score = std::to_string(scene.runs) + "/" + std::to_string(scene.wickets);
  const std::string overs =
      "(" + std::to_string(scene.balls / 6) + "." + std::to_string(scene.balls % 6) + ")";
  if (const auto big = BigText(score); big && context.canvas.rows() >= 24) {
    for (const std::string& line : *big) PutCentred(context, row++, line, Style{.bold = true});
    PutCentred(context, row++, overs);
  } else {
    PutCentred(context, row++, score + " " + overs, Style{.bold = true});
  }
  if (scene.target) {
    PutCentred(context, row++, "Target " + std::to_string(*scene.target));
  }
  row += 1;
  PutCentred(context, row++, "Batting: " + scene.striker + "*  " + scene.nonStriker);
  PutCentred(context, row++, "Bowling: " + scene.bowler);
  std::string balls = "This over:";
  for (const std::string& ball : scene.lastBalls) balls += " " + ball;
  PutCentred(context, row++, balls);
  // Who wins from here takes the row that parts the over on from those bowled.
  PutCentred(context, row++, scene.forecast);
  for (const std::string& over : scene.overs) PutCentred(context, row++, over, Style{.dim = true});
  if (scene.over) PutCentred(context, row + 1, scene.result, view::Headline(context.state.colours));
}

}  // namespace terminal::sheet
