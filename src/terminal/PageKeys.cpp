/*
 * Decides which key hints the key line offers and turns keys and the wheel into moves on the
 * scorecard and charts pages. Page, innings and scroll live in state_, while map_ supplies the
 * limits they are held to: the number of innings and the furthest scroll. ShowPage is the one way
 * between pages here and resets the position, and each handler's Outcome tells whether the input
 * had an effect.
 */
#include <algorithm>
#include <cctype>

#include "platform/Platform.h"
#include "session/LayoutWords.h"
#include "session/Record.h"
#include "terminal/ControlKeys.h"
#include "terminal/Controls.h"
#include "terminal/SceneQueries.h"

// The scoreboard's own keys and the pages of the match: what the key line offers, and what
// the keys do while the scorecard or the charts are shown.
namespace terminal {

namespace keys {

// std::tolower is defined only for unsigned char values and EOF, so codes outside ASCII are passed
// through untouched.
int Lower(int ch) { return ch >= 0 && ch < 128 ? std::tolower(ch) : ch; }

std::string KeyName(const Key& key) {
  // Only codes 33 to 126 have a visible character to quote; space gets its name, and the rest a
  // general phrase.
  if (key.kind == KeyKind::Char && key.ch > ' ' && key.ch < 127) {
    return std::string("Key '") + static_cast<char>(key.ch) + "'";
  }
  if (key.kind == KeyKind::Char && key.ch == ' ') return "Space";
  return "That key";
}

}  // namespace keys

namespace {

using keys::kCharts;
using keys::kEscape;
using keys::KeyName;
using keys::kPlayOut;
using keys::kScorecard;
using keys::Lower;

constexpr int kPageStep = 10;  // rows a page moves with Page Up and Page Down
constexpr int kWheelStep = 3;  // rows a notch of the mouse wheel moves a page

// The key that shows the page, and shows the scoreboard again from it.
int KeyOfPage(Page page) { return page == Page::Scorecard ? kScorecard : kCharts; }

}  // namespace

bool PagesAvailable(const platform::Platform& platform) {
  // An overlay among the shown groups rules the pages out even when there is a record.
  return session::RecordOf(platform) != nullptr &&
         view::FindGroup(view::ShownGroups(platform), session::layout::kOverlay) == nullptr;
}

void Controls::UpdateHints() {
  // The hints are rebuilt from nothing and the first case that fits wins: playing out, then the
  // page shown, then the scoreboard. A scoreboard without available pages leaves the list empty.
  state_.keys.clear();
  if (door_.PlayingOut()) {
    state_.keys = {{"Simulating to the end of the innings; any key stops"}};
    return;
  }
  if (state_.page == Page::Scorecard) {
    state_.keys = {{"Esc: back", kEscape},
                   {"Left/Right: innings"},
                   {"Up/Down: scroll"},
                   {"g: charts", kCharts},
                   {"q: quit", 'q'}};
    return;
  }
  if (state_.page == Page::Charts) {
    state_.keys = {{"Esc: back", kEscape},
                   {"Left/Right: innings"},
                   {"c: scorecard", kScorecard},
                   {"q: quit", 'q'}};
    return;
  }
  if (!PagesAvailable(platform_)) return;
  state_.keys = {{"Tab/arrows: move"}, {"Enter: press"}};
  if (door_.CanPlayOut()) {
    state_.keys.push_back({"e: sim innings", kPlayOut});
  }
  state_.keys.push_back({"c: scorecard", kScorecard});
  state_.keys.push_back({"g: charts", kCharts});
  state_.keys.push_back({"q: quit", 'q'});
}

Outcome Controls::ShowPage(Page page) {
  state_.page = page;
  // 0 stands for no innings chosen, which OnPageKey reads as the latest.
  state_.innings = 0;
  state_.scroll = 0;
  state_.status.clear();
  state_.openList.clear();
  return Outcome::Moved;
}

Outcome Controls::OnWheel(KeyKind way) {
  Sync();
  if (map_.tooSmall || pending_ != Pending::None || state_.page == Page::Board) {
    return Outcome::Ignored;
  }
  const int step = way == KeyKind::Up ? -kWheelStep : kWheelStep;
  const int scroll = std::clamp(state_.scroll + step, 0, map_.scrollMax);
  // At either end the clamp gives back the same row and the notch counts as ignored. From row 1 a
  // notch up gives -2, held to 0; the next one changes nothing.
  if (scroll == state_.scroll) return Outcome::Ignored;
  state_.scroll = scroll;
  return Outcome::Moved;
}

Outcome Controls::OnPageKey(const Key& key) {
  state_.status.clear();
  // A choice outside 1 to map_.innings falls back to the latest. After ShowPage in a match with 2
  // innings, shown is 2 and Left goes to 1.
  const int shown =
      state_.innings >= 1 && state_.innings <= map_.innings ? state_.innings : map_.innings;
  const auto scrollTo = [this](int row) {
    state_.scroll = std::clamp(row, 0, map_.scrollMax);
    return Outcome::Moved;
  };
  const auto chooseInnings = [this](int innings) {
    // This also catches a match with no innings, where Right asks for min(0, 0 + 1) = 0 and Left
    // for 1, both refused.
    if (innings < 1 || innings > map_.innings) return Ignore("No such innings yet");
    state_.innings = innings;
    state_.scroll = 0;
    return Outcome::Moved;
  };
  switch (key.kind) {
    case KeyKind::Escape:
      return ShowPage(Page::Board);
    case KeyKind::Up:
      return scrollTo(state_.scroll - 1);
    case KeyKind::Down:
      return scrollTo(state_.scroll + 1);
    case KeyKind::PageUp:
      return scrollTo(state_.scroll - kPageStep);
    case KeyKind::PageDown:
      return scrollTo(state_.scroll + kPageStep);
    case KeyKind::Home:
      return scrollTo(0);
    case KeyKind::End:
      return scrollTo(map_.scrollMax);
    case KeyKind::Left:
    case KeyKind::BackTab:
      // Left on the first innings, like Right on the last, chooses the same one again, which still
      // scrolls back to its top.
      return chooseInnings(std::max(1, shown - 1));
    case KeyKind::Right:
    case KeyKind::Tab:
      return chooseInnings(std::min(map_.innings, shown + 1));
    case KeyKind::Char:
      // The shown page's own key has to be tested first; otherwise it would open the same page
      // again instead of leading back to the scoreboard.
      if (Lower(key.ch) == KeyOfPage(state_.page)) return ShowPage(Page::Board);
      if (Lower(key.ch) == kScorecard) return ShowPage(Page::Scorecard);
      if (Lower(key.ch) == kCharts) return ShowPage(Page::Charts);
      if (key.ch >= '1' && key.ch <= '9') return chooseInnings(key.ch - '0');
      [[fallthrough]];
    default:
      return Ignore(KeyName(key) + " does nothing here; Esc returns to the scoreboard");
  }
}

}  // namespace terminal
