/*
 * Drives the mode menu and the two team dropdowns through a simulated player, then checks which
 * flags Continue leaves on the umpire object's components. One parameterized test runs this path
 * for each of four competitions. The other two work on the selection components directly, tying
 * named flags to team indices and showing that flags accumulate across a Continue.
 */
#include <gtest/gtest.h>

#include "common/Player.h"
#include "core/Teams.h"
#include "setup/TeamSelection.h"

namespace {

using testing_support::Player;

struct SelectionCase {
  const char* button;  // how the mode menu reaches the selection scene
  cricket::Competition competition;
};

class TeamSelectionFlags : public ::testing::TestWithParam<SelectionCase> {};

// Dropdown 1 at 7 and dropdown 2 at 3 set exactly two of the sixteen flags.
TEST_P(TeamSelectionFlags, ContinueMarksTheCompetitionAndOneTeamOnEachSide) {
  const SelectionCase& c = GetParam();
  Player player(1);
  // These two buttons are reached through the t20 button, so it is pressed first; test and odi are
  // pressed directly.
  if (std::string(c.button) == "bbl" || std::string(c.button) == "ipl") player.Press("t20");
  player.Press(c.button);
  // Both pointers are taken before Continue and read after the scene has become Scoreboard, so the
  // umpire and its components must survive that change.
  auto* umpire = player.platform().FindByName("umpire");
  auto* selection = cricket::FindTeamSelection(*umpire);
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->competition().id, c.competition);
  player.Select("team1", 7);
  player.Select("team2", 3);
  player.Press("continue");
  EXPECT_EQ(player.platform().sceneName(), "Scoreboard");
  // Unequal picks tell the sides apart: k = 7 must be true only for the first team and k = 3 only
  // for the second, so swapped dropdowns would fail.
  for (int k = 0; k < cricket::kTeamsPerCompetition; ++k) {
    EXPECT_EQ(selection->FirstTeam(k), k == 7) << k;
    EXPECT_EQ(selection->SecondTeam(k), k == 3) << k;
  }
  const auto* teams = umpire->GetComponent<cricket::Teams>();
  // Each info.flag is a pointer to a member of Teams, so the loop also proves that the other
  // competitions' flags stay false.
  for (const auto& info : cricket::AllCompetitions()) {
    EXPECT_EQ(teams->*info.flag, info.id == c.competition) << info.name;
  }
}

// The button word becomes the test name's suffix, so it must be unique and hold only characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Competitions, TeamSelectionFlags,
                         ::testing::Values(SelectionCase{"bbl", cricket::Competition::BBL},
                                           SelectionCase{"ipl", cricket::Competition::IPL},
                                           SelectionCase{"test", cricket::Competition::Test},
                                           SelectionCase{"odi", cricket::Competition::ODI}),
                         [](const auto& param) { return std::string(param.param.button); });

TEST(TeamSelection, TheNamedFlagsAreTheOnesTheTeamIndexReaches) {
  cricket::BBLTeamSelect bbl;
  bbl.isThunder = true;
  bbl.isRenegadesTwo = true;
  EXPECT_TRUE(bbl.FirstTeam(7));
  EXPECT_TRUE(bbl.SecondTeam(3));
  cricket::IPLTeamSelect ipl;
  ipl.isSuperKings = true;
  EXPECT_TRUE(ipl.FirstTeam(0));
  // Both sides use the same indices but separate flags: setting index 0 on the first leaves it
  // false on the second.
  EXPECT_FALSE(ipl.SecondTeam(0));
}

TEST(TeamSelection, ContinueNeverClearsAFlagSetBefore) {
  Player player(1);
  player.Press("test");
  auto* selection = player.Find<cricket::TestTeamSelect>("umpire");
  selection->isSATest = true;  // as an earlier continue would have left it
  player.Select("team1", 2);
  player.Select("team2", 2);
  player.Press("continue");
  EXPECT_TRUE(selection->isSATest);
  // Index 2 is India, so the first side now holds two flags at once, the earlier one and this
  // pick.
  EXPECT_TRUE(selection->isIndiaTest);  // the same team on both sides
  EXPECT_TRUE(selection->isIndiaTestTwo);
}

}  // namespace
