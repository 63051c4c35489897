#include "terminal/SceneView.h"

#include <algorithm>

#include "platform/Platform.h"
#include "session/InningsState.h"
#include "session/LayoutWords.h"
#include "session/Record.h"
#include "session/ScorebookView.h"
#include "terminal/CaptainBlocks.h"
#include "terminal/DrawContext.h"
#include "terminal/MatchPages.h"
#include "terminal/MenuBlocks.h"
#include "terminal/SceneQueries.h"
#include "terminal/ScoreCards.h"
#include "terminal/ScoreboardBlocks.h"
#include "terminal/ScreenFrame.h"

namespace terminal {

namespace {

namespace layout = session::layout;
using platform::GameObject;
using platform::WidgetKind;
using view::Detail;
using view::DrawContext;

constexpr int kMaxContentWidth = 120;

// The rows the group takes; zero when it shows nothing.
int Height(const DrawContext& context, const GameObject& group, Detail detail) {
  const std::string& word = group.layout();
  if (word == layout::kHeader) return view::HeaderHeight(context, group, detail);
  if (word == layout::kTimeline) return view::WidgetsOf(group).empty() ? 0 : 1;
  if (word == layout::kBattingCard || word == layout::kBowlingCard) {
    return view::CardsHeight(context.groups, group);
  }
  if (word == layout::kMenu) return view::MenuHeight(context, group, detail);
  if (word == layout::kSelection) return view::SelectionHeight(group, detail);
  if (word == layout::kResult) return view::ResultHeight(context, group);
  if (word == layout::kSituation) return view::SituationHeight(group);
  const auto items = context.Items(view::WidgetsOf(group));
  if (word == layout::kButtons || word == layout::kFooter) {
    return static_cast<int>(context.PackRows(items).size());
  }
  return static_cast<int>(items.size());
}

// Draws one group from the row by its layout word; returns the rows it took.
int DrawBlock(DrawContext& context, const GameObject& group, int row, Detail detail) {
  const std::string& word = group.layout();
  if (word == layout::kTitle) return view::DrawTitle(context, group, row);
  if (word == layout::kMenu) return view::DrawMenu(context, group, row, detail);
  if (word == layout::kSelection) return view::DrawSelection(context, group, row, detail);
  if (word == layout::kHeader) return view::DrawHeader(context, group, row, detail);
  if (word == layout::kTimeline) return view::DrawTimeline(context, group, row);
  if (word == layout::kBattingCard || word == layout::kBowlingCard) {
    return view::DrawCards(context, group, row);
  }
  if (word == layout::kResult) {
    const int rows = view::DrawResult(context, group, row);
    // The choices stand in the result's rows, which are free until the match is decided.
    if (context.state.captain) view::DrawCaptainRows(context, *context.state.captain, row);
    return rows;
  }
  if (word == layout::kSituation) return view::DrawSituation(context, group, row);
  if (word == layout::kButtons) return context.DrawBar(group, row, Style{});
  if (word == layout::kFooter) return context.DrawBar(group, row, Style{.dim = true});
  return context.DrawCentred(context.Items(view::WidgetsOf(group)), row);
}

// The rows the blocks take together with the gaps between them.
int Total(const DrawContext& context, const std::vector<const GameObject*>& blocks, Detail detail) {
  int total = 0;
  for (const GameObject* block : blocks) total += Height(context, *block, detail);
  if (!blocks.empty()) total += detail.gap * static_cast<int>(blocks.size() - 1);
  return total;
}

// The roomiest detail whose blocks fit the rows.
Detail ChooseDetail(const DrawContext& context, const std::vector<const GameObject*>& blocks,
                    int room) {
  Detail detail;
  const auto fits = [&](Detail d) { return Total(context, blocks, d) <= room; };
  if (Detail big{true, 0, 0}; fits(big)) detail = big;
  for (int gap = 1; gap <= 2; ++gap) {
    Detail wider = detail;
    wider.gap = gap;
    if (fits(wider)) detail = wider;
  }
  Detail spaced = detail;
  spaced.itemGap = 1;
  if (fits(spaced)) detail = spaced;
  return detail;
}

// The columns the blocks are laid out in; a scoreboard is as wide as its cards, so that
// header, balls and cards share one edge.
int ContentWidth(const Canvas& canvas, const std::vector<const GameObject*>& groups) {
  int width = std::min(canvas.cols() - 2, kMaxContentWidth);
  if (view::FindGroup(groups, layout::kBattingCard) != nullptr ||
      view::FindGroup(groups, layout::kBowlingCard) != nullptr) {
    width =
        std::min(width, std::max(view::CardsWidth(groups, kMaxContentWidth), view::kTimelineWidth));
  }
  return width;
}

// Adds the group's shown buttons and dropdowns to the focus order.
void CollectFocus(const GameObject& group, std::vector<std::string>& out) {
  for (const GameObject* widget : view::WidgetsOf(group)) {
    const WidgetKind kind = widget->widgetKind();
    if (kind == WidgetKind::Button || kind == WidgetKind::Dropdown) out.push_back(widget->name());
  }
}

}  // namespace

const Hit* ViewMap::At(int row, int col) const {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->row == row && col >= it->col && col < it->col + it->width) return &*it;
  }
  return nullptr;
}

