/*
 * Checks what the batter cards, bowler cards and team labels show as a match goes on: names,
 * colours, figures and dismissals. Most tests write a script that fixes the dice before the balls
 * that use them, run the real program once and compare its dumps, which come back in the order of
 * the script's dump lines. The last test plays in-process instead, because it has to set a flag
 * that no script line here sets.
 */
#include <gtest/gtest.h>

#include "cards/Batter.h"
#include "common/Driver.h"
#include "common/Player.h"
#include "common/Script.h"
#include "setup/Competition.h"
#include "setup/Rosters.h"
#include "setup/TeamSelection.h"

namespace {

using nlohmann::json;
using testing_support::Component;
using testing_support::LabelText;
using testing_support::MatchOf;
using testing_support::RunDriver;
using testing_support::Script;
using testing_support::T20Match;
using testing_support::TagOf;
using testing_support::Visible;

// The four numbers are red, green, blue and alpha, compared exactly with the constants below.
std::vector<float> Colour(const json& dump, int pos) {
  return testing_support::WidgetNamed(dump, "batter" + std::to_string(pos) + ".background")["color"]
      .get<std::vector<float>>();
}
// Yellow marks the batter on strike, white the one at the other end, and grey a batter who is out
// or still to come in.
const std::vector<float> kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const std::vector<float> kWhite{1, 1, 1, 1};
const std::vector<float> kGrey{0.5f, 0.5f, 0.5f, 1};

// `competition` drives the script and `id` finds the expected rosters, so the two have to name the
// same competition. The team numbers serve both as dropdown indices and as roster indices.
struct NamesCase {
  const char* name;
  const char* competition;  // "bbl", "ipl", "odi", "test"
  cricket::Competition id;
  int team1, team2;
  const char* wicket;  // the dice of a wicket
};

class CardNames : public ::testing::TestWithParam<NamesCase> {};

// The first team bats and the second bowls; then they change over, every innings.
TEST_P(CardNames, ComeFromTheBattingAndFieldingSidesOfEachInnings) {
  const NamesCase& c = GetParam();
  // The two leagues are reached through the t20 button, so their script needs one press more than
  // an ODI or a Test.
  const bool t20 = std::string(c.competition) == "bbl" || std::string(c.competition) == "ipl";
  Script script = t20 ? T20Match(c.competition, c.team1, c.team2, 1)
                      : MatchOf(c.competition, c.team1, c.team2, 1);
  const int innings = std::string(c.competition) == "test" ? 4 : 2;
  for (int i = 1; i <= innings; ++i) {
    script.Line("dump");
    // The last innings is only looked at as it starts, so no wickets are bowled in it.
    if (i == innings) break;
    // Ten wickets are the quickest way to end an innings. The dice are set before each press,
    // which uses them up.
    for (int w = 0; w < 10; ++w)
      script.Line(std::string("dice ") + c.wicket).Line("press bowl").Line("frame");
    // The frame after the press lets the new innings run once before the next dump reads its
    // cards.
    script.Line("frame").Line("press next").Line("frame");
  }
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // An assertion rather than an expectation, since the loop below indexes the dumps by innings.
  ASSERT_EQ(static_cast<int>(run.dumps.size()), innings);
  const auto& info = cricket::InfoOf(c.id);
  for (int i = 0; i < innings; ++i) {
    // The sides simply alternate: in a Test, i = 0 and 2 have team1 batting, and i = 1 and 3 have
    // team2.
    const bool firstTeamBats = i % 2 == 0;
    const auto& batting =
        cricket::RosterTextsOf(cricket::RosterAt(info, firstTeamBats ? c.team1 : c.team2));
    const auto& fielding =
        cricket::RosterTextsOf(cricket::RosterAt(info, firstTeamBats ? c.team2 : c.team1));
    // Cards count from 1 and rosters from 0, so batter1 is held against batters[0] and batter11
    // against batters[10].
    for (int pos = 1; pos <= 11; ++pos) {
      EXPECT_EQ(LabelText(run.dumps[i], "batter" + std::to_string(pos) + ".name"),
                batting.batters[pos - 1])
          << "innings " << i + 1 << " batter " << pos;
    }
    for (int pos = 1; pos <= 6; ++pos) {
      EXPECT_EQ(LabelText(run.dumps[i], "bowler" + std::to_string(pos) + ".name"),
                fielding.bowlers[pos - 1])
          << "innings " << i + 1 << " bowler " << pos;
    }
  }
}

// A wicket takes two dice in a T20, four in an ODI and five in a Test. The cases with one team on
// both sides check that the cards still fill when the rosters are the same.
INSTANTIATE_TEST_SUITE_P(
    Sides, CardNames,
    ::testing::Values(NamesCase{"BBL", "bbl", cricket::Competition::BBL, 4, 6, "2 5"},
                      NamesCase{"BBLSameTeamTwice", "bbl", cricket::Competition::BBL, 3, 3, "2 5"},
                      NamesCase{"IPL", "ipl", cricket::Competition::IPL, 7, 0, "2 5"},
                      NamesCase{"ODI", "odi", cricket::Competition::ODI, 5, 2, "2 2 5 1"},
                      NamesCase{"Test", "test", cricket::Competition::Test, 6, 1, "3 2 3 2 1"},
                      NamesCase{"TestSameTeamTwice", "test", cricket::Competition::Test, 0, 0,
                                "3 2 3 2 1"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Cards, ColoursAndFiguresFollowTheInnings) {
  Script script = T20Match("bbl", 4, 6, 2);
  // The opening bowler's die was 2, so bowler2 has the ball; the dice 2 4 make the first ball a
  // four.
  script.Line("dump").Line("dice 2 4").Line("press bowl").Line("frame").Line("dump");
  // Five balls share these six dice: 2 1 is a single, then each lone 1 is a dot. With the four
  // before them they complete the over, and the 5 draws the next bowler.
  script.Line("dice 2 1 1 1 1 1").Repeat(5, "press bowl").Line("dice 5").Line("frame").Line("dump");
  script.Line("frame").Line("dump");
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& start = run.dumps[0];
  EXPECT_EQ(Colour(start, 1), kYellow);
  EXPECT_EQ(Colour(start, 2), kWhite);
  for (int pos = 3; pos <= 11; ++pos) EXPECT_EQ(Colour(start, pos), kGrey) << pos;
  for (int pos = 1; pos <= 11; ++pos) {
    // A batter's figures read runs (balls faced); a bowler's read wickets/runs (overs.balls).
    EXPECT_EQ(LabelText(start, "batter" + std::to_string(pos) + ".figures"), "0 (0)");
    EXPECT_FALSE(Visible(start, "batter" + std::to_string(pos) + ".out"));
  }
  for (int pos = 1; pos <= 6; ++pos) {
    EXPECT_EQ(LabelText(start, "bowler" + std::to_string(pos) + ".figures"), "0/0 (0.0)");
  }
  const json& four = run.dumps[1];
  EXPECT_EQ(LabelText(four, "batter1.figures"), "4 (1)");
  EXPECT_EQ(LabelText(four, "bowler2.figures"), "0/4 (0.1)");
  // A single, then four dots: the batters have crossed, and the finished over reads as a
  // whole one even before it is handed on.
  const json& sixth = run.dumps[2];
  // Batter1 made 4 and 1 from the first two balls, and the dots after that were faced by batter2.
  // The bowler gave 5 in six balls, shown as 1.0 and not 0.6.
  EXPECT_EQ(LabelText(sixth, "batter1.figures"), "5 (2)");
  EXPECT_EQ(LabelText(sixth, "bowler2.figures"), "0/5 (1.0)");
  EXPECT_EQ(Colour(sixth, 2), kYellow);
  EXPECT_EQ(LabelText(sixth, "bowler5.figures"), "0/0 (0.0)");
  const json& handedOn = run.dumps[3];
  EXPECT_EQ(LabelText(handedOn, "bowler2.figures"), "0/5 (1.0)");
  EXPECT_EQ(TagOf(handedOn, "bowler5"), "CurrentBowler");
  EXPECT_EQ(Colour(handedOn, 1), kYellow);  // the over's end swapped them back
  EXPECT_EQ(Colour(handedOn, 2), kWhite);
}

TEST(Cards, DismissalsBringTheNextBatterInOnStrikeWithTheBowlersName) {
  // Number one out first; then number two, with five in: six comes next.
  Script script = T20Match("bbl", 4, 6, 2);
  script.Line("dice 2 5").Line("press bowl").Line("frame").Line("dump");  // 1 out, 3 in
  // Batter3's single brings batter2 to the striker's end; without it the next wicket would take
  // batter3.
  script.Line("dice 2 1").Line("press bowl").Line("frame");               // 2 on strike
  script.Line("dice 2 5").Line("press bowl").Line("frame").Line("dump");  // 2 out, 4 in
  const auto run = RunDriver(script.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& first = run.dumps[0];
  // The expected name comes from the bowler's own component, so the test does not depend on who is
  // in the roster.
  const std::string bowler = Component(first, "bowler2", "Bowler")["bowlerName"];
  EXPECT_EQ(TagOf(first, "batter1"), "OutBatter");
  EXPECT_EQ(Colour(first, 1), kGrey);
  EXPECT_EQ(LabelText(first, "batter1.out"), bowler);
  EXPECT_TRUE(Visible(first, "batter1.out"));
  EXPECT_EQ(Colour(first, 3), kYellow);
  EXPECT_EQ(Colour(first, 2), kWhite);
  // The ball that takes the wicket counts as one faced.
  EXPECT_EQ(LabelText(first, "batter1.figures"), "0 (1)");
  const json& second = run.dumps[1];
  EXPECT_EQ(TagOf(second, "batter2"), "OutBatter");
  // Batter3 is already in, so the next in order is batter4, and batter5 keeps the tag of one still
  // waiting.
  EXPECT_EQ(TagOf(second, "batter4"), "CurrentBatter");
  EXPECT_EQ(Colour(second, 4), kYellow);
  EXPECT_EQ(Colour(second, 3), kWhite);
  EXPECT_EQ(TagOf(second, "batter5"), "Batter");
}

TEST(Cards, TheTenthDismissalOfEveryCompetitionIsShownAndBringsNobodyIn) {
  struct Case {
    const char* button;
    const char* wicket;
  };
  for (const Case& c : {Case{"t20", "2 5"}, Case{"odi", "2 2 5 1"}, Case{"test", "3 2 3 2 1"}}) {
    // Here t20 stands for a BBL match; the other two buttons name their competition themselves.
    Script script =
        std::string(c.button) == "t20" ? T20Match("bbl", 0, 1, 1) : MatchOf(c.button, 0, 1, 1);
    for (int w = 0; w < 10; ++w)
      script.Line(std::string("dice ") + c.wicket).Line("press bowl").Line("frame");
    const auto run = RunDriver(script.Line("frame").Line("dump").text());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json& dump = run.dumps[0];
    int out = 0, in = 0;
    for (int pos = 1; pos <= 11; ++pos) {
      const std::string card = "batter" + std::to_string(pos);
      const std::string tag = TagOf(dump, card);
      // Each comparison adds 1 or 0, which counts the cards with that tag.
      out += tag == "OutBatter";
      in += tag == "CurrentBatter";
      EXPECT_EQ(Visible(dump, card + ".out"), tag == "OutBatter") << c.button << " " << card;
    }
    // Ten of the eleven are out, so the one current batter left is the partner of the last man
    // dismissed.
    EXPECT_EQ(out, 10) << c.button;
    EXPECT_EQ(in, 1) << c.button;
  }
}

TEST(TeamLabels, NameTheBattingAndBowlingSides) {
  struct Case {
    const char* league;
    int team1, team2;
    const char* first;   // batting label in the first innings
    const char* second;  // bowling label in the first innings
  };
  for (const Case& c :
       {Case{"bbl", 4, 6, "Stars", "Sixers"}, Case{"ipl", 0, 5, "Super Kings", "Royals"},
        Case{"bbl", 2, 2, "Hurricanes", "Hurricanes"}}) {
    Script script = T20Match(c.league, c.team1, c.team2, 1);
    script.Line("dump");
    // Ten wickets end the first innings, so that the second dump shows the sides changed over.
    for (int w = 0; w < 10; ++w) script.Line("dice 2 5").Line("press bowl").Line("frame");
    script.Line("frame").Line("press next").Line("frame").Line("dump");
    const auto run = RunDriver(script.text());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LabelText(run.dumps[0], "team.batting"), c.first);
    EXPECT_EQ(LabelText(run.dumps[0], "team.bowling"), c.second);
    // The same two names are expected with their places exchanged; with Hurricanes against
    // Hurricanes, both labels stay the same.
    EXPECT_EQ(LabelText(run.dumps[1], "team.batting"), c.second);
    EXPECT_EQ(LabelText(run.dumps[1], "team.bowling"), c.first);
  }
}

// Two first-team flags of a kind, as no selection screen sets them: each reader follows its
// own order, and the later match wins.
TEST(Cards, WithTwoFlagsOfAKindTheLaterRowInTheCardsOrderDecides) {
  // `picked` is chosen in the dropdown and `extra` is set straight on the component, so both flags
  // are on when the match starts.
  struct Case {
    int picked, extra;  // team indices set as first team
    int cardsFrom;      // the team whose batters the cards show
    const char* label;  // the batting label, which tests the teams in index order
  };
  // The cards test Heat before Thunder, and Thunder before Sixers.
  for (const Case& c : {Case{1, 7, 7, "Thunder"}, Case{6, 7, 6, "Thunder"}}) {
    testing_support::Player player(1);
    player.Press("t20");
    player.Press("bbl");
    player.Select("team1", c.picked);
    player.Select("team2", 0);
    // The flag has to be set before continue, which starts the match.
    auto* selection = player.Find<cricket::BBLTeamSelect>("umpire");
    if (c.extra == 7) selection->isThunder = true;
    player.Press("continue");
    player.platform().RunFrame();
    const auto& expected = cricket::RosterTextsOf(
        cricket::RosterAt(cricket::InfoOf(cricket::Competition::BBL), c.cardsFrom));
    // The first and last cards together show that the whole list comes from one team.
    EXPECT_EQ(player.Text("batter1.name"), expected.batters[0]) << c.picked;
    EXPECT_EQ(player.Text("batter11.name"), expected.batters[10]) << c.picked;
    EXPECT_EQ(player.Text("team.batting"), c.label) << c.picked;
  }
}

}  // namespace
