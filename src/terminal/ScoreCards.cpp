#include "terminal/ScoreCards.h"

#include <algorithm>
#include <string>

#include "platform/Widgets.h"
#include "session/LayoutWords.h"
#include "terminal/CaptainBlocks.h"
#include "terminal/Palette.h"
#include "terminal/SceneQueries.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

namespace layout = session::layout;
using platform::GameObject;
using platform::Image;
using platform::WidgetKind;
using Groups = std::vector<const GameObject*>;

constexpr int kMinColumn = 6;

// Whether the widget id ends with the part name (".name", ".figures", ...).
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The parts of one batter or bowler row, found by their ids.
struct CardRow {
  const GameObject* row = nullptr;
  const Image* background = nullptr;
  const GameObject* name = nullptr;
  const GameObject* figures = nullptr;
  const GameObject* out = nullptr;
};

// The shown rows of a batting or bowling card, their parts found by id.
std::vector<CardRow> CardRows(const GameObject& card) {
  std::vector<CardRow> rows;
  for (const GameObject* child : card.children()) {
    if (!child->activeInHierarchy()) continue;
    CardRow row{child};
    for (const GameObject* part : child->children()) {
      if (part->widgetKind() == WidgetKind::Image) {
        row.background = static_cast<const Image*>(part);
      } else if (part->widgetKind() != WidgetKind::Label) {
        continue;
      } else if (EndsWith(part->name(), ".name")) {
        row.name = part;
      } else if (EndsWith(part->name(), ".figures")) {
        row.figures = part;
      } else if (EndsWith(part->name(), ".out")) {
        row.out = part;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Whether the group is a bowling card drawn beside the batting card rather than by itself.
bool DrawnWithBatting(const Groups& groups, const GameObject& group) {
  return group.layout() == layout::kBowlingCard &&
         FindGroup(groups, layout::kBattingCard) != nullptr;
}

// The widths of a card's name, dismissal and figures columns.
struct Columns3 {
  int name = 0, out = 0, figures = 0;
};

// The columns of the two cards for a given width.
struct CardsPlan {
  std::vector<CardRow> batters, bowlers;
  Columns3 bat{6, 7, 9};  // "Batter", "How out", "123 (145)"
  Columns3 bowl{6, 0, 11};
  int sep = 0;
  // The columns of the batting card, of the bowling card, and of both with the gap.
  int batWidth() const {
    return batters.empty() ? 0 : 2 + bat.name + 1 + bat.out + 1 + bat.figures;
  }
  int bowlWidth() const { return bowlers.empty() ? 0 : 2 + bowl.name + 1 + bowl.figures; }
  int width() const { return batWidth() + sep + bowlWidth(); }
};

// Columns as wide as the names need, narrowed a character at a time while they do not fit.
CardsPlan PlanCards(const Groups& groups, int width) {
  CardsPlan plan;
  const GameObject* batting = FindGroup(groups, layout::kBattingCard);
  const GameObject* bowling = FindGroup(groups, layout::kBowlingCard);
  if (batting != nullptr) plan.batters = CardRows(*batting);
  if (bowling != nullptr) plan.bowlers = CardRows(*bowling);
  for (const CardRow& r : plan.batters) {
    plan.bat.name = std::max(plan.bat.name, Columns(ShownText(r.name)));
    plan.bat.figures = std::max(plan.bat.figures, Columns(ShownText(r.figures)));
    plan.bat.out = std::max(plan.bat.out, 2 + Columns(ShownText(r.out)));
  }
  for (const CardRow& r : plan.bowlers) {
    plan.bowl.name = std::max(plan.bowl.name, Columns(ShownText(r.name)));
    plan.bowl.figures = std::max(plan.bowl.figures, Columns(ShownText(r.figures)));
    // Any of these bowlers may be named beside a dismissed batter.
    plan.bat.out = std::max(plan.bat.out, 2 + Columns(ShownText(r.name)));
  }
  const bool both = !plan.batters.empty() && !plan.bowlers.empty();
  plan.sep = both ? 3 : 0;
  // Too wide: narrow the widest name column, a character at a time.
  while (plan.width() > width) {
    int* widest = nullptr;
    for (int* column : {&plan.bat.name, &plan.bat.out, &plan.bowl.name}) {
      if (*column > kMinColumn && (widest == nullptr || *column > *widest)) widest = column;
    }
    if (widest == nullptr) break;
    --*widest;
  }
  if (both) plan.sep = std::clamp(width - plan.batWidth() - plan.bowlWidth(), 3, 8);
  return plan;
}

// The non-striker's card colour.
constexpr platform::Color kWhiteCard{1, 1, 1, 1};

// Column headings: bold and underlined.
Style Heading() { return Style{.bold = true, .underline = true}; }

// One row a batter in the colour of his card, '*' marking the striker; a dismissed batter
// shows the bowler who took his wicket, a batter at the crease "not out".
void DrawBatting(DrawContext& context, const CardsPlan& plan, int row, int col) {
  if (plan.batters.empty()) return;
  const Columns3& w = plan.bat;
  context.canvas.Write(row, col,
                       "  " + Fit("Batter", w.name) + " " + Fit("How out", w.out) + " " +
                           Fit("R (B)", w.figures, Align::Right),
                       Heading());
  for (std::size_t i = 0; i < plan.batters.size(); ++i) {
    const CardRow& r = plan.batters[i];
    const int y = row + 1 + static_cast<int>(i);
    platform::Color color = r.background != nullptr && r.background->activeInHierarchy()
                                ? r.background->color()
                                : platform::Color{0, 0, 0, 0};
    // Once the innings is over nobody is on strike: the striker's card reads as his partner's.
    if (context.inningsOver && CardStateOf(color) == CardState::Striker) color = kWhiteCard;
    const CardState state = CardStateOf(color);
    const Style style = BatterRowStyle(color, context.state.colours);
    std::string how;
    if (r.out != nullptr && r.out->activeInHierarchy()) {
      how = TextOf(*r.out).empty() ? "out" : "b " + TextOf(*r.out);
    } else if (state != CardState::Idle) {
      how = "not out";
    }
    const std::string line = std::string(state == CardState::Striker ? "* " : "  ") +
                             Fit(ShownText(r.name), w.name) + " " + Fit(how, w.out) + " " +
                             Fit(ShownText(r.figures), w.figures, Align::Right);
    context.canvas.Fill(y, col, plan.batWidth(), style);
    context.canvas.Write(y, col, line, style);
  }
}

// The bowler card (1 to 6) of a bowler's row, "bowler3"; 0 for any other.
int CardNumber(const GameObject& row) {
  const std::string& id = row.name();
  constexpr std::string_view kPrefix = "bowler";
  if (id.size() != kPrefix.size() + 1 || id.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
  const int card = id.back() - '0';
  return card >= 1 && card <= 6 ? card : 0;
}

// One row a bowler; the one with the ball this over is marked and reversed. While the player
// captains the field, the bowler he holds for the next over is marked '>', and a click on
// any who may bowl it holds him.
void DrawBowling(DrawContext& context, const CardsPlan& plan, int row, int col) {
  if (plan.bowlers.empty()) return;
  const Columns3& w = plan.bowl;
  context.canvas.Write(
      row, col, "  " + Fit("Bowler", w.name) + " " + Fit("W/R (Ov)", w.figures, Align::Right),
      Heading());
  const std::optional<CaptainBoard>& captain = context.state.captain;
  const bool picks = captain && captain->picksBowler;
  for (std::size_t i = 0; i < plan.bowlers.size(); ++i) {
    const CardRow& r = plan.bowlers[i];
    const int y = row + 1 + static_cast<int>(i);
    // The tag is the platform's cue for the bowler with the ball this over; once the
    // innings is over it points at an over that never comes.
    const bool current = !context.inningsOver && r.row->tag() == session::layout::kCurrentBowlerTag;
    const int card = CardNumber(*r.row);
    const bool held = picks && card != 0 && captain->nextBowler == card;
    const std::string line = std::string(current ? "* "
                                         : held  ? "> "
                                                 : "  ") +
                             Fit(ShownText(r.name), w.name) + " " +
                             Fit(ShownText(r.figures), w.figures, Align::Right);
    context.canvas.Write(y, col, line,
                         current ? Style{.bold = true, .reverse = true} : Style{.bold = held});
    if (picks && card != 0 && captain->mayBowl[static_cast<std::size_t>(card - 1)]) {
      context.map.hits.push_back({y, col, plan.bowlWidth(), HitKind::Bowler, {}, card});
    }
  }
  // The next over's bowler, a row clear of the last bowler, where the batting card leaves room.
  const int next = static_cast<int>(plan.bowlers.size()) + 2;
  if (picks && next <= static_cast<int>(plan.batters.size())) {
    DrawNextBowler(context, *captain, row + next, col + 2, plan.bowlWidth() - 2);
  }
}

// The player of the match in the bowling card's column, under its bowlers, at the foot of the
// cards just above the result: the rows the batting card is longer by are free there, so the
// board moves not a row. Nothing where those rows are too few.
void DrawPlayerOfMatch(DrawContext& context, const CardsPlan& plan, int row, int col) {
  if (!context.playerOfMatch || plan.bowlers.empty()) return;
  const session::PlayerOfMatch& player = *context.playerOfMatch;
  const std::string lines[] = {"Player of the match", player.name,
                               session::PlayerOfMatchFigures(player)};
  const Style styles[] = {Heading(), Style{.bold = true}, Style{}};
  constexpr int kRows = 3;
  // One row clear of the last bowler.
  const int first = static_cast<int>(plan.batters.size()) + 1 - kRows;
  if (first < static_cast<int>(plan.bowlers.size()) + 2) return;
  for (int i = 0; i < kRows; ++i) {
    context.canvas.Write(row + first + i, col + 2, lines[i], styles[i], plan.bowlWidth() - 2);
  }
}

}  // namespace

int CardsWidth(const Groups& groups, int width) { return PlanCards(groups, width).width(); }

int CardsHeight(const Groups& groups, const GameObject& group) {
  if (DrawnWithBatting(groups, group)) return 0;
  int rows = static_cast<int>(CardRows(group).size());
  if (const GameObject* bowling = FindGroup(groups, layout::kBowlingCard);
      bowling != nullptr && bowling != &group) {
    rows = std::max(rows, static_cast<int>(CardRows(*bowling).size()));
  }
  return rows == 0 ? 0 : rows + 1;
}

int DrawCards(DrawContext& context, const GameObject& group, int row) {
  if (DrawnWithBatting(context.groups, group)) return 0;
  const CardsPlan plan = PlanCards(context.groups, context.width);
  int col = context.left;
  DrawBatting(context, plan, row, col);
  if (!plan.batters.empty()) col += plan.batWidth() + plan.sep;
  DrawBowling(context, plan, row, col);
  DrawPlayerOfMatch(context, plan, row, col);
  return 1 + static_cast<int>(std::max(plan.batters.size(), plan.bowlers.size()));
}

}  // namespace terminal::view
