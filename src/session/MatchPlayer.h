#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "session/QuickMatch.h"

namespace session {
class Session;
}

namespace session {

// A quick match that cannot be played: the message says what is wrong.
struct MatchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a watcher of a quick match is shown at the end of every innings.
struct InningsEnd {
  const Session& game;         // on the scoreboard, its cards settled
  int innings;                 // 1 to 4
  const std::string& batting;  // the side that batted, as the team list names it
  bool matchOver;              // the last innings: the result shows, or nothing is left
};

// How a quick match ended.
struct PlayedMatch {
  std::array<std::string, 2> teams;  // as the team lists name them
  std::string result;                // the result label's text, or "no result"
};

using InningsWatcher = std::function<void(const InningsEnd&)>;

// Plays matches through the real scenes as a player would: picks the competition and the
// teams, starts a simulate run as soon as the last has ended (or bowls where there is none),
// closes an ad as soon as it shows and presses next innings. `inningsOver` sees every
// innings' scoreboard at its end, before the next innings starts or once the result shows.
// The same match plays the same way every time. Throws MatchError when it cannot go on.
//
// One player keeps one game for all its matches: for every match it goes straight to the team
// selection, as the menus would lead there (nobody watches them), and the dice start again
// from the match's seed, which plays exactly the match a game just made plays through the
// menus, so a `stats` thread builds its game once. A player belongs to one thread.
class MatchPlayer {
 public:
  MatchPlayer();
  ~MatchPlayer();
  MatchPlayer(const MatchPlayer&) = delete;
  MatchPlayer& operator=(const MatchPlayer&) = delete;

  PlayedMatch Play(const QuickMatch& match, const InningsWatcher& inningsOver);

 private:
  struct Table;  // the game and what the player watches on it
  PlayedMatch PlayOn(Table& table, const QuickMatch& match, const InningsWatcher& inningsOver);

  std::unique_ptr<Table> table_;  // none before the first match and after a failed one
};

// The mode menu, then the T20 menu for the two leagues, then the teams, as a player goes,
// from the mode menu of `game` to the match's first scoreboard; the sides' names.
std::array<std::string, 2> PickTeams(Session& game, const QuickMatch& match);
// The teams picked on the team selection that `game` shows, and continued to the first
// scoreboard; the sides' names.
std::array<std::string, 2> PickOnSelection(Session& game, const QuickMatch& match);

// The match played as MatchPlayer plays it, on `game` at its mode menu, which is left showing
// the result.
PlayedMatch PlayMatchOn(Session& game, const QuickMatch& match, const InningsWatcher& inningsOver);

// The match played on from its first scoreboard, where `game` stands, between the sides named.
PlayedMatch PlayFromScoreboard(Session& game, const std::array<std::string, 2>& teams,
                               const InningsWatcher& inningsOver);

// One match on a game of its own.
PlayedMatch PlayThroughScenes(const QuickMatch& match, const InningsWatcher& inningsOver);

}  // namespace session
