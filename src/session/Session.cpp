#include "session/Session.h"

#include "match/Tags.h"
#include "platform/Platform.h"
#include "platform/ShownWord.h"
#include "session/Dump.h"
#include "session/View.h"

namespace session {

Session::Session(std::uint64_t seed, cricket::GameSettings settings, Log log)
    : seed_(seed),
      dice_(seed),
      game_(dice_, log == Log::Kept ? static_cast<platform::DebugLog&>(log_) : noLog_,
            std::move(settings)),
      autoPlay_(game_.platform()) {}

void Session::Restart(std::uint64_t seed) {
  autoPlay_.Stop();
  seed_ = seed;
  dice_.Reseed(seed);
  game_.ReturnToMenu();
  log_.Take();
  log_.TakeDropped();
}

bool Session::AtMenu() const { return platform().sceneName() == cricket::scene::kGameMode; }

void Session::CheckFrameCount(long long count) {
  if (count < 1 || count > kMaxFrames) {
    throw Refusal("the frame count must be from 1 to " + std::to_string(kMaxFrames));
  }
}

void Session::RunFrames(long long count) {
  CheckFrameCount(count);
  for (long long i = 0; i < count; ++i) {
    platform().RunFrame();
    autoPlay_.AfterFrame();
  }
}

void Session::SimulateToEnd() {
  if (!autoPlay_.Start()) throw Refusal("nothing to simulate now");
}

platform::GameObject& Session::Widget(std::string_view id, platform::WidgetKind kind,
                                      std::string_view kindName) {
  platform::GameObject* object = platform().FindByName(id);
  if (object == nullptr || object->widgetKind() == platform::WidgetKind::None) {
    throw Refusal("no widget '" + platform::ShownWord(id) + "' in scene " + platform().sceneName());
  }
  if (object->widgetKind() != kind) {
    throw Refusal("widget '" + std::string(id) + "' is not a " + std::string(kindName));
  }
  return *object;
}

void Session::Press(std::string_view id) {
  auto& button = static_cast<platform::Button&>(Widget(id, platform::WidgetKind::Button, "button"));
  if (!button.activeInHierarchy()) {
    throw Refusal("button '" + std::string(id) + "' is not visible");
  }
  autoPlay_.Stop();
  platform().Press(button);
}

platform::Dropdown& Session::DropdownOf(std::string_view id) {
  return static_cast<platform::Dropdown&>(Widget(id, platform::WidgetKind::Dropdown, "dropdown"));
}

void Session::Select(platform::Dropdown& dropdown, long long index, std::string_view written) {
  const auto options = static_cast<long long>(dropdown.options().size());
  if (index < 0 || index >= options) {
    const std::string shown =
        written.empty() ? std::to_string(index) : platform::ShownWord(written);
    throw Refusal("index " + shown + " is outside the " + std::to_string(options) +
                  " options of '" + dropdown.name() + "'");
  }
  dropdown.SetValue(static_cast<int>(index));
}

std::uint64_t Session::revision() const {
  if (platform().revision() != seenWidgets_) {
    seenWidgets_ = platform().revision();
    ++revision_;
  }
  return revision_;
}

nlohmann::ordered_json Session::Dump() {
  const std::size_t dropped = log_.TakeDropped();
  return DumpState(platform(), log_.Take(), dropped);
}

nlohmann::ordered_json Session::View() const { return ViewOf(platform(), revision()); }

}  // namespace session