std::vector<std::string> FocusOrder(const platform::Platform& platform) {
  const auto groups = view::ShownGroups(platform);
  std::vector<std::string> order;
  if (const GameObject* overlay = view::FindGroup(groups, layout::kOverlay)) {
    CollectFocus(*overlay, order);
    return order;
  }
  // Drawn top to bottom, with the banner last, on the bottom row.
  for (const GameObject* group : groups) {
    if (group->layout() != layout::kBanner) CollectFocus(*group, order);
  }
  for (const GameObject* group : groups) {
    if (group->layout() == layout::kBanner) CollectFocus(*group, order);
  }
  return order;
}

// The groups are stacked top to bottom in creation order, each arranged by its layout word,
// then come the bottom row, an open list and a shown overlay on top.
ViewMap DrawScene(const platform::Platform& platform, const ViewState& state, Canvas& canvas) {
  canvas.Clear();
  if (canvas.rows() < kMinRows || canvas.cols() < kMinCols) {
    view::DrawTooSmall(canvas, state.question);
    return ViewMap{.hits = {}, .tooSmall = true};
  }
  DrawContext context(state, canvas);
  context.groups = view::ShownGroups(platform);
  context.width = ContentWidth(canvas, context.groups);
  context.left = (canvas.cols() - context.width) / 2;
  const cricket::Scorebook* book = session::RecordOf(platform);
  context.inningsOver = book != nullptr && session::LatestInningsOver(*book);
  if (book != nullptr) context.playerOfMatch = session::PlayerOfMatchOf(*book);
  if (state.page != Page::Board && book != nullptr &&
      view::FindGroup(context.groups, layout::kOverlay) == nullptr) {
    const view::PageRecord record{*book, session::ScorebookView(*book)};
    const int innings = view::PageInnings(record, state.innings);
    if (state.page == Page::Scorecard) view::DrawScorecard(context, record, innings);
    if (state.page == Page::Charts) view::DrawCharts(context, record, innings);
    view::DrawBottomRow(context, {});
    return std::move(context.map);
  }
  std::vector<const GameObject*> blocks;
  std::vector<const GameObject*> banners;
  for (const GameObject* group : context.groups) {
    const std::string& word = group->layout();
    if (word == layout::kBanner) {
      banners.push_back(group);
    } else if (word != layout::kOverlay && Height(context, *group, Detail{}) > 0) {
      blocks.push_back(group);
    }
  }
  const int room = canvas.rows() - 1;  // the bottom row holds hints, note and banner
  const Detail detail = ChooseDetail(context, blocks, room);
  int row = std::max(0, (room - Total(context, blocks, detail)) / 2);
  int lastRow = row - 1;  // the last row a block took
  for (const GameObject* block : blocks) {
    if (row >= room) break;
    const int taken = DrawBlock(context, *block, row, detail);
    lastRow = row + taken - 1;
    row += taken + detail.gap;
  }
  if (state.captainSetting) view::DrawCaptainSetting(context, *state.captainSetting, lastRow + 1);
  view::DrawBottomRow(context, banners);
  view::DrawOpenList(context, platform);
  if (const GameObject* overlay = view::FindGroup(context.groups, layout::kOverlay)) {
    view::DrawOverlay(context, *overlay);
    // A question or a message still reads on top of the panel.
    if (!state.question.empty() || !state.status.empty()) view::DrawMessageOver(context);
  }
  return std::move(context.map);
}

}  // namespace terminal
