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
  const platform::GameObject* object = game.platform().FindByName(id);
  return object != nullptr && object->activeInHierarchy();
}

struct MatchCase {
  const char* name;
  std::vector<std::string> menu;  // the presses from the mode menu to the scoreboard
  std::uint64_t seed;
};

class SleepingCards : public ::testing::TestWithParam<MatchCase> {};

// The cards sleep between balls and the controllers that do not run the match sleep for good.
// A whole match played by bowl presses and simulate runs dumps, after every frame, exactly what
// the same match dumps when every component is woken before every frame: nothing that changes
// what a card shows goes untold.
TEST_P(SleepingCards, ShowEveryChangeOnTheFrameAWakefulCardWould) {
  const MatchCase& c = GetParam();
  Session sleeping(c.seed);
  Session wakeful(c.seed);
  for (Session* game : {&sleeping, &wakeful}) {
    for (const std::string& id : c.menu) game->Press(id);
  }
  for (int frame = 0; !Shown(sleeping, "result"); ++frame) {
    ASSERT_LT(frame, 20000) << "the match never ended";
    // A press between frames (a ball bowled by hand), or a simulate run of a few frames.
    std::string press;
    if (Shown(sleeping, "next")) {
      press = "next";
    } else if (frame % 9 == 0 && Shown(sleeping, "simulate")) {
      press = "simulate";
    } else if (frame % 9 > 5 && Shown(sleeping, "bowl")) {
      press = "bowl";
    }
    for (Session* game : {&sleeping, &wakeful}) {
      if (!press.empty()) game->Press(press);
    }
    WakeEverything(wakeful.platform());
    sleeping.RunFrames(1);
    wakeful.RunFrames(1);
    ASSERT_EQ(sleeping.Dump(), wakeful.Dump()) << "frame " << frame << " after " << press;
  }
}

INSTANTIATE_TEST_SUITE_P(Competitions, SleepingCards,
                         ::testing::Values(MatchCase{"bbl", {"t20", "bbl", "continue"}, 7},
                                           MatchCase{"ipl", {"t20", "ipl", "continue"}, 11},
                                           MatchCase{"odi", {"odi", "continue"}, 5},
                                           MatchCase{"test", {"test", "continue"}, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
