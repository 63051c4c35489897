#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "session/Session.h"

namespace {

using session::Session;

// Wakes every component before a frame, so that each runs its step as if none ever slept.
void WakeEverything(platform::Platform& platform) {
  for (platform::GameObject* object : platform.Objects()) {
    for (const auto& component : object->components()) component->Wake();
  }
}

bool Shown(Session& game, const std::string& id) {
  const platform::GameObject* object = game.scene().FindByName(id);
  return object != nullptr && object->activeInHierarchy();
}

struct MatchCase {
  const char* name;
  std::vector<std::string> menu;  // the presses from the mode menu to the scoreboard
  std::uint64_t seed;
  int backAt;  // the frame at which the player goes back to the menu and starts again, or -1
};

class SleepingComponents : public ::testing::TestWithParam<MatchCase> {};

// The cards sleep between balls, the team names once written, the team selection once it has
// kept the umpire, and the controllers that do not run the match for the whole scene. A whole
// match played by bowl presses and simulate runs dumps, after every frame, exactly what the
// same match dumps when every component is woken before every frame: nothing that changes what
// a sleeping component shows goes untold.
TEST_P(SleepingComponents, ChangeNothingAComponentWokenEveryFrameWouldShow) {
  const MatchCase& c = GetParam();
  Session sleeping(c.seed);
  Session wakeful(c.seed);
  const auto both = [&](const std::vector<std::string>& presses) {
    for (Session* game : {&sleeping, &wakeful}) {
      for (const std::string& id : presses) game->Press(id);
    }
  };
  both(c.menu);
  bool wentBack = false;
  for (int frame = 0; !Shown(sleeping, "result"); ++frame) {
    ASSERT_LT(frame, 20000) << "the match never ended";
    // A press between frames (a ball bowled by hand), or a simulate run of a few frames.
    std::vector<std::string> presses;
    if (frame == c.backAt) {
      wentBack = true;
      presses = {"back"};
      presses.insert(presses.end(), c.menu.begin(), c.menu.end());
    } else if (Shown(sleeping, "next")) {
      presses = {"next"};
    } else if (frame % 9 == 0 && Shown(sleeping, "simulate")) {
      presses = {"simulate"};
    } else if (frame % 9 > 5 && Shown(sleeping, "bowl")) {
      presses = {"bowl"};
    }
    both(presses);
    // Below the door: the game's own components are woken by hand.
    WakeEverything(const_cast<platform::Platform&>(wakeful.scene()));
    sleeping.RunFrames(1);
    wakeful.RunFrames(1);
    ASSERT_EQ(sleeping.Dump(), wakeful.Dump()) << "frame " << frame;
  }
  EXPECT_EQ(wentBack, c.backAt >= 0) << "the match ended before the return to the menu";
}

INSTANTIATE_TEST_SUITE_P(Competitions, SleepingComponents,
                         ::testing::Values(MatchCase{"bbl", {"t20", "bbl", "continue"}, 7, 150},
                                           MatchCase{"ipl", {"t20", "ipl", "continue"}, 11, -1},
                                           MatchCase{"odi", {"odi", "continue"}, 5, -1},
                                           MatchCase{"test", {"test", "continue"}, 3, 400}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
