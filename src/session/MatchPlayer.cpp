#include "session/MatchPlayer.h"

#include <vector>

#include "platform/Widgets.h"
#include "session/Session.h"

namespace session {

namespace {

constexpr long kMaxFrames = 1'000'000;
// Frames without anything to press after which the last innings is taken as over.
constexpr int kIdleFrames = 20;

}  // namespace

std::array<std::string, 2> PickTeams(Session& game, const QuickMatch& match) {
  try {
    const auto presses = session::InfoOf(match.competition).menuPresses;
    for (std::size_t i = 0; i < presses.size(); ++i) {
      if (i > 0) game.RunFrames(1);
      game.Press(presses[i]);
    }
    game.RunFrames(1);
  } catch (const Refusal& e) {
    throw MatchError(e.what());
  }
  return PickOnSelection(game, match);
}

std::array<std::string, 2> PickOnSelection(Session& game, const QuickMatch& match) {
  try {
    std::array<std::string, 2> names;
    const int picks[2] = {match.team1, match.team2};
    const char* pickers[2] = {"team1", "team2"};
    for (std::size_t i = 0; i < 2; ++i) {
      const platform::Dropdown& picker = game.DropdownOf(pickers[i]);
      game.Select(picker, picks[i]);
      names[i] = picker.options()[static_cast<std::size_t>(picks[i])];
    }
    game.Press("continue");
    return names;
  } catch (const Refusal& e) {
    throw MatchError(e.what());
  }
}

struct MatchPlayer::Table {
  // Its matches are played for their record: nobody reads the board.
  explicit Table(std::uint64_t seed) : game(seed, Settings::Unwatched()) {}
  Session game;
  // The captains its game was last given; a new game has none.
  std::array<PolicyName, 2> captains{PolicyName::Dice, PolicyName::Dice};
};

MatchPlayer::MatchPlayer() = default;
MatchPlayer::~MatchPlayer() = default;

PlayedMatch MatchPlayer::Play(const QuickMatch& match, const InningsWatcher& inningsOver) {
  try {
    if (!table_) table_ = std::make_unique<Table>(match.seed);
    // Straight to the team selection: nobody watches the menus.
    table_->game.RestartAtSelection(match.seed, match.competition);
    // Captains made afresh for every match that has any, so that none carries anything over.
    if (HasCaptains(match) || table_->captains != match.captains) {
      table_->game.Captains().SetCaptains({false, MakePolicy(match.captains[0])},
                                          {false, MakePolicy(match.captains[1])});
      table_->captains = match.captains;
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
  return PlayFromScoreboard(table.game, PickOnSelection(table.game, match), inningsOver);
}

PlayedMatch PlayMatchOn(Session& game, const QuickMatch& match, const InningsWatcher& inningsOver) {
  return PlayFromScoreboard(game, PickTeams(game, match), inningsOver);
}

PlayedMatch PlayFromScoreboard(Session& game, const std::array<std::string, 2>& teams,
                               const InningsWatcher& inningsOver) {
  PlayedMatch played{teams, {}};

  int idle = 0;
  // The result, the next innings button and an ad show or go only with objects coming, going,
  // showing or hiding: between such changes a simulate run's frames need not look for them.
  std::uint64_t lookedAt = ~std::uint64_t{0};
  const auto batting = [&played](int innings) -> const std::string& {
    return played.teams[innings % 2 == 1 ? 0 : 1];
  };
  for (long frame = 0;; ++frame) {
    if (frame == kMaxFrames) throw MatchError("the match did not finish");
    game.RunFrames(1);
    if (game.scene().visibility() != lookedAt) {
      const int innings = game.innings();
      if (const platform::Label* result = game.Result()) {
        game.SettleInnings();
        inningsOver({game, innings, batting(innings), true});
        played.result = result->text();
        return played;
      }
      if (const platform::Button* next = game.NextInnings()) {
        game.SettleInnings();
        inningsOver({game, innings, batting(innings), false});
        game.Press(*next);
        idle = 0;
        continue;
      }
      // A player closes an ad before playing on.
      if (const platform::Button* close = game.CloseOverlay()) {
        game.Press(*close);
        continue;
      }
      lookedAt = game.scene().visibility();
    }
    // Watching a simulate run: its balls come one a frame.
    if (game.Simulating()) {
      idle = 0;
      continue;
    }
    // The last run has ended: start another, or bowl a ball where there is no simulate.
    const platform::Button* simulate = game.Simulate();
    const platform::Button* play = simulate != nullptr ? simulate : game.Bowl();
    if (play != nullptr) {
      game.Press(*play);
      idle = 0;
    } else if (++idle >= kIdleFrames) {
      const int innings = game.innings();
      inningsOver({game, innings, batting(innings), true});
      played.result = "no result";
      return played;
    }
  }
}

PlayedMatch PlayThroughScenes(const QuickMatch& match, const InningsWatcher& inningsOver) {
  return MatchPlayer().Play(match, inningsOver);
}

}  // namespace session
