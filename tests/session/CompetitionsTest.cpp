#include <gtest/gtest.h>

#include "session/Competitions.h"
#include "session/Session.h"

namespace {

using session::Session;

// Each competition's menu presses lead from the mode menu to its own team selection.
TEST(Competitions, MenuPressesReachEachCompetitionsTeamSelection) {
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    Session game(1);
    for (std::size_t i = 0; i < info.menuPresses.size(); ++i) {
      if (i > 0) game.RunFrames(1);
      game.Press(info.menuPresses[i]);
    }
    EXPECT_EQ(game.scene().sceneName(), info.name);
    EXPECT_EQ(&session::InfoOf(info.id), &info);
    EXPECT_EQ(info.displayNames.size(), static_cast<std::size_t>(session::kTeamsPerCompetition));
    EXPECT_EQ(game.DropdownOf("team1").options().size(), info.displayNames.size());
  }
}

}  // namespace
