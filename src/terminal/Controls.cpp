/*
 * Keys and clicks are turned into changes of the screen's state or into actions on the game
 * through door_. OnKey, OnClick and Draw each begin with Sync, because the scene may have changed
 * since the last call and focus, open list and page must still fit it. Draw also keeps the map of
 * what it drew where, and OnClick looks clicks up in that map. A question waiting for an answer, a
 * page of the match and an open list each take the keys before the scene's own controls do.
 * Outcomes tell the caller whether the game was acted on, only the screen moved, the input was
 * ignored or the player quits.
 */
#include "terminal/Controls.h"

#include <algorithm>

#include "platform/Platform.h"
#include "terminal/CaptainSeat.h"
#include "terminal/ControlKeys.h"
#include "terminal/SceneQueries.h"

namespace terminal {

namespace {

// The scoreboard's button back to the mode menu, which ends the match.
constexpr std::string_view kMenuButton = "back";

// q, Q and Ctrl-C end the game from anywhere.
bool IsQuit(const Key& key) {
  // Ctrl-C arriving as a character is not matched here; OnKey has already dealt with it through
  // IsInterrupt.
  return key.kind == KeyKind::Interrupt ||
         (key.kind == KeyKind::Char && (key.ch == 'q' || key.ch == 'Q'));
}

}  // namespace

// Ctrl-C can come as an event of its own or as the plain control character, and both must count.
bool IsInterrupt(const Key& key) {
  constexpr int kCtrlC = 3;
  return key.kind == KeyKind::Interrupt || (key.kind == KeyKind::Char && key.ch == kCtrlC);
}

void Controls::Draw(Canvas& canvas) {
  Sync();
  UpdateHints();
  const CaptainSeat* seat = door_.Captain();
  // What is drawn is kept in state_, as CaptainChanged compares the seat with it later.
  state_.captain = seat != nullptr ? seat->Board() : std::nullopt;
  state_.captainSetting = seat != nullptr ? seat->Setting() : std::nullopt;
  map_ = DrawScene(platform_, state_, canvas);
}

// Tells whether a redraw is due although no key was pressed, for instance when advice has come
// back. It changes nothing itself, so it stays true until Draw stores the new board and setting.
bool Controls::CaptainChanged() const {
  const CaptainSeat* seat = door_.Captain();
  if (seat == nullptr) return false;
  return seat->Board() != state_.captain || seat->Setting() != state_.captainSetting;
}

std::optional<Outcome> Controls::OnCaptainKey(int key) {
  CaptainSeat* seat = door_.Captain();
  if (seat == nullptr) return std::nullopt;
  const std::optional<CaptainAnswer> answer = seat->OnKey(key);
  if (!answer) return std::nullopt;
  // A refusal still counts as handled: the message is shown and OnKey does not try the letter for
  // anything else.
  if (!answer->taken) return Ignore(answer->message);
  state_.status = answer->message;
  return Outcome::Acted;
}

Outcome Controls::OnBowlerClick(int card) {
  CaptainSeat* seat = door_.Captain();
  if (seat == nullptr) return Outcome::Ignored;
  const CaptainAnswer answer = seat->PickBowler(card);
  if (!answer.taken) return Ignore(answer.message);
  state_.status = answer.message;
  return Outcome::Acted;
}

void Controls::Sync() {
  // Focus, list and question name widgets of the scene that was left, so a new scene starts
  // without them. A pending question goes too, or a later y would confirm something no longer on
  // the screen.
  if (platform_.sceneName() != scene_) {
    scene_ = platform_.sceneName();
    state_.focus.clear();
    state_.openList.clear();
    state_.status.clear();
    state_.question.clear();
    state_.page = Page::Board;
    pending_ = Pending::None;
  }
  if (state_.page != Page::Board && !PagesAvailable(platform_)) state_.page = Page::Board;
  const auto order = FocusOrder(platform_);
  // Focus stays where it is while its widget can still be reached; otherwise it goes to the first
  // in order, or to none.
  if (std::find(order.begin(), order.end(), state_.focus) == order.end()) {
    state_.focus = order.empty() ? std::string() : order.front();
  }
  if (!state_.openList.empty()) {
    const auto* object = platform_.FindByName(state_.openList);
    // The list must still exist, be a dropdown and be reachable. The cast below and the one in
    // OnListKey rely on this test.
    const bool shown = object != nullptr &&
                       object->widgetKind() == platform::WidgetKind::Dropdown &&
                       std::find(order.begin(), order.end(), state_.openList) != order.end();
    if (!shown) state_.openList.clear();
  }
  if (!state_.openList.empty()) {
    const auto& dropdown =
        static_cast<const platform::Dropdown&>(*platform_.FindByName(state_.openList));
    const int count = static_cast<int>(dropdown.options().size());
    // The options may have become fewer: a highlight of 7 in a list of 5 becomes 4. An empty list
    // is handled apart because std::clamp needs its lower bound not above its upper one.
    state_.highlight = count == 0 ? 0 : std::clamp(state_.highlight, 0, count - 1);
  }
}

Outcome Controls::OnKey(const Key& key) {
  Sync();
  // Ctrl-C always quits at once. On the screen that asks for a larger terminal only q and
  // the answer to its question count, and q asks first while a match is in play.
  if (IsInterrupt(key)) return Outcome::Quit;
  if (map_.tooSmall) {
    if (pending_ != Pending::None) return OnAnswer(key);
    return IsQuit(key) ? Quit() : Outcome::Ignored;
  }
  // Any key stops the simulation. The simulate key is used up by that, or it would go on to start
  // the simulation again; other keys also do their usual work below.
  if (door_.PlayingOut()) {
    door_.StopPlayOut();
    state_.status.clear();
    if (key.kind == KeyKind::Char && keys::Lower(key.ch) == keys::kPlayOut) return Outcome::Moved;
  }
  // The question comes before the test for quitting, so q does not answer it or ask another.
  if (pending_ != Pending::None) return OnAnswer(key);
  if (IsQuit(key)) return Quit();
  if (state_.page != Page::Board) return OnPageKey(key);
  if (!state_.openList.empty()) return OnListKey(key);
  switch (key.kind) {
    case KeyKind::Tab:
    case KeyKind::Down:
    case KeyKind::Right:
      return MoveFocus(+1);
    case KeyKind::BackTab:
    case KeyKind::Up:
    case KeyKind::Left:
      return MoveFocus(-1);
    case KeyKind::Enter:
      return state_.focus.empty() ? Ignore("Nothing to press here") : Activate(state_.focus);
    case KeyKind::Char: {
      if (key.ch == ' ') {
        return state_.focus.empty() ? Ignore("Nothing to press here") : Activate(state_.focus);
      }
      // Shortcuts of the buttons in the focus order come first, so a button wins over a captain
      // key or a page key with the same letter. Case is ignored on both sides, and a shortcut of 0
      // means the button has none.
      for (const std::string& id : FocusOrder(platform_)) {
        const auto* object = platform_.FindByName(id);
        if (object == nullptr || object->widgetKind() != platform::WidgetKind::Button) continue;
        const char shortcut = static_cast<const platform::Button*>(object)->shortcut();
        if (shortcut != 0 && keys::Lower(shortcut) == keys::Lower(key.ch)) {
          state_.focus = id;
          return Activate(id);
        }
      }
      const int letter = keys::Lower(key.ch);
      if (const std::optional<Outcome> captain = OnCaptainKey(letter)) return *captain;
      if (letter == keys::kPlayOut && door_.CanPlayOut()) {
        return PlayOutInnings();
      }
      if ((letter == keys::kScorecard || letter == keys::kCharts) && PagesAvailable(platform_)) {
        return ShowPage(letter == keys::kScorecard ? Page::Scorecard : Page::Charts);
      }
      return Ignore(keys::KeyName(key) + " does nothing here; the keys are shown in [ ], q quits");
    }
    case KeyKind::Escape:
      return Ignore("Press q to quit");
    default:
      return Ignore(keys::KeyName(key) + " does nothing here; the keys are shown in [ ], q quits");
  }
}

Outcome Controls::Quit() {
  // Only a match in play has something to lose; elsewhere the game ends without a question.
  if (view::MatchInPlay(view::ShownGroups(platform_))) {
    return Ask(
        state_.quitQuestion.empty() ? "Quit the game and lose this match?" : state_.quitQuestion,
        Pending::Quit);
  }
  return Outcome::Quit;
}

// Stores what a yes will do; OnAnswer carries it out. The id matters only for Pending::Press,
// where it names the button to press.
Outcome Controls::Ask(std::string question, Pending pending, std::string id) {
  state_.question = std::move(question);
  state_.status.clear();
  pending_ = pending;
  pendingId_ = std::move(id);
  return Outcome::Moved;
}

Outcome Controls::OnAnswer(const Key& key) {
  const bool yes = key.kind == KeyKind::Char && keys::Lower(key.ch) == 'y';
  const bool no =
      (key.kind == KeyKind::Char && keys::Lower(key.ch) == 'n') || key.kind == KeyKind::Escape;
  if (!yes && !no) return Outcome::Ignored;  // the question stays until it is answered
  // The question is copied out and closed before anything is done, so the press starts with no
  // question open.
  const Pending pending = pending_;
  const std::string id = pendingId_;
  pending_ = Pending::None;
  state_.question.clear();
  if (no) return Outcome::Moved;
  if (pending == Pending::Quit) return Outcome::Quit;
  // Without the confirmed flag Activate would ask the same question again and the button could
  // never be pressed.
  return Activate(id, /*confirmed=*/true);
}

Outcome Controls::PlayOutInnings() {
  state_.status.clear();
  return door_.StartPlayOut() ? Outcome::Acted : Ignore("Nothing to simulate now");
}

// Needs an open list that Sync has just checked, as the widget is dereferenced without a test.
Outcome Controls::OnListKey(const Key& key) {
  const auto& dropdown =
      static_cast<const platform::Dropdown&>(*platform_.FindByName(state_.openList));
  const int count = static_cast<int>(dropdown.options().size());
  state_.status.clear();
  switch (key.kind) {
    case KeyKind::Up:
    case KeyKind::Left:
    case KeyKind::BackTab:
      // Arrows stop at the ends of the list, unlike MoveFocus, which goes round.
      state_.highlight = std::max(0, state_.highlight - 1);
      return Outcome::Moved;
    case KeyKind::Down:
    case KeyKind::Right:
      state_.highlight = std::min(count - 1, state_.highlight + 1);
      return Outcome::Moved;
    case KeyKind::Home:
      state_.highlight = 0;
      return Outcome::Moved;
    case KeyKind::End:
      state_.highlight = std::max(0, count - 1);
      return Outcome::Moved;
    case KeyKind::Enter:
      return Pick(state_.openList, state_.highlight);
    case KeyKind::Escape:
      state_.openList.clear();
      return Outcome::Moved;
    case KeyKind::Tab:
      state_.openList.clear();
      return MoveFocus(+1);
    case KeyKind::Char: {
      if (key.ch == ' ') return Pick(state_.openList, state_.highlight);
      // A letter jumps to the next option starting with it, going round the list.
      for (int step = 1; step <= count; ++step) {
        // The search starts after the highlight and ends on it: with 5 options and the highlight
        // at 3 it tries 4, 0, 1, 2, 3. Pressing a letter again therefore steps through the options
        // that share it.
        const int i = (state_.highlight + step) % count;
        const std::string& option = dropdown.options()[static_cast<std::size_t>(i)];
        if (!option.empty() &&
            keys::Lower(static_cast<unsigned char>(option[0])) == keys::Lower(key.ch)) {
          state_.highlight = i;
          return Outcome::Moved;
        }
      }
      // Drops the leading "Key " of a name such as "Key 'z'", leaving 'z'.
      return Ignore("No choice starts with " + keys::KeyName(key).substr(4));
    }
    default:
      return Ignore(keys::KeyName(key) + " does nothing in a list; Enter picks, Esc closes");
  }
}

Outcome Controls::MoveFocus(int step) {
  const auto order = FocusOrder(platform_);
  if (order.empty()) return Ignore("Nothing to move to here");
  const auto at = std::find(order.begin(), order.end(), state_.focus);
  const int size = static_cast<int>(order.size());
  const int index = at == order.end() ? 0 : static_cast<int>(at - order.begin());
  // The size is added because % keeps the sign in C++: from index 0 of 4, a step of -1 gives -1,
  // then 3, the last widget.
  state_.focus = order[static_cast<std::size_t>(((index + step) % size + size) % size)];
  state_.status.clear();
  return Outcome::Moved;
}

// Enter, Space, shortcuts, clicks and confirmed questions all end here, so the check that the
// widget is still active covers them all.
Outcome Controls::Activate(const std::string& id, bool confirmed) {
  const platform::GameObject* object = platform_.FindByName(id);
  if (object == nullptr || !object->activeInHierarchy()) return Ignore("That is not shown now");
  state_.status.clear();
  if (id == kMenuButton && !confirmed && view::MatchInPlay(view::ShownGroups(platform_))) {
    return Ask(
        state_.leaveQuestion.empty() ? "Leave this match for the menu?" : state_.leaveQuestion,
        Pending::Press, id);
  }
  if (object->widgetKind() == platform::WidgetKind::Button) {
    door_.Press(static_cast<const platform::Button&>(*object));
    return Outcome::Acted;
  }
  if (object->widgetKind() == platform::WidgetKind::Dropdown) {
    state_.openList = id;
    // The list opens on the value it has now, so Enter straight away picks the same option. The
    // game hears of a choice only through Pick.
    state_.highlight = static_cast<const platform::Dropdown&>(*object).value();
    return Outcome::Moved;
  }
  return Ignore("That cannot be pressed");
}

// Takes the id by value: callers pass the open list's id, which is cleared first.
Outcome Controls::Pick(std::string id, int option) {  // NOLINT(performance-unnecessary-value-param)
  state_.openList.clear();
  const auto* object = platform_.FindByName(id);
  if (object == nullptr || object->widgetKind() != platform::WidgetKind::Dropdown) {
    return Outcome::Moved;
  }
  const auto& dropdown = static_cast<const platform::Dropdown&>(*object);
  // An option outside the list only closes it, as with Enter on an empty list, where 0 is already
  // past the end.
  if (option < 0 || option >= static_cast<int>(dropdown.options().size())) return Outcome::Moved;
  door_.Select(dropdown, option);
  return Outcome::Acted;
}

Outcome Controls::OnClick(int row, int col) {
  Sync();
  if (map_.tooSmall) return Outcome::Ignored;
  door_.StopPlayOut();
  const Hit* hit = map_.At(row, col);
  // A key hint types its key; the y and n of a question answer it.
  if (hit != nullptr && hit->kind == HitKind::Key) {
    // OnKey knows Escape by its kind and not by a character, so the hint's code has to be
    // translated.
    return OnKey(hit->option == keys::kEscape ? Key{KeyKind::Escape}
                                              : Key{KeyKind::Char, hit->option});
  }
  // While a question waits, a click counts only on a key hint, handled above.
  if (pending_ != Pending::None) return Outcome::Ignored;
  if (!state_.openList.empty()) {
    if (hit != nullptr && hit->kind == HitKind::Option) {
      // The hit points into map_, which the next Draw replaces, so a copy is used from here on.
      const Hit chosen = *hit;
      return Pick(chosen.id, chosen.option);
    }
    // A click outside the options only closes the list; whatever lies under it is not pressed.
    state_.openList.clear();
    return Outcome::Moved;
  }
  if (hit == nullptr) return Outcome::Ignored;
  // A bowler's row carries its card number in option and is no widget to focus, so it leaves
  // before the id is used.
  if (hit->kind == HitKind::Bowler) return OnBowlerClick(hit->option);
  const std::string id = hit->id;
  state_.focus = id;
  return Activate(id);
}

// Ignored input still leaves its reason in the status for the next draw.
Outcome Controls::Ignore(std::string message) {
  state_.status = std::move(message);
  return Outcome::Ignored;
}

}  // namespace terminal
