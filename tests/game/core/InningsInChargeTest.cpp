/*
 * Plays one match per competition through the front-end helper and checks at the start of both
 * innings which scoring controller the platform reports as in charge. The first innings is
 * simulated to its end to reach the second, and leaving for the menu must then leave no controller
 * in charge.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/Player.h"
#include "core/InningsCounts.h"
#include "core/Tags.h"

namespace {

using testing_support::Player;

struct ChargeCase {
  const char* competition;
  const char* controller;  // the class that takes charge
  cricket::Format format;
};

class InningsInCharge : public ::testing::TestWithParam<ChargeCase> {};

// Each scoreboard's scorer carries the three controllers and nothing else; the one for the
// match's competition takes charge, plays by its format's rules and says which side bats.
TEST_P(InningsInCharge, IsTheControllerOfTheMatchsFormatInEveryInnings) {
  const ChargeCase& c = GetParam();
  Player player(11);
  player.StartMatch(c.competition, 2, 5);
  for (int innings = 1; innings <= 2; ++innings) {
    SCOPED_TRACE("innings " + std::to_string(innings));
    const platform::GameObject* scorer = player.platform().FindWithTag(cricket::tagid::kScorer);
    ASSERT_NE(scorer, nullptr);
    // The three controllers, each once, and nothing else.
    std::vector<std::string_view> carried;
    for (const auto& component : scorer->components()) carried.push_back(component->ClassName());
    // The comparison is ordered, so the same three controllers attached in another order would
    // also fail.
    EXPECT_EQ(carried, (std::vector<std::string_view>{"Scoring", "TestScoring", "ODIScoring"}));
    const cricket::InningsCounts* inCharge = cricket::InningsInCharge(player.platform());
    ASSERT_NE(inCharge, nullptr);
    EXPECT_EQ(inCharge->ClassName(), c.controller);
    EXPECT_EQ(inCharge->rules().format, c.format);
    EXPECT_EQ(inCharge->InningsNumber(), innings);
    EXPECT_EQ(cricket::SecondInningsOnScorer(player.platform()), innings == 2);
    // Simulate is pressed before each frame, and the loop ends only once that press is refused and
    // "next" is showing; a refused press alone may just mean a run is still going.
    if (innings == 1) {
      while (player.Press("simulate") || !player.Visible("next")) player.platform().RunFrame();
      ASSERT_TRUE(player.Press("next"));
      player.platform().RunFrame();
      // An ad is optional here, so its absence is no failure.
      if (player.Visible("ad.close")) {
        ASSERT_TRUE(player.Press("ad.close"));
      }
    }
  }
  // No frame runs between this press and the check below, so the controller must be gone as soon
  // as the press returns.
  ASSERT_TRUE(player.Press("back"));
  EXPECT_EQ(cricket::InningsInCharge(player.platform()), nullptr) << "no scoreboard at the menu";
}

// The competition becomes the test's name suffix, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Competitions, InningsInCharge,
                         ::testing::Values(ChargeCase{"bbl", "Scoring", cricket::Format::T20},
                                           ChargeCase{"ipl", "Scoring", cricket::Format::T20},
                                           ChargeCase{"odi", "ODIScoring", cricket::Format::ODI},
                                           ChargeCase{"test", "TestScoring",
                                                      cricket::Format::Test}),
                         [](const auto& param) { return std::string(param.param.competition); });

}  // namespace
