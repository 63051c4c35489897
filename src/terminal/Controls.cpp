#include "terminal/Controls.h"

#include <algorithm>
#include <cctype>

#include "platform/Platform.h"

namespace terminal {

namespace {

constexpr int kCtrlC = 3;

// q, Q and Ctrl-C end the game from anywhere.
bool IsQuit(const Key& key) {
  return key.kind == KeyKind::Interrupt ||
         (key.kind == KeyKind::Char && (key.ch == 'q' || key.ch == 'Q'));
}

// The lower case of an ASCII letter; anything else unchanged.
int Lower(int ch) { return ch >= 0 && ch < 128 ? std::tolower(ch) : ch; }

// How the bottom row names a key the player pressed.
std::string KeyName(const Key& key) {
  if (key.kind == KeyKind::Char && key.ch > ' ' && key.ch < 127) {
    return std::string("Key '") + static_cast<char>(key.ch) + "'";
  }
  if (key.kind == KeyKind::Char && key.ch == ' ') return "Space";
  return "That key";
}

}  // namespace

void Controls::Draw(Canvas& canvas) {
  Sync();
  map_ = DrawScene(platform_, state_, canvas);
}

void Controls::Sync() {
  if (platform_.sceneName() != scene_) {
    scene_ = platform_.sceneName();
    state_.focus.clear();
    state_.openList.clear();
    state_.status.clear();
  }
  const auto order = FocusOrder(platform_);
  if (std::find(order.begin(), order.end(), state_.focus) == order.end()) {
    state_.focus = order.empty() ? std::string() : order.front();
  }
  if (!state_.openList.empty()) {
    const auto* object = platform_.FindByName(state_.openList);
    const bool shown = object != nullptr &&
                       object->widgetKind() == platform::WidgetKind::Dropdown &&
                       std::find(order.begin(), order.end(), state_.openList) != order.end();
    if (!shown) state_.openList.clear();
  }
  if (!state_.openList.empty()) {
    const auto& dropdown =
        static_cast<const platform::Dropdown&>(*platform_.FindByName(state_.openList));
    const int count = static_cast<int>(dropdown.options().size());
    state_.highlight = count == 0 ? 0 : std::clamp(state_.highlight, 0, count - 1);
  }
}

Outcome Controls::OnKey(const Key& key) {
  Sync();
  if (IsQuit(key) || (key.kind == KeyKind::Char && key.ch == kCtrlC)) return Outcome::Quit;
  if (map_.tooSmall) return Outcome::Ignored;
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
      for (const std::string& id : FocusOrder(platform_)) {
        const auto* object = platform_.FindByName(id);
        if (object == nullptr || object->widgetKind() != platform::WidgetKind::Button) continue;
        const char shortcut = static_cast<const platform::Button*>(object)->shortcut();
        if (shortcut != 0 && Lower(shortcut) == Lower(key.ch)) {
          state_.focus = id;
          return Activate(id);
        }
      }
      return Ignore(KeyName(key) + " does nothing here; the keys are shown in [ ], q quits");
    }
    case KeyKind::Escape:
      return Ignore("Press q to quit");
    default:
      return Ignore(KeyName(key) + " does nothing here; the keys are shown in [ ], q quits");
  }
}

Outcome Controls::OnListKey(const Key& key) {
  const auto& dropdown =
      static_cast<const platform::Dropdown&>(*platform_.FindByName(state_.openList));
  const int count = static_cast<int>(dropdown.options().size());
  state_.status.clear();
  switch (key.kind) {
    case KeyKind::Up:
    case KeyKind::Left:
    case KeyKind::BackTab:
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
        const int i = (state_.highlight + step) % count;
        const std::string& option = dropdown.options()[static_cast<std::size_t>(i)];
        if (!option.empty() && Lower(static_cast<unsigned char>(option[0])) == Lower(key.ch)) {
          state_.highlight = i;
          return Outcome::Moved;
        }
      }
      return Ignore("No choice starts with " + KeyName(key).substr(4));
    }
    default:
      return Ignore(KeyName(key) + " does nothing in a list; Enter picks, Esc closes");
  }
}

Outcome Controls::MoveFocus(int step) {
  const auto order = FocusOrder(platform_);
  if (order.empty()) return Ignore("Nothing to move to here");
  const auto at = std::find(order.begin(), order.end(), state_.focus);
  const int size = static_cast<int>(order.size());
  const int index = at == order.end() ? 0 : static_cast<int>(at - order.begin());
  state_.focus = order[static_cast<std::size_t>(((index + step) % size + size) % size)];
  state_.status.clear();
  return Outcome::Moved;
}

Outcome Controls::Activate(const std::string& id) {
  platform::GameObject* object = platform_.FindByName(id);
  if (object == nullptr || !object->activeInHierarchy()) return Ignore("That is not shown now");
  state_.status.clear();
  if (object->widgetKind() == platform::WidgetKind::Button) {
    platform_.Press(static_cast<platform::Button&>(*object));
    return Outcome::Acted;
  }
  if (object->widgetKind() == platform::WidgetKind::Dropdown) {
    state_.openList = id;
    state_.highlight = static_cast<platform::Dropdown&>(*object).value();
    return Outcome::Moved;
  }
  return Ignore("That cannot be pressed");
}

// Takes the id by value: callers pass the open list's id, which is cleared first.
Outcome Controls::Pick(std::string id, int option) {  // NOLINT(performance-unnecessary-value-param)
  state_.openList.clear();
  auto* object = platform_.FindByName(id);
  if (object == nullptr || object->widgetKind() != platform::WidgetKind::Dropdown) {
    return Outcome::Moved;
  }
  auto& dropdown = static_cast<platform::Dropdown&>(*object);
  if (option < 0 || option >= static_cast<int>(dropdown.options().size())) return Outcome::Moved;
  dropdown.SetValue(option);
  return Outcome::Acted;
}

Outcome Controls::OnClick(int row, int col) {
  Sync();
  if (map_.tooSmall) return Outcome::Ignored;
  const Hit* hit = map_.At(row, col);
  if (!state_.openList.empty()) {
    if (hit != nullptr && hit->kind == HitKind::Option) {
      const Hit chosen = *hit;
      return Pick(chosen.id, chosen.option);
    }
    state_.openList.clear();
    return Outcome::Moved;
  }
  if (hit == nullptr) return Outcome::Ignored;
  const std::string id = hit->id;
  state_.focus = id;
  return Activate(id);
}

Outcome Controls::Ignore(std::string message) {
  state_.status = std::move(message);
  return Outcome::Ignored;
}

}  // namespace terminal
