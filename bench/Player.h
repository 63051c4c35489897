#pragma once

#include <cstdint>
#include <string_view>

#include "innings/InningsController.h"
#include "match/Game.h"
#include "platform/DebugLog.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "setup/Competition.h"

namespace bench {

// Dice that can start again from a seed, so that a benchmark plays the same matches however
// many iterations it runs.
class ReseedableDice : public platform::RandomSource {
 public:
  explicit ReseedableDice(std::uint64_t seed) : dice_(seed) {}
  void Reseed(std::uint64_t seed) { dice_ = platform::SeededRandom(seed); }
  int Range(int min, int max) override { return dice_.Range(min, max); }

 private:
  platform::SeededRandom dice_;
};

// The seed of a benchmark's n-th match: sixteen fixed matches played in turn.
inline std::uint64_t MatchSeed(std::uint64_t n) { return 1 + n % 16; }

// A game at the mode menu with reseedable dice and no log: what every benchmark plays on.
struct BenchGame {
  platform::NullLog log;
  ReseedableDice dice{MatchSeed(0)};
  cricket::Game game{dice, log};
  platform::Platform& platform = game.platform();
};

// The shown button with this widget id in the current scene; stops the program when there
// is none, since a benchmark that has lost its way measures nothing.
platform::Button& ShownButton(platform::Platform& platform, std::string_view id);
// Presses the shown button with this widget id, as a player does.
void Press(platform::Platform& platform, std::string_view id);

// Balls bowled so far in the controller's innings.
int BallsBowled(const cricket::InningsController& controller);

// Plays matches through the real scenes and their shown buttons only: the mode menu, the
// team selection, then simulate runs and the next innings button until the result shows.
class Player {
 public:
  explicit Player(platform::Platform& platform) : platform_(platform) {}

  // From the mode menu to the first scoreboard of the competition, the first two teams of
  // the list picked, and one frame run there.
  void StartMatch(cricket::Competition competition);
  // What a player watching the scoreboard does before the next frame: starts a simulate run
  // when none is going, or moves on to the next innings. Returns false once the result shows
  // or the last innings is over.
  bool BeforeFrame();
  // Back to the mode menu, which ends the match.
  void LeaveMatch();
  // Plays a whole match from the mode menu and goes back there; returns the frames run.
  int PlayMatch(cricket::Competition competition);

  // Balls bowled in the match so far, or in the whole match once it is left.
  int ballsBowled() const;
  // The controller in charge of the current scoreboard.
  cricket::InningsController& controller() const { return *controller_; }

 private:
  // Finds the widgets and the controller in charge of a newly loaded scoreboard.
  void FindScoreboard();

  platform::Platform& platform_;
  platform::Button* simulate_ = nullptr;
  platform::Button* next_ = nullptr;
  platform::Label* result_ = nullptr;
  cricket::InningsController* controller_ = nullptr;
  int ballsBefore_ = 0;  // in the innings already finished
};

}  // namespace bench
