#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "headless/QuickMatch.h"

namespace platform {
class Platform;
}

namespace headless {

// A quick match that cannot be played: the message says what is wrong.
struct MatchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a watcher of a quick match is shown at the end of every innings.
struct InningsEnd {
  platform::Platform& platform;  // the scoreboard, its cards settled
  int innings;                   // 1 to 4
  const std::string& batting;    // the side that batted, as the team list names it
  bool matchOver;                // the last innings: the result shows, or nothing is left
};

// How a quick match ended.
struct PlayedMatch {
  std::array<std::string, 2> teams;  // as the team lists name them
  std::string result;                // the result label's text, or "no result"
};

// Plays the match through the real scenes as a player would: picks the competition and the
// teams, starts a simulate run whenever the last has ended (or bowls where there is none),
// closes an ad as soon as it shows and presses next innings. `inningsOver` sees every
// innings' scoreboard at its end, before the next innings starts or once the result shows.
// The same match plays the same way every time. Throws MatchError when it cannot go on.
PlayedMatch PlayThroughScenes(const QuickMatch& match,
                              const std::function<void(const InningsEnd&)>& inningsOver);

}  // namespace headless
