// Captain mode from the real program: its help and the README that publishes it, the driver's
// commands for the player's choices, and what they change.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/Driver.h"
#include "common/Script.h"

namespace {

using testing_support::Component;
using testing_support::LabelText;
using testing_support::RunDriver;
using testing_support::RunProgram;
using testing_support::Script;
using testing_support::TagOf;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The README's table is the one the program works out from the faces, word for word.
TEST(CaptainHelp, IsTheTableTheReadmePublishes) {
  const auto run = RunProgram({"captain"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(
                "  T20    Normal Normal   50.0  8.3  8.3  8.3  8.3  8.3  8.3  1.33  12.0  16.0\n"),
            std::string::npos)
      << run.out;
  const std::string readme =
      ReadFile(std::filesystem::path(DICECRICKET_GOLDEN_DIR) / ".." / ".." / "README.md");
  ASSERT_FALSE(readme.empty());
  EXPECT_NE(readme.find("```\n" + run.out + "```\n"), std::string::npos)
      << "the README's Captain mode table is not what `dicecricket captain` prints";
  EXPECT_EQ(RunProgram({"--seed", "3", "captain"}).err,
            "dicecricket: --seed has no effect on 'captain'\n");
}

struct FaceCase {
  const char* name;
  const char* competition;  // "bbl", "odi" or "test"
  const char* choices;      // driver lines, ';' between them
  const char* dice;         // the first ball's
  const char* scoreline;    // after it
};

class ChosenFaces : public ::testing::TestWithParam<FaceCase> {};

// A choice is a change of faces the driver sees: a die's new face takes a value the format's
// own die does not have, or means something else.
TEST_P(ChosenFaces, DecideTheBallAsTheTableSays) {
  const FaceCase& c = GetParam();
  const std::string competition = c.competition;
  Script script;
  script.Line("captain both");
  if (competition == "bbl") {
    script.Line("press t20").Line("press bbl");
  } else {
    script.Line("press " + competition);
  }
  script.Line("press continue").Line("dice 2").Line("frame");
  std::string choices = c.choices;
  for (std::size_t from = 0; from < choices.size();) {
    const std::size_t to = std::min(choices.find(';', from), choices.size());
    script.Line(choices.substr(from, to - from));
    from = to + 1;
  }
  script.Line(std::string("dice ") + c.dice).Line("press bowl").Line("frame").Line("dump");
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(LabelText(run.dumps.back(), "scoreline"), c.scoreline);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenFaces,
    ::testing::Values(
        // T20: the first die of Attack goes on with its third face, the 2 of the second is a
        // dot; Contain's seventh face is a single, and Attack's field starts the die at 2.
        FaceCase{"T20AttackGoesOnWithAThirdFace", "bbl", "intent attack", "3 6", "0/6 (0.1)"},
        FaceCase{"T20AttackPlaysAndMissesTheTwo", "bbl", "intent attack", "2 2", "0/0 (0.1)"},
        FaceCase{"T20DefendsThirdFaceIsADot", "bbl", "intent defend", "3", "0/0 (0.1)"},
        FaceCase{"T20ContainsSeventhFaceIsASingle", "bbl", "plan contain", "2 7", "0/1 (0.1)"},
        FaceCase{"T20AttackingFieldStartsAtTwo", "bbl", "plan attack", "2 2", "0/2 (0.1)"},
        // ODI: Attack's two-to-four die plays and misses its 2; the field's Attack adds a go
        // on to the single die.
        FaceCase{"ODIAttackPlaysAndMissesTheTwo", "odi", "intent attack", "2 2 2", "0/0 (0.1)"},
        FaceCase{"ODIAttackingFieldGoesOnFromTheSingle", "odi", "plan attack", "2 3 4",
                 "0/4 (0.1)"},
        // Test: the field's Attack puts a six on the four-or-two die, a wicket on the three
        // die.
        FaceCase{"TestAttackingFieldsSix", "test", "plan attack", "3 2 4", "0/6 (0.1)"},
        FaceCase{"TestAttackingFieldsWicket", "test", "plan attack", "3 2 3 4", "1/0 (0.1)"},
        // Normal with Normal is the format's own dice, whatever was chosen before.
        FaceCase{"BackToNormal", "bbl", "intent attack;plan contain;intent normal;plan normal",
                 "2 1", "0/1 (0.1)"}),
    [](const auto& param) { return std::string(param.param.name); });

// The same face on the format's own dice is refused where the die has no such value.
TEST(ChosenFaces, AreNotTheFormatsOwnWithoutTheChoice) {
  const auto run =
      RunDriver(testing_support::T20Match("bbl", 4, 6, 2).Line("dice 3").Line("press bowl").text());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "dicecricket: line 9: scripted die 3 is outside the draw [1, 3)\n");
}

// Bowls an over by hand up to its last ball, leaving the change of bowler to the next frame.
std::string OverToItsLastBall() {
  std::string over;
  for (int ball = 0; ball < 5; ++ball) over += "press bowl\nframe\n";
  return over + "press bowl\n";
}

// An over's bowler as the player picks him: any card for the first over, then anyone under
// the quota but the bowler of the over just ended.
TEST(CaptainsBowler, BowlsTheOverHeIsPickedFor) {
  Script script;
  // The opening bowler is picked before the first frame; the dice still draw one.
  script.Line("captain 2").Line("press t20").Line("press bbl").Line("press continue");
  script.Line("bowler 3").Line("dice 5").Line("frame").Line("dump");
  script.Line(OverToItsLastBall()).Line("bowler 5").Line("frame").Line("dump");
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(TagOf(run.dumps[0], "bowler3"), "CurrentBowler");
  EXPECT_EQ(TagOf(run.dumps[0], "bowler5"), "Bowler");
  EXPECT_EQ(Component(run.dumps[0], "scorer", "Scoring")["chooseBowler"], 5) << "dice drawn";
  EXPECT_EQ(TagOf(run.dumps[1], "bowler5"), "CurrentBowler");
  EXPECT_EQ(TagOf(run.dumps[1], "bowler3"), "Bowler");
  EXPECT_EQ(run.dumps[1]["captain"]["nextBowler"], 0) << "a pick is for one over";
}

// A bowler held while an over is bowled takes the next one at its change, even when a
// simulate run makes the change inside its frames; the journal keeps the hold.
TEST(CaptainsBowler, HeldBowlsTheNextOverAfterASimulateRun) {
  Script script;
  script.Line("captain 2").Line("press t20").Line("press bbl").Line("press continue");
  script.Line("bowler 3").Line("frame").Line("press bowl").Line("frame").Line("hold 2");
  // The run bowls a ball a frame, and makes the change in the frame of the over's last ball.
  script.Line("press simulate").Line("frame 8").Line("dump").Line("journal");
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_NE(LabelText(run.dumps[0], "scoreline").find(" (1."), std::string::npos)
      << LabelText(run.dumps[0], "scoreline");
  EXPECT_EQ(TagOf(run.dumps[0], "bowler2"), "CurrentBowler") << "the dice give it to bowler 5";
  EXPECT_EQ(run.dumps[0]["captain"]["nextBowler"], 0) << "a hold is for one over";
  EXPECT_NE(run.out.find(R"(["h",2],["p","simulate"])"), std::string::npos) << run.out;
}

// The advice for each choice the player may make now, a line of JSON each: with both sides
// his, the batting side's intent and then the fielding side's plan; with one side, its own.
// The match, its dice and its dumps are as they were without it.
TEST(CaptainsAdvice, IsEachChoiceDueAndLeavesTheMatchAsItWas) {
  const auto script = [](const std::string& sides, bool advice) {
    const std::string ask = advice ? "advice\n" : "";
    return "captain " + sides + "\n" + testing_support::T20Match().text() + ask +
           "press bowl\nframe\n" + ask + "dump\n";
  };
  const auto split = [](const testing_support::DriverRun& run) {
    std::vector<nlohmann::json> dumps, advice;
    for (const nlohmann::json& line : run.dumps)
      (line.contains("scene") ? dumps : advice).push_back(line);
    return std::pair{dumps, advice};
  };
  const struct {
    const char* sides;
    std::vector<std::string> choices;  // each advice line's, in order
  } cases[] = {{"both", {"intent", "plan", "intent", "plan"}}, {"2", {"plan", "plan"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sides);
    const auto with = RunDriver(script(c.sides, true));
    const auto without = RunDriver(script(c.sides, false));
    ASSERT_EQ(with.exitCode, 0) << with.err;
    const auto [dumps, advice] = split(with);
    EXPECT_EQ(dumps, split(without).first);
    ASSERT_EQ(advice.size(), c.choices.size());
    for (std::size_t k = 0; k < advice.size(); ++k) {
      const nlohmann::json& line = advice[k];
      EXPECT_EQ(line["choice"], c.choices[k]);
      EXPECT_EQ(line["n"], 0);
      const std::string last = c.choices[k] == "intent" ? "defend" : "contain";
      ASSERT_EQ(line["options"].size(), 3u);
      for (std::size_t option = 0; option < 3; ++option) {
        const nlohmann::json& shown = line["options"][option];
        EXPECT_EQ(shown["name"], (std::array<std::string, 3>{"attack", "normal", last})[option]);
        EXPECT_GT(shown["win"].get<double>(), 0.0);
        EXPECT_LT(shown["win"].get<double>(), 1.0);
      }
    }
    if (advice.size() == 4) {
      EXPECT_NE(advice[0]["side"], advice[1]["side"]);
    }
  }
}

// Every choice that is not the player's to make, and every bowler who may not bowl, is one
// error line with its line number and exit status 2.
TEST(CaptainsChoices, NotThePlayersAreRefusedInOneLine) {
  const std::string start = "press t20\npress bbl\npress continue\nframe\n";
  const std::string firstOver = "press t20\npress bbl\npress continue\nbowler 1\nframe\n";
  // Bowler 1 bowls overs 1, 3, 5 and 7, bowler 2 the others; then bowler 1 again.
  std::string quota = "captain 2\n" + firstOver;
  for (int over = 1; over < 8; ++over) {
    quota += OverToItsLastBall() + "bowler " + std::to_string(over % 2 + 1) + "\nframe\n";
  }
  quota += OverToItsLastBall() + "bowler 1";
  const auto lastLine = [](const std::string& script) {
    return "line " + std::to_string(std::count(script.begin(), script.end(), '\n') + 1);
  };
  const std::string twoRunning = "captain 2\n" + firstOver + OverToItsLastBall() + "bowler 1";
  const struct {
    const char* name;
    std::string script;
    std::string error;
  } cases[] = {
      {"mode off", start + "intent attack", "line 5: Captain mode is off: no side has a captain"},
      {"set in a match", start + "captain 1",
       "line 5: Captain mode is set before the match starts"},
      {"advice, mode off", start + "advice", "line 5: Captain mode is off: no side has a captain"},
      {"advice, nobody's", "opponent shrewd\n" + start + "advice",
       "line 6: the player captains no side: no advice is his to take"},
      {"advice, no innings", "captain 1\nadvice",
       "line 2: no choice is due: no innings is in play"},
      {"advice, an argument", "captain 1\n" + start + "advice 3",
       "line 6: 'advice' takes at most 0 arguments"},
      {"unknown sides", "captain 3", "line 1: 'captain' takes 1, 2, both or none"},
      {"unknown level", "opponent clever", "line 1: 'opponent' takes dice, steady or shrewd"},
      {"before an innings", "captain both\nintent attack", "line 2: no innings is in play"},
      {"not batting", "captain 2\n" + start + "intent attack",
       "line 6: the player does not captain the batting side"},
      {"not fielding", "captain 1\n" + start + "plan contain",
       "line 6: the player does not captain the fielding side"},
      {"not fielding, bowler", "captain 1\n" + start + "bowler 2",
       "line 6: the player does not captain the fielding side"},
      {"unknown intent", "captain both\n" + start + "intent slog",
       "line 6: 'intent' takes attack, normal or defend"},
      {"unknown plan", "captain both\n" + start + "plan defend",
       "line 6: 'plan' takes attack, normal or contain"},
      {"no card", "captain both\n" + start + "bowler 7",
       "line 6: the bowler card must be from 1 to 6"},
      {"mid-over", "captain 2\n" + start + "press bowl\nbowler 2",
       "line 7: no over change is due: a bowler is picked before an over starts"},
      {"two running", twoRunning,
       lastLine(twoRunning) + ": bowler 1 may not bowl the next over: he bowled the last one"},
      {"quota", quota,
       lastLine(quota) + ": bowler 1 may not bowl the next over: he has bowled his 4 overs"},
      {"hold, no card", "captain 2\n" + firstOver + "hold 7",
       "line 7: the bowler card must be from 0 to 6"},
      {"hold, bowling", "captain 2\n" + firstOver + "press bowl\nhold 1",
       "line 8: bowler 1 may not bowl the next over: he is bowling this one"},
      {"hold, not fielding", "captain 1\n" + start + "hold 2",
       "line 6: the player does not captain the fielding side"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = RunDriver(c.script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "dicecricket: " + c.error + "\n");
  }
}

}  // namespace
