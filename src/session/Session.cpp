/*
 * Front ends drive one game here: a request is checked, carried out on the scene and, when a
 * journal is kept, written down in it. Frames run through PlayFrames, which lets a simulate run
 * act after each frame and hides a forecast once the scorebook has moved on. Reads of the match
 * use cached pointers into the scene, refilled by LookAgain when the scene's structure changes.
 * Both restarts stop auto play, reseed the dice and empty the log, but keep the game object, the
 * captains and the journal.
 */
#include "session/Session.h"

#include "core/InningsCounts.h"
#include "core/Tags.h"
#include "match/Game.h"
#include "match/InningsAutoPlay.h"
#include "match/SceneLayout.h"
#include "platform/ShownWord.h"
#include "result/Scorebook.h"
#include "result/WinningPanel.h"
#include "session/CaptainDesk.h"
#include "session/CaptainJson.h"
#include "session/Dump.h"
#include "session/Journal.h"
#include "session/Record.h"
#include "session/View.h"

namespace session {

namespace {

// Frames in which the cards show the last ball of an innings.
constexpr int kSettleFrames = 2;
// The scoreboard's label for who wins from here.
constexpr std::string_view kForecastLabel = "forecast";

// The innings a scoreboard scene plays, from its name.
int InningsNumber(std::string_view scene) {
  if (scene == cricket::scene::kInningsTwo) return 2;
  if (scene == cricket::scene::kInningsThree) return 3;
  if (scene == cricket::scene::kInningsFour) return 4;
  return 1;
}

}  // namespace

// The auto play is built from the game's platform, so the game must stay declared above it.
struct Session::Table {
  Table(ScriptedRandom& dice, platform::DebugLog& log, const cricket::GameSettings& settings)
      : game(dice, log, settings), autoPlay(game.platform()) {}
  cricket::Game game;
  cricket::InningsAutoPlay autoPlay;
};

// Members are built in the order the header declares them, and this list relies on it: the table
// takes the dice and one of the two logs, the scene pointer comes from the table, and the captains
// need both.
Session::Session(std::uint64_t seed, Settings settings, Log log)
    : seed_(seed),
      dice_(seed),
      table_(std::make_unique<Table>(
          dice_, log == Log::Kept ? static_cast<platform::DebugLog&>(log_) : noLog_,
          settings.game())),
      scene_(&table_->game.platform()),
      captains_(std::make_unique<CaptainDesk>(*scene_, table_->game.captaincy(), seed_)) {}

Session::~Session() = default;

void Session::Restart(std::uint64_t seed) {
  // Auto play stops before the game leaves the match, so no run is still going at the menu. The
  // two log calls below only empty the log; their results are thrown away.
  table_->autoPlay.Stop();
  seed_ = seed;
  dice_.Reseed(seed);
  table_->game.ReturnToMenu();
  forecastShown_ = false;
  log_.Take();
  log_.TakeDropped();
}

void Session::RestartAtSelection(std::uint64_t seed, Competition competition) {
  table_->autoPlay.Stop();
  seed_ = seed;
  dice_.Reseed(seed);
  // The cast carries the number across, so both Competition enums must give the competitions the
  // same values.
  table_->game.OpenSelection(static_cast<cricket::Competition>(competition));
  forecastShown_ = false;
  log_.Take();
  log_.TakeDropped();
  // A player presses one menu button a frame, and continues a frame after the last.
  PlayFrames(static_cast<long long>(InfoOf(competition).menuPresses.size()));
}

bool Session::AtMenu() const { return scene_->sceneName() == cricket::scene::kGameMode; }

void Session::CheckFrameCount(long long count) {
  if (count < 1 || count > kMaxFrames) {
    throw Refusal("the frame count must be from 1 to " + std::to_string(kMaxFrames));
  }
}

void Session::RunFrames(long long count) {
  CheckFrameCount(count);
  if (journal_ != nullptr) journal_->AddFrames(count);
  PlayFrames(count);
}

void Session::PlayFrames(long long count) {
  cricket::InningsAutoPlay& autoPlay = table_->autoPlay;
  for (long long i = 0; i < count; ++i) {
    scene_->RunFrame();
    // Whether a run is going is asked anew each frame, since it can end part way through the
    // count. The forecast comes last, so a ball bowled in this frame hides it in this frame.
    if (autoPlay.running()) autoPlay.AfterFrame();
    if (forecastShown_) HideStaleForecast();
  }
}

void Session::SettleInnings() { RunFrames(kSettleFrames); }

void Session::SimulateToEnd() {
  if (!StartPlayOut()) throw Refusal("nothing to simulate now");
}

bool Session::StartPlayOut() {
  const bool started = table_->autoPlay.Start();
  if (started && journal_ != nullptr) journal_->Add(Journal::Entry::Kind::PlayOut);
  return started;
}
bool Session::CanPlayOut() const { return table_->autoPlay.Available(); }
bool Session::PlayingOut() const { return table_->autoPlay.running(); }
void Session::StopPlayOut() {
  table_->autoPlay.Stop();
  if (journal_ != nullptr) journal_->Add(Journal::Entry::Kind::StopPlayOut);
}

void Session::QueueDie(int value) {
  dice_.Queue(value);
  if (journal_ != nullptr) journal_->Add(Journal::Entry::Kind::Die, {}, value);
}

platform::GameObject& Session::Widget(std::string_view id, platform::WidgetKind kind,
                                      std::string_view kindName) {
  platform::GameObject* object = scene_->FindByName(id);
  // An object that is no widget is refused like a missing one. The id may be any text here, so it
  // goes through ShownWord; further down it is known to name a widget.
  if (object == nullptr || object->widgetKind() == platform::WidgetKind::None) {
    throw Refusal("no widget '" + platform::ShownWord(id) + "' in scene " + scene_->sceneName());
  }
  // Callers cast the result to the kind they asked for and rely on this check.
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
  Press(button);
}

void Session::Press(const platform::Button& button) {
  // A press by id gets here only after its checks, so a refused one leaves a simulate run going.
  table_->autoPlay.Stop();
  // The press may load another scene, and the button goes with the old one: its name is taken
  // first.
  std::string name = journal_ != nullptr ? button.name() : std::string();
  // The scene is the session's own: front ends hold its widgets read-only.
  scene_->Press(const_cast<platform::Button&>(button));
  if (forecastShown_) HideStaleForecast();
  if (journal_ != nullptr) journal_->Add(Journal::Entry::Kind::Press, name);
}

const platform::Dropdown& Session::DropdownOf(std::string_view id) {
  return static_cast<platform::Dropdown&>(Widget(id, platform::WidgetKind::Dropdown, "dropdown"));
}

void Session::Select(const platform::Dropdown& dropdown, long long index,
                     std::string_view written) {
  // The count is made signed so that a negative index compares as one: with 3 options, 0 to 2 pass
  // while -1 and 3 are refused.
  const auto options = static_cast<long long>(dropdown.options().size());
  if (index < 0 || index >= options) {
    const std::string shown =
        written.empty() ? std::to_string(index) : platform::ShownWord(written);
    throw Refusal("index " + shown + " is outside the " + std::to_string(options) +
                  " options of '" + dropdown.name() + "'");
  }
  const_cast<platform::Dropdown&>(dropdown).SetValue(static_cast<int>(index));
  if (journal_ != nullptr) journal_->Add(Journal::Entry::Kind::Select, dropdown.name(), index);
}

std::uint64_t Session::revision() const {
  // However far the platform's count moved between two calls, this one goes up by 1: from 5 to 9
  // is a single step. Compare the answers, but don't count changes by them.
  if (scene_->revision() != seenWidgets_) {
    seenWidgets_ = scene_->revision();
    ++revision_;
  }
  return revision_;
}

void Session::LookAgain() const {
  Lookout& look = look_;
  look.seen = scene_->structure();
  look.innings = InningsNumber(scene_->sceneName());
  // The scene's buttons as the controller in charge holds them, and the result as the winner
  // object finds it, by the panel's tag: no search by name.
  const cricket::InningsCounts* controller = cricket::InningsInCharge(*scene_);
  // This points at the controller's own flag, not a copy, so Simulating() follows a run without
  // another look. The pointers hold until objects come or go, which Look() checks before handing
  // them out.
  look.simulating = controller != nullptr ? &controller->isSimulating : nullptr;
  look.nextInnings = controller != nullptr ? controller->nextInnings : nullptr;
  look.simulate = controller != nullptr ? controller->SimulateButton() : nullptr;
  look.bowl = controller != nullptr ? controller->bowlButton : nullptr;
  const platform::GameObject* panel = scene_->FindWithTag(cricket::tagid::kWinningPanel);
  const auto* winning = panel != nullptr ? panel->GetComponent<cricket::WinningPanel>() : nullptr;
  look.result = winning != nullptr ? winning->winningText : nullptr;
  look.overlays.clear();
  scene_->ForEachObject([&look](const platform::GameObject& object) {
    // Hidden overlays are listed too, since CloseOverlay asks at each call which of them shows.
    if (object.layout() == cricket::layout::kOverlay) look.overlays.push_back(&object);
  });
}

const platform::Button* Session::CloseOverlay() const {
  for (const platform::GameObject* object : Look().overlays) {
    if (!object->activeInHierarchy()) continue;
    for (const platform::GameObject* child : object->children()) {
      if (child->widgetKind() == platform::WidgetKind::Button && child->activeInHierarchy()) {
        return static_cast<const platform::Button*>(child);
      }
    }
  }
  return nullptr;
}

const cricket::Scorebook* Session::record() const { return RecordOf(*scene_); }

std::optional<MatchState> Session::State() const {
  const cricket::Scorebook* book = record();
  if (book == nullptr) return std::nullopt;
  return StateOf(*book);
}

bool Session::ShowForecast(const MatchState& forState, const Forecast& forecast) {
  const std::optional<MatchState> now = State();
  if (!now || *now != forState) return false;
  platform::GameObject* object = scene_->FindByName(kForecastLabel);
  if (object == nullptr || object->widgetKind() != platform::WidgetKind::Label) return false;
  auto& label = static_cast<platform::Label&>(*object);
  label.SetText(ForecastText(forecast));
  label.SetActive(true);
  // State() gave a value, so there is a record here. Its revision marks the forecast, and
  // HideStaleForecast drops the label at the first different one.
  forecastFor_ = record()->revision();
  forecastShown_ = true;
  return true;
}

void Session::HideStaleForecast() {
  const cricket::Scorebook* book = record();
  if (book != nullptr && book->revision() == forecastFor_) return;
  // The flag falls even when the label has gone with its scene, so PlayFrames stops asking. Having
  // no record, as outside a match, counts as stale.
  forecastShown_ = false;
  if (platform::GameObject* label = scene_->FindByName(kForecastLabel)) label->SetActive(false);
}

nlohmann::ordered_json Session::Dump() {
  const std::size_t dropped = log_.TakeDropped();
  nlohmann::ordered_json dump = DumpState(*scene_, log_.Take(), dropped);
  const CaptainView captain = captains_->View();
  if (captain.on) dump["captain"] = CaptainJson(captain);
  return dump;
}

nlohmann::ordered_json Session::View() const { return ViewOf(*scene_, revision()); }

}  // namespace session
