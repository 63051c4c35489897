/*
 * Checks single matches played without a screen, both by calling PlayQuickMatch in this process
 * and by running the program, which have to give the same text for the same seed. The printed text
 * is the only evidence used: ReadInnings turns it back into Innings, whose sums are held against
 * the printed totals. FiguresFor then gathers the same figures by player, so that
 * ExpectPlayerOfTheMatch can work out the award afresh. The remaining tests give the program good
 * and bad words and look at its output, its error line and its exit status.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "common/Driver.h"
#include "headless/QuickMatch.h"

namespace {

using headless::QuickMatch;
using session::Competition;
using testing_support::RunProgram;

TEST(QuickMatch, ReadsCompetitionsAndTeamsByNameOrIndexInAnyCase) {
  struct Case {
    std::string word;
    std::optional<Competition> competition;
  };
  // Case does not matter and a space at the end is forgiven, but the word has to be one of the
  // four competitions: a description such as "big bash" is not taken.
  for (const Case& c :
       {Case{"test", Competition::Test}, Case{"ODI", Competition::ODI},
        Case{"Bbl", Competition::BBL}, Case{"ipl", Competition::IPL}, Case{"t20", std::nullopt},
        Case{"", std::nullopt}, Case{"bbl ", Competition::BBL}, Case{"big bash", std::nullopt}}) {
    EXPECT_EQ(headless::ParseCompetition(c.word), c.competition) << c.word;
  }
  struct Team {
    Competition competition;
    std::string word;
    std::optional<int> index;
  };
  // An index is a single plain number from 0 to 7, so "8" is one too many and "07" is refused
  // although 7 is a team. Names may drop their space, as "superkings" does.
  for (const Team& t :
       {Team{Competition::BBL, "0", 0}, Team{Competition::BBL, "7", 7},
        Team{Competition::BBL, "8", std::nullopt}, Team{Competition::BBL, "-1", std::nullopt},
        Team{Competition::BBL, "07", std::nullopt}, Team{Competition::BBL, "sixers", 6},
        Team{Competition::BBL, "HEAT", 1}, Team{Competition::IPL, "Super Kings", 0},
        Team{Competition::IPL, "superkings", 0}, Team{Competition::Test, "new zealand", 3},
        Team{Competition::ODI, "West Indies", 7}, Team{Competition::Test, "Sixers", std::nullopt},
        Team{Competition::IPL, "", std::nullopt}}) {
    // A name counts only within its own competition: "sixers" is team 6 in the BBL and no team at
    // all in a Test.
    EXPECT_EQ(headless::ParseTeam(session::InfoOf(t.competition), t.word), t.index) << t.word;
  }
}

// One innings of a printed match, read back from the text.
struct Innings {
  std::string heading;
  std::string team;     // batting
  // These three are summed from the rows of the card, while wickets and runs below are read from
  // its total line. The tests compare the two sources.
  int battingRuns = 0;  // summed over the batters' figures
  int dismissals = 0;   // batters shown out, "b <bowler>"
  int bowlerWickets = 0;
  // They start at -1, which no sum can equal, so an innings whose total line is missing or not
  // recognised fails the comparison and does not pass as 0/0.
  int wickets = -1, runs = -1;                   // from the scoreline "W/R (O.B)"
  std::map<std::string, int> runsOf, wicketsOf;  // by the batter's and the bowler's name
};

// Names are printed in a column 18 wide, so a five-letter name arrives with 13 spaces after it.
// For a text of spaces alone the search gives npos, npos + 1 wraps to 0, and the whole text is
// erased.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Goes through the text line by line; a heading opens an innings and each later row counts towards
// the one opened last. A line that fits no pattern is passed over, so a change in the card's
// layout shows up as sums that do not agree, not as an error here.
std::vector<Innings> ReadInnings(const std::string& text) {
  std::vector<Innings> innings;
  std::istringstream lines(text);
  static const std::regex heading(R"(^(?:1st|2nd|3rd|4th) innings: (.+) batting$)");
  // The figures are optional, since a batter who did not bat has none. The text after "b " is
  // matched as shortly as possible: a greedy match would swallow the figures as well, the optional
  // group would stay empty and the runs would be lost.
  static const std::regex batter(
      R"(^  (\S.{17})(b .+?|not out|did not bat)\s*(?: +(\d+) +(\d+) +\d+ +\d+ +\S+)?$)");
  // The second group is the third number after the overs, the wickets.
  static const std::regex bowler(R"(^  (\S.{17}) *\d+\.\d +\d+ +\d+ +(\d+) +\S+$)");
  // Wickets come before runs here, as in 4/163 for four wickets and 163 runs.
  static const std::regex score(R"(^  Total: (\d+)/(\d+) \((\d+)\.(\d) ov, RR \S+\)$)");
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, m, heading)) {
      Innings opened;
      opened.heading = line;
      opened.team = m[1];
      innings.push_back(std::move(opened));
    } else if (innings.empty()) {
      // Lines above the first heading belong to no innings, and innings.back() on an empty list
      // would be undefined.
      continue;
    } else if (std::regex_match(line, m, score)) {
      innings.back().wickets = std::stoi(m[1]);
      innings.back().runs = std::stoi(m[2]);
    } else if (std::regex_match(line, m, bowler)) {
      innings.back().bowlerWickets += std::stoi(m[2]);
      innings.back().wicketsOf[Trimmed(m[1])] += std::stoi(m[2]);
    } else if (std::regex_match(line, m, batter)) {
      // Without figures nothing is added and the player gets no entry in runsOf.
      if (m[3].matched) innings.back().battingRuns += std::stoi(m[3]);
      if (m[3].matched) innings.back().runsOf[Trimmed(m[1])] += std::stoi(m[3]);
      // A row counts as a wicket only if its second column starts with "b "; "not out" and "did
      // not bat" do not.
      if (m[2].str().rfind("b ", 0) == 0) ++innings.back().dismissals;
    }
  }
  return innings;
}

struct MatchCase {
  Competition competition;
  int team1, team2;
  std::size_t innings;
  // The test relies on the groups in this order: 1 is "Match Tied" if it was a tie, 2 is the
  // winning team, 3 is the line of the player of the match. Further groups have to be
  // non-capturing or these numbers shift.
  std::regex result;
};

// GoogleTest finds this by its name and the argument's type, and shows the competition in its
// messages in place of the raw bytes of the struct.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << session::InfoOf(c.competition).name; }

class WholeMatch : public testing::TestWithParam<MatchCase> {};

// A player's runs and wickets for `team` over the printed innings.
struct Figures {
  int runs = 0, wickets = 0;
  bool played = false;
  // 35 runs and 2 wickets make 35 + 20 * 2 = 75 points.
  int Points() const { return runs + 20 * wickets; }
};
// A team's players bat in its own innings and bowl in those of the other side, so runs are taken
// where the team batted and wickets where it did not. This holds for two teams only. Figures add
// up over all innings, so both of a side's innings in a Test count.
std::map<std::string, Figures> FiguresFor(const std::vector<Innings>& innings,
                                          const std::string& team) {
  std::map<std::string, Figures> players;
  for (const Innings& i : innings) {
    for (const auto& [name, runs] : i.runsOf) {
      if (i.team == team) players[name].runs += runs, players[name].played = true;
    }
    for (const auto& [name, wickets] : i.wicketsOf) {
      if (i.team != team) players[name].wickets += wickets, players[name].played = true;
    }
  }
  return players;
}

// The player of the match is a player of the winning side (of either side in a tie) with the
// most runs plus 20 a wicket by the cards printed above, and his figures are those on them.
void ExpectPlayerOfTheMatch(const std::vector<Innings>& innings,
                            const std::vector<std::string>& sides, const std::string& line) {
  // Either part may be missing: "(45 runs, 2 wickets)", "(45 runs)" and "(3 wickets)" all match,
  // with the singular for one.
  static const std::regex named(
      R"(Player of the match: (.+) \((?:(\d+) runs?)?(?:, )?(?:(\d+) wickets?)?\)\n)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(line, m, named)) << line;
  // A part that is not printed counts as 0 and is compared as such with the card below.
  const Figures shown{m[2].matched ? std::stoi(m[2]) : 0, m[3].matched ? std::stoi(m[3]) : 0};
  int best = -1;
  std::optional<Figures> his;
  for (const std::string& side : sides) {
    for (const auto& [name, figures] : FiguresFor(innings, side)) {
      best = std::max(best, figures.Points());
      // In a tie both sides are searched and may each have a player of this name. The first one
      // found is kept unless a later one has just the points shown, so the figures decide which of
      // the two is meant.
      if (name == m[1] && (!his || figures.Points() == shown.Points())) his = figures;
    }
  }
  ASSERT_TRUE(his) << m[1] << " played for none of the sides";
  EXPECT_EQ(his->runs, shown.runs) << line;
  EXPECT_EQ(his->wickets, shown.wickets) << line;
  // Several players may share the highest points; whichever of them is named is accepted.
  EXPECT_EQ(his->Points(), best) << line;
}

// Every competition plays to its result, and each scorecard adds up: the batters' runs make
// the score, and as many batters are out as the score and the bowlers' figures say.
TEST_P(WholeMatch, PlaysToAResultWithScorecardsThatAddUp) {
  const MatchCase& c = GetParam();
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string text = headless::PlayQuickMatch({c.competition, c.team1, c.team2, seed});
    const auto innings = ReadInnings(text);
    // This has to end the test on failure, since the first two innings are used below to name the
    // sides of a tie.
    ASSERT_EQ(innings.size(), c.innings) << text;
    for (const Innings& i : innings) {
      SCOPED_TRACE(i.heading);
      // The batters' runs have to make up the whole total, so runs credited to no batter would
      // fail here.
      EXPECT_EQ(i.battingRuns, i.runs);
      EXPECT_EQ(i.dismissals, i.wickets);
      EXPECT_EQ(i.bowlerWickets, i.wickets);
    }
    std::smatch m;
    // The search finds the last such line and the + 1 steps over the newline before it. If there
    // is none, npos + 1 is 0 and the whole text goes to the match below, which fails and prints
    // it. The pattern must reach the end of the text, so nothing may follow the player of the
    // match.
    const std::string last = text.substr(text.rfind("\nResult: ") + 1);
    ASSERT_TRUE(std::regex_match(last, m, c.result)) << last;
    const bool tied = m[1].str() == "Match Tied";
    // After a tie no team is named as the winner, so both sides are taken from the first two
    // innings, which different teams bat.
    const std::vector<std::string> sides =
        tied ? std::vector<std::string>{innings[0].team, innings[1].team}
             : std::vector<std::string>{m[2]};
    ExpectPlayerOfTheMatch(innings, sides, m[3]);
  }
}

// The BBL and IPL name the winner in the result line itself, while an ODI and a Test say Team One
// or Team Two there and name the team only on the next line. That is why the winner is read from
// the "won by" line in all four.
INSTANTIATE_TEST_SUITE_P(
    Competitions, WholeMatch,
    testing::Values(
        MatchCase{Competition::BBL, 5, 6, 2,
                  std::regex("Result: (?:(?:Scorchers|Sixers) Wins|(Match Tied))\n"
                             "(?:(Scorchers|Sixers) won by .+\n)?(Player of the match: .+\n)")},
        MatchCase{
            Competition::IPL, 0, 7, 2,
            std::regex("Result: (?:(?:Super Kings|Hyderabad) Wins|(Match Tied))\n"
                       "(?:(Super Kings|Hyderabad) won by .+\n)?(Player of the match: .+\n)")},
        MatchCase{Competition::ODI, 1, 4, 2,
                  std::regex("Result: (?:Team (?:One|Two) Wins|(Match Tied))\n"
                             "(?:(England|South Africa) won by .+\n)?(Player of the match: .+\n)")},
        MatchCase{
            Competition::Test, 3, 0, 4,
            std::regex("Result: (?:Team (?:One|Two) Wins|(Match Tied))\n"
                       "(?:(New Zealand|Australia) won by .+\n)?(Player of the match: .+\n)")}),
    [](const testing::TestParamInfo<MatchCase>& match) {
      // The name becomes part of the test's own name and has to be unique within the suite, so a
      // second case for the same competition would need something more in it.
      return std::string(session::InfoOf(match.param.competition).name);
    });

TEST(QuickMatch, TheSameSeedPlaysTheSameMatch) {
  for (Competition competition : {Competition::BBL, Competition::Test}) {
    const QuickMatch match{competition, 2, 3, 99};
    const std::string first = headless::PlayQuickMatch(match);
    EXPECT_EQ(headless::PlayQuickMatch(match), first);
    // Only the seed differs, by one. The heading prints the seed, so this alone does not show that
    // the play differed.
    EXPECT_NE(headless::PlayQuickMatch({competition, 2, 3, 100}), first);
    EXPECT_EQ(
        first.substr(0, first.find('\n')),
        std::string(session::InfoOf(competition).name) + ": " +
            (competition == Competition::BBL ? "Hurricanes v Renegades" : "India v New Zealand") +
            " (seed 99)");
  }
}

TEST(SimCommand, PrintsTheSameMatchForTheSameSeedAsTheGameItself) {
  // The names are in mixed case and stand for teams 3 and 5, which the calls below give as
  // numbers.
  const auto run = RunProgram({"sim", "ipl", "Riders", "royals", "--seed", "2024"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_EQ(run.out, headless::PlayQuickMatch({Competition::IPL, 3, 5, 2024}));
  EXPECT_EQ(RunProgram({"sim", "IPL", "3", "5", "--seed", "2024"}).out, run.out);
}

TEST(SimCommand, AFreshSeedIsPrintedSoTheMatchCanBeReplayed) {
  const auto run = RunProgram({"sim", "bbl", "0", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::smatch m;
  const std::string first = run.out.substr(0, run.out.find('\n'));
  // The whole first line has to match, and the seed in it is the only way to learn which one the
  // program chose.
  ASSERT_TRUE(std::regex_match(first, m, std::regex(R"(BBL: Strikers v Heat \(seed (\d+)\))")))
      << first;
  // The heading names the seed, so the replay is the same down to its first line.
  EXPECT_EQ(RunProgram({"sim", "bbl", "0", "1", "--seed", m[1]}).out, run.out);
}

struct BadCase {
  std::vector<std::string> arguments;
  std::string error;  // a piece of the one-line message
};

// Shows a failing case as the command line that one would type.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << "dicecricket";
  for (const auto& argument : c.arguments) *os << ' ' << argument;
}

class BadArguments : public testing::TestWithParam<BadCase> {};

TEST_P(BadArguments, GiveOneLineAndStatusTwo) {
  const auto run = RunProgram(GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
  // rfind with position 0 looks at the start only, so the program's name has to open the message.
  EXPECT_EQ(run.err.rfind("dicecricket: ", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

// 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can hold, so it has to be
// refused and not wrapped round to 0. The seed is checked without any subcommand as well.
INSTANTIATE_TEST_SUITE_P(
    Sim, BadArguments,
    testing::Values(
        BadCase{{"sim", "t20", "0", "1"},
                "unknown competition 't20'; choose test, odi, bbl or ipl"},
        BadCase{{"sim", "bbl", "8", "1"}, "no team '8' in BBL; give 0-7 or one of Strikers, Heat"},
        BadCase{{"sim", "ipl", "0", "Heat"}, "no team 'Heat' in IPL"},
        BadCase{{"sim", "test", "-1", "2"}, ""}, BadCase{{"sim", "bbl", "0"}, "TEAM2"},
        BadCase{{"sim"}, "COMPETITION"}, BadCase{{"sim", "bbl", "0", "1", "2"}, ""},
        BadCase{{"sim", "bbl", "0", "1", "--seed", "soon"}, "--seed"},
        BadCase{{"sim", "bbl", "0", "1", "--seed", "-4"}, "the seed must be a whole number"},
        BadCase{{"sim", "bbl", "0", "1", "--seed", "18446744073709551616"},
                "not '18446744073709551616'"},
        BadCase{{"sim", "bbl", "0", "1", "--seed"}, "--seed"},
        BadCase{{"sim", "bbl", "0", "1", "--fast"}, "--fast"}, BadCase{{"--seed", "x"}, "--seed"},
        BadCase{{"play", "--colour"}, "--colour"}, BadCase{{"bowl"}, "bowl"},
        // Without a terminal the game says so instead of drawing into a file.
        BadCase{{"play", "--seed", "3"}, "play needs a terminal"},
        BadCase{{}, "needs a terminal"}));

TEST(SimCommand, HelpAndVersionAnswerAndExitZero) {
  const auto help = RunProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // Only the presence of these words is checked, so the help text may be reworded freely around
  // them.
  for (const char* word : {"play", "sim", "script", "--seed", "--version"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  const auto simHelp = RunProgram({"sim", "--help"});
  EXPECT_EQ(simHelp.exitCode, 0);
  EXPECT_NE(simHelp.out.find("COMPETITION"), std::string::npos);
  const auto version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Only the start is compared, so a new version number does not break the test.
  EXPECT_EQ(version.out.rfind("dicecricket ", 0), 0u);
}

}  // namespace
