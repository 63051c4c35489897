#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Player.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "result/Winning.h"

namespace {

using testing_support::Player;

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// Simulate runs until the button shows or the frames run out.
void PlayUntil(Player& player, const std::string& id) {
  for (int frame = 0; frame < 20000 && !player.Visible(id); ++frame) {
    player.Press("simulate");
    player.platform().RunFrame();
  }
  ASSERT_TRUE(player.Visible(id));
}

TEST(ScorebookLabels, FollowAT20MatchFromTheFirstBallToTheMargin) {
  Player player(11);
  player.StartMatch("bbl", 6, 0);
  player.platform().RunFrame();
  EXPECT_EQ(player.Text("teams"), "Sixers v Strikers");
  EXPECT_TRUE(player.Visible("teams"));
  EXPECT_FALSE(player.Visible("chase"));
  EXPECT_FALSE(player.Visible("rates"));
  EXPECT_FALSE(player.Visible("commentary"));
  EXPECT_FALSE(player.Visible("result.margin"));
  EXPECT_EQ(player.Text("thisOver"), "This over:");
  EXPECT_EQ(player.Text("partnership"), "Partnership 0 (0)");

  ASSERT_TRUE(player.Press("bowl"));
  player.platform().RunFrame();
  EXPECT_TRUE(player.Visible("rates"));
  EXPECT_TRUE(StartsWith(player.Text("rates"), "CRR "));
  EXPECT_TRUE(StartsWith(player.Text("commentary"), "0.1 "));
  EXPECT_EQ(player.Text("thisOver"), "This over: " + player.Text("timeline1"));
  EXPECT_FALSE(player.Visible("chase"));

  PlayUntil(player, "next");
  const int firstInnings = player.Find<cricket::Scoring>("scorer")->totalRuns;
  ASSERT_TRUE(player.Press("next"));
  player.platform().RunFrame();
  EXPECT_EQ(player.Text("teams"), "Sixers v Strikers");
  EXPECT_TRUE(player.Visible("chase"));
  EXPECT_EQ(player.Text("chase"), "Target " + std::to_string(firstInnings + 1) + ": need " +
                                      std::to_string(firstInnings + 1) + " runs from 120 balls");
  EXPECT_FALSE(player.Visible("rates"));
  EXPECT_EQ(player.Text("partnership"), "Partnership 0 (0)");
  ASSERT_TRUE(player.Press("bowl"));
  player.platform().RunFrame();
  EXPECT_TRUE(StartsWith(player.Text("rates"), "CRR "));
  EXPECT_NE(player.Text("rates").find("  RRR "), std::string::npos);

  PlayUntil(player, "result");
  const cricket::Scorebook& book = *cricket::FindScorebook(player.platform());
  EXPECT_FALSE(player.Visible("chase"));
  const auto margin = cricket::figures::MarginOf(book);
  EXPECT_EQ(player.Visible("result.margin"), margin.has_value());
  if (margin) {
    EXPECT_EQ(player.Text("result.margin"), cricket::figures::MarginText(book, *margin));
  }
}

// A Test chase has no balls to count; an ODI header names its countries.
TEST(ScorebookLabels, TestChaseAndODISides) {
  Player test(5);
  test.StartMatch("test", 2, 6);
  for (int innings = 1; innings < 4; ++innings) {
    PlayUntil(test, "next");
    ASSERT_TRUE(test.Press("next"));
  }
  test.platform().RunFrame();
  const auto* winning = test.Find<cricket::Winning>("winner");
  if (!test.Visible("result")) {
    const int target = winning->testOneRuns - winning->inningsTwoRuns + 1;
    EXPECT_EQ(test.Text("chase"),
              "Target " + std::to_string(target) + ": need " + std::to_string(target) + " runs");
  }
  EXPECT_EQ(test.Text("teams"), "India v Pakistan");

  Player odi(5);
  odi.StartMatch("odi", 0, 7);
  odi.platform().RunFrame();
  EXPECT_EQ(odi.Text("teams"), "Australia v West Indies");
  EXPECT_EQ(odi.Text("team.batting"), "Batting");
}

// The dice label shows the values rolled for the last ball in the order rolled: a prefix of
// the Test dice, ending at the die that decided the ball. Nothing shows before the first ball.
TEST(ScorebookLabels, DiceShowTheLastBallsValuesInTheOrderRolled) {
  Player player(17);
  player.StartMatch("test", 1, 4);
  player.platform().RunFrame();
  EXPECT_FALSE(player.Visible("dice"));
  const auto* scoring = player.Find<cricket::TestScoring>("scorer");
  int longest = 0;
  for (int ball = 0; ball < 60 && !player.Visible("next"); ++ball) {
    ASSERT_TRUE(player.Press("bowl"));
    player.platform().RunFrame();
    ASSERT_TRUE(player.Visible("dice"));
    const std::string text = player.Text("dice");
    ASSERT_TRUE(StartsWith(text, "Dice: ")) << text;
    const std::array<int, 5> rolls{scoring->hitRoll, scoring->singleRoll, scoring->fourRoll,
                                   scoring->runRoll, scoring->wicketRoll};
    std::string prefix = "Dice:";
    bool matched = false;
    for (std::size_t n = 0; n < rolls.size() && !matched; ++n) {
      prefix += " " + std::to_string(rolls[n]);
      matched = prefix == text;
      if (matched) longest = std::max(longest, static_cast<int>(n) + 1);
    }
    EXPECT_TRUE(matched) << text;
  }
  EXPECT_GT(longest, 1);  // some balls needed more than one die
}

// The scorebook labels and the timeline are written out only when read. Read late (after a
// press of Bowl that has not had its frame yet, or once the chase is over and hidden), each
// still shows what its last frame drew, as a twin game read after every step shows.
TEST(ScorebookLabels, ALabelReadLateShowsWhatItsLastFrameDrew) {
  std::vector<std::string> ids{"chase", "rates", "thisOver", "partnership", "commentary", "dice"};
  for (int i = 1; i <= 12; ++i) ids.push_back("timeline" + std::to_string(i));
  const auto texts = [&ids](Player& player) {
    std::vector<std::string> all;
    for (const std::string& id : ids) all.push_back(player.Text(id));
    return all;
  };
  Player eager(23);
  Player late(23);
  for (Player* player : {&eager, &late}) player->StartMatch("bbl", 2, 5);
  std::vector<std::string> seen;
  for (int step = 0; step < 20000 && !eager.Visible("result"); ++step) {
    const bool bowlByHand = step % 7 == 3;
    for (Player* player : {&eager, &late}) {
      player->Press(player->Visible("next") ? "next" : bowlByHand ? "bowl" : "simulate");
    }
    seen = texts(eager);
    if (bowlByHand) {
      ASSERT_EQ(texts(late), seen) << "after a press at step " << step;
    }
    for (Player* player : {&eager, &late}) player->platform().RunFrame();
    seen = texts(eager);
  }
  ASSERT_TRUE(late.Visible("result"));
  EXPECT_FALSE(late.Visible("chase"));
  EXPECT_EQ(texts(late), seen);
}

}  // namespace
