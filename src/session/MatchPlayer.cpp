#include "session/MatchPlayer.h"

#include <vector>

#include "innings/InningsController.h"
#include "match/InningsAutoPlay.h"
#include "match/SceneLayout.h"
#include "match/Tags.h"
#include "platform/Platform.h"
#include "result/WinningPanel.h"
#include "session/Session.h"

namespace session {

namespace {

constexpr long kMaxFrames = 1'000'000;
// Frames in which the cards show the last wicket of an innings.
constexpr int kSettleFrames = 2;
// Frames without anything to press after which the last innings is taken as over.
constexpr int kIdleFrames = 20;

bool Shown(const platform::GameObject* object) {
  return object != nullptr && object->activeInHierarchy();
}

// The innings a scoreboard scene plays, from its name.
int InningsNumber(const std::string& scene) {
  if (scene == "InningsTwo") return 2;
  if (scene == "InningsThree") return 3;
  if (scene == "InningsFour") return 4;
  return 1;
}

// What the player watches on the scoreboard, looked up again whenever objects come or go, so
// that a frame costs no searching by name.
class ScoreboardView {
 public:
  explicit ScoreboardView(platform::Platform& p) : p_(p) {}

  // Every scene load makes objects, so a new scene is always looked at afresh.
  void Refresh() {
    if (seen_ == p_.structure()) return;
    seen_ = p_.structure();
    innings = InningsNumber(p_.sceneName());
    // The scene's buttons as the controller in charge holds them, and the result as the
    // winner object finds it, by the panel's tag: no search by name.
    controller = cricket::ControllerInCharge(p_);
    next = controller != nullptr ? controller->nextInnings : nullptr;
    simulate = controller != nullptr ? controller->SimulateButton() : nullptr;
    bowl = controller != nullptr ? controller->bowlButton : nullptr;
    const platform::GameObject* panel = p_.FindWithTag(cricket::tagid::kWinningPanel);
    const auto* winning = panel != nullptr ? panel->GetComponent<cricket::WinningPanel>() : nullptr;
    result = winning != nullptr ? winning->winningText : nullptr;
    overlays_.clear();
    for (platform::GameObject* object : p_.Objects()) {
      if (object->layout() == cricket::layout::kOverlay) overlays_.push_back(object);
    }
  }

  // Presses the first shown button of a shown full-screen panel, such as an ad's close
  // button; returns whether there was one.
  bool CloseOverlay() {
    for (platform::GameObject* object : overlays_) {
      if (!object->activeInHierarchy()) continue;
      for (platform::GameObject* child : object->children()) {
        if (child->widgetKind() == platform::WidgetKind::Button && child->activeInHierarchy()) {
          p_.Press(static_cast<platform::Button&>(*child));
          return true;
        }
      }
    }
    return false;
  }

  int innings = 1;
  // The innings controller in charge, which says whether a simulate run is under way.
  const cricket::InningsController* controller = nullptr;
  const platform::Label* result = nullptr;
  platform::Button* next = nullptr;
  platform::Button* simulate = nullptr;
  platform::Button* bowl = nullptr;

 private:
  platform::Platform& p_;
  std::uint64_t seen_ = ~std::uint64_t{0};
  std::vector<platform::GameObject*> overlays_;
};

// Runs the frames in which the cards show the last wicket of the innings.
void Settle(platform::Platform& p) {
  for (int i = 0; i < kSettleFrames; ++i) p.RunFrame();
}

// The mode menu, then the T20 menu for the two leagues, then the teams, as a player goes.
std::array<std::string, 2> PickTeams(Session& game, const QuickMatch& match) {
  platform::Platform& p = game.platform();
  try {
    switch (match.competition) {
      case cricket::Competition::Test:
        game.Press("test");
        break;
      case cricket::Competition::ODI:
        game.Press("odi");
        break;
      case cricket::Competition::BBL:
        game.Press("t20");
        p.RunFrame();
        game.Press("bbl");
        break;
      case cricket::Competition::IPL:
        game.Press("t20");
        p.RunFrame();
        game.Press("ipl");
        break;
    }
    p.RunFrame();
    std::array<std::string, 2> names;
    const int picks[2] = {match.team1, match.team2};
    const char* pickers[2] = {"team1", "team2"};
    for (std::size_t i = 0; i < 2; ++i) {
      platform::Dropdown& picker = game.DropdownOf(pickers[i]);
      game.Select(picker, picks[i]);
      names[i] = picker.options()[static_cast<std::size_t>(picks[i])];
    }
    game.Press("continue");
    return names;
  } catch (const Refusal& e) {
    throw MatchError(e.what());
  }
}

}  // namespace

struct MatchPlayer::Table {
  explicit Table(std::uint64_t seed) : game(seed), view(game.platform()) {}
  Session game;
  ScoreboardView view;
};

MatchPlayer::MatchPlayer() = default;
MatchPlayer::~MatchPlayer() = default;

PlayedMatch MatchPlayer::Play(const QuickMatch& match, const InningsWatcher& inningsOver) {
  try {
    if (table_) {
      table_->game.Restart(match.seed);
    } else {
      table_ = std::make_unique<Table>(match.seed);
    }
    return PlayOn(*table_, match, inningsOver);
  } catch (...) {
    // A match that broke off leaves the game anywhere: the next one starts on a new game.
    table_.reset();
    throw;
  }
}

PlayedMatch MatchPlayer::PlayOn(Table& table, const QuickMatch& match,
                                const InningsWatcher& inningsOver) {
  Session& game = table.game;
  ScoreboardView& view = table.view;
  platform::Platform& p = game.platform();
  PlayedMatch played{PickTeams(game, match), {}};

  int idle = 0;
  for (long frame = 0;; ++frame) {
    if (frame == kMaxFrames) throw MatchError("the match did not finish");
    p.RunFrame();
    view.Refresh();
    const int innings = view.innings;
    const std::string& batting = played.teams[innings % 2 == 1 ? 0 : 1];
    if (Shown(view.result)) {
      Settle(p);
      inningsOver({p, innings, batting, true});
      played.result = view.result->text();
      return played;
    }
    if (Shown(view.next)) {
      Settle(p);
      inningsOver({p, innings, batting, false});
      p.Press(*view.next);
      idle = 0;
      continue;
    }
    // A player closes an ad before playing on.
    if (view.CloseOverlay()) continue;
    // Watching a simulate run: its balls come one a frame.
    if (view.controller != nullptr && view.controller->isSimulating) {
      idle = 0;
      continue;
    }
    // The last run has ended: start another, or bowl a ball where there is no simulate.
    platform::Button* play = Shown(view.simulate) ? view.simulate
                             : Shown(view.bowl)   ? view.bowl
                                                  : nullptr;
    if (play != nullptr) {
      p.Press(*play);
      idle = 0;
    } else if (++idle >= kIdleFrames) {
      inningsOver({p, innings, batting, true});
      played.result = "no result";
      return played;
    }
  }
}

PlayedMatch PlayThroughScenes(const QuickMatch& match, const InningsWatcher& inningsOver) {
  return MatchPlayer().Play(match, inningsOver);
}

}  // namespace session
