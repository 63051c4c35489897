// The Cricsheet export, read back as the tools that load Cricsheet matches would: one match of
// each competition field by field, the same match from `sim` and from the driver, the date,
// and paths that cannot be written.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/Driver.h"
#include "result/Scorebook.h"
#include "session/Cricsheet.h"
#include "session/MatchPlayer.h"
#include "session/ScorebookView.h"
#include "session/Session.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::RunDriver;
using testing_support::RunProgram;

// 2025-12-23 00:00:00 UTC, and a second before midnight of the same day.
constexpr const char* kEpoch = "1766448000";
constexpr const char* kDate = "2025-12-23";

// Sets SOURCE_DATE_EPOCH for the programs a test runs, and takes it away after.
class DatedExport : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", kEpoch, 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

struct Competition {
  const char* word;  // as `sim` takes it
  const char* eventName;
  const char* matchType;
  int overs;  // 0: a Test, which has no overs field
  const char* teamType;
  std::size_t innings;
  int runLength;                  // balls in one simulate run
  std::vector<const char*> menu;  // the buttons from the mode menu to the team pickers
  const char* venue;              // the home ground of team 2, the first team
  const char* city;
};

const std::vector<Competition>& Competitions() {
  static const std::vector<Competition> all{
      {"bbl", "BBL", "T20", 20, "club", 2, 6, {"t20", "bbl"}, "Bellerive Oval", "Hobart"},
      {"ipl",
       "IPL",
       "T20",
       20,
       "club",
       2,
       6,
       {"t20", "ipl"},
       "Punjab Cricket Association Stadium",
       "Mohali"},
      {"odi", "ODI", "ODI", 50, "international", 2, 12, {"odi"}, "Wankhede Stadium", "Mumbai"},
      {"test",
       "Test",
       "Test",
       0,
       "international",
       4,
       30,
       {"test"},
       "Narendra Modi Stadium",
       "Ahmedabad"},
  };
  return all;
}

// One innings as `sim` prints it: the total line "Total: W/R (O.B ov, ...)".
struct PrintedTotal {
  int wickets, runs, balls;
};

std::vector<PrintedTotal> PrintedTotals(const std::string& text) {
  static const std::regex total(R"(\n  Total: (\d+)/(\d+) \((\d+)\.(\d) ov)");
  std::vector<PrintedTotal> totals;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), total);
       it != std::sregex_iterator(); ++it) {
    totals.push_back(
        {std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]) * 6 + std::stoi((*it)[4])});
  }
  return totals;
}

class EveryCompetition : public DatedExport, public ::testing::WithParamInterface<Competition> {};

// The export of a whole match holds every field, and its deliveries add up to the scorecard
// `sim` prints for the same match.
TEST_P(EveryCompetition, ExportsEveryFieldAndAgreesWithTheScorecard) {
  const Competition& c = GetParam();
  const std::vector<std::string> words{"sim", c.word, "2", "6", "--seed", "41"};
  const auto printed = RunProgram(words);
  ASSERT_EQ(printed.exitCode, 0) << printed.err;
  std::vector<std::string> exportWords = words;
  exportWords.insert(exportWords.end(), {"--cricsheet", "-"});
  const auto exported = RunProgram(exportWords);
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 1)
      << "the JSON alone, on one line";
  const json match = json::parse(exported.out);

  EXPECT_EQ(match["meta"], json({{"data_version", "1.1.0"}, {"created", kDate}, {"revision", 1}}));
  const json& info = match["info"];
  EXPECT_EQ(info["balls_per_over"], 6);
  EXPECT_EQ(info["dates"][0], kDate);
  EXPECT_EQ(info["season"], "2025");
  EXPECT_EQ(info["event"], json({{"name", c.eventName}}));
  EXPECT_EQ(info["gender"], "male");
  EXPECT_EQ(info["match_type"], c.matchType);
  if (c.overs > 0) {
    EXPECT_EQ(info["overs"], c.overs);
  } else {
    EXPECT_FALSE(info.contains("overs"));
  }
  EXPECT_EQ(info["team_type"], c.teamType);
  ASSERT_EQ(info["teams"].size(), 2u);
  const std::string first = info["teams"][0], second = info["teams"][1];
  for (const std::string& team : {first, second}) {
    ASSERT_TRUE(info["players"].contains(team)) << team;
    EXPECT_GE(info["players"][team].size(), 11u) << team;
  }
  EXPECT_EQ(info["venue"], c.venue);
  EXPECT_EQ(info["city"], c.city);
  EXPECT_FALSE(info.contains("match_type_number"))
      << "no match of the game has a place in such a count";
  // The first team bats first: it won the toss and chose to.
  EXPECT_EQ(info["toss"], json({{"winner", first}, {"decision", "bat"}}));
  const std::string heading = printed.out.substr(0, printed.out.find(" (seed"));
  EXPECT_NE(heading.find(first + " v " + second), std::string::npos) << heading;

  const auto totals = PrintedTotals(printed.out);
  const json& innings = match["innings"];
  int total = 0;  // balls in the match
  ASSERT_EQ(innings.size(), c.innings);
  ASSERT_EQ(totals.size(), c.innings);
  for (std::size_t i = 0; i < innings.size(); ++i) {
    SCOPED_TRACE("innings " + std::to_string(i + 1));
    const std::string batting = i % 2 == 0 ? first : second;
    const std::string fielding = i % 2 == 0 ? second : first;
    EXPECT_EQ(innings[i]["team"], batting);
    int runs = 0, wickets = 0, balls = 0, over = 0;
    for (const json& o : innings[i]["overs"]) {
      EXPECT_EQ(o["over"], over++);
      EXPECT_LE(o["deliveries"].size(), 6u);
      for (const json& d : o["deliveries"]) {
        ++balls;
        const auto& players = info["players"];
        for (const char* who : {"batter", "non_striker"}) {
          EXPECT_NE(std::find(players[batting].begin(), players[batting].end(), d[who]),
                    players[batting].end())
              << d;
        }
        EXPECT_NE(std::find(players[fielding].begin(), players[fielding].end(), d["bowler"]),
                  players[fielding].end())
            << d;
        EXPECT_EQ(d["runs"]["extras"], 0);
        EXPECT_EQ(d["runs"]["total"], d["runs"]["batter"]);
        runs += d["runs"]["total"].get<int>();
        if (d.contains("wickets")) {
          ++wickets;
          EXPECT_EQ(d["wickets"], json::array({{{"player_out", d["batter"]}, {"kind", "bowled"}}}));
        }
      }
    }
    EXPECT_EQ(runs, totals[i].runs);
    EXPECT_EQ(wickets, totals[i].wickets);
    EXPECT_EQ(balls, totals[i].balls);
    total += balls;
    if (c.overs > 0 && i == 1) {
      EXPECT_EQ(innings[i]["target"], json({{"runs", totals[0].runs + 1}, {"overs", c.overs}}));
    } else {
      EXPECT_FALSE(innings[i].contains("target"));
    }
  }

  // A Test lasts a day for every 90 overs, a limited-overs match one day.
  const std::size_t days = c.overs > 0 ? 1 : static_cast<std::size_t>((total + 539) / 540);
  EXPECT_EQ(info["dates"].size(), days) << total << " balls";

  // The outcome says what the margin line says.
  const json& outcome = info["outcome"];
  if (printed.out.find("Result: Match Tied") != std::string::npos) {
    EXPECT_EQ(outcome, json({{"result", "tie"}}));
  } else {
    std::smatch m;
    const std::regex margin(R"(\n(.+) won by (an innings and )?(\d+) (run|wicket)s?)");
    ASSERT_TRUE(std::regex_search(printed.out, m, margin)) << printed.out;
    EXPECT_EQ(outcome["winner"], m[1].str());
    json by = {{m[4].str() + "s", std::stoi(m[3])}};
    if (m[2].matched) by["innings"] = 1;
    EXPECT_EQ(outcome["by"], by);
  }
  // The player of the match is the one `sim` names under the result.
  std::smatch named;
  ASSERT_TRUE(std::regex_search(printed.out, named, std::regex("\nPlayer of the match: (.+) \\(")));
  EXPECT_EQ(info["player_of_match"], json::array({named[1].str()}));
}

// A script that plays the match `sim` plays: the same presses of simulate, so the same balls,
// read off the export's ball counts.
std::string ScriptFor(const Competition& c, const json& match) {
  std::ostringstream script;
  for (const char* button : c.menu) script << "press " << button << "\nframe\n";
  script << "select team1 2\nselect team2 6\npress continue\nframe\n";
  const json& innings = match["innings"];
  for (std::size_t i = 0; i < innings.size(); ++i) {
    int balls = 0;
    for (const json& over : innings[i]["overs"])
      balls += static_cast<int>(over["deliveries"].size());
    for (int run = 0; run < (balls + c.runLength - 1) / c.runLength; ++run) {
      script << "press simulate\nframe " << c.runLength + 2 << '\n';
    }
    script << "frame 3\n";
    if (i + 1 < innings.size()) script << "press next\nframe 2\n";
  }
  script << "scorebook\n";
  return script.str();
}

// The driver's `scorebook` prints the same match as `sim --cricsheet`, line for line.
TEST_P(EveryCompetition, TheDriverExportsTheSameMatchAsSim) {
  const Competition& c = GetParam();
  const auto exported = RunProgram({"sim", c.word, "2", "6", "--seed", "41", "--cricsheet", "-"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const auto driven = RunDriver(ScriptFor(c, json::parse(exported.out)), 41);
  ASSERT_EQ(driven.exitCode, 0) << driven.err;
  EXPECT_EQ(driven.out, exported.out);
}

INSTANTIATE_TEST_SUITE_P(Cricsheet, EveryCompetition, ::testing::ValuesIn(Competitions()),
                         [](const auto& param) { return std::string(param.param.word); });

// The day a Cricsheet date names, or nothing for a text that is not one.
std::optional<std::chrono::sys_days> DayOf(const json& date) {
  static const std::regex form(R"((\d{4})-(\d\d)-(\d\d))");
  std::smatch m;
  const std::string text = date.is_string() ? date.get<std::string>() : "";
  if (!std::regex_match(text, m, form)) return std::nullopt;
  const std::chrono::year_month_day day{std::chrono::year{std::stoi(m[1])},
                                        std::chrono::month{static_cast<unsigned>(std::stoi(m[2]))},
                                        std::chrono::day{static_cast<unsigned>(std::stoi(m[3]))}};
  if (!day.ok()) return std::nullopt;
  return std::chrono::sys_days{day};
}

// What the analytics readers that load Cricsheet files into tables take from every match, read
// the way they read it: the venue and city, the season and the days of play, each innings'
// first over and first ball, and a registry entry for every listed player. Returns what such a
// reader would fail on; nothing for a file it loads.
std::vector<std::string> ReaderProblems(const json& match) {
  std::vector<std::string> problems;
  const json& info = match.at("info");
  for (const char* key : {"toss", "player_of_match"}) {
    if (!info.contains(key)) problems.push_back(std::string("no ") + key);  // a KeyError
  }
  for (const char* key : {"venue", "city", "season"}) {
    if (!info.contains(key) || !info[key].is_string() || info[key].get<std::string>().empty()) {
      problems.push_back(std::string("no ") + key);
    }
  }
  if (info.contains("season") && match["meta"]["created"].get<std::string>().substr(0, 4) !=
                                     info["season"].get<std::string>()) {
    problems.push_back("the season is not the year of the export");
  }
  if (info.contains("match_type_number") && !info["match_type_number"].is_number_integer()) {
    problems.push_back("match_type_number is not a number");
  }
  const json& dates = info["dates"];
  if (!dates.is_array() || dates.empty()) problems.push_back("no dates");
  for (std::size_t i = 0; dates.is_array() && i < dates.size(); ++i) {
    const auto day = DayOf(dates[i]);
    if (!day) problems.push_back("a date that is none: " + dates[i].dump());
    if (i > 0 && day && DayOf(dates[i - 1]) &&
        *day != *DayOf(dates[i - 1]) + std::chrono::days{1}) {
      problems.push_back("days that do not follow one another: " + dates.dump());
    }
  }
  const json* people = nullptr;
  if (info.contains("registry") && info["registry"].contains("people")) {
    people = &info["registry"]["people"];
  } else {
    problems.push_back("no registry.people");
  }
  static const std::regex identifier("[0-9a-f]{8}");
  for (const auto& [team, players] : info["players"].items()) {
    for (const json& player : players) {
      if (people == nullptr) break;
      if (!people->contains(player.get<std::string>())) {
        problems.push_back("no registry entry for " + player.dump() + " of " + team);
      } else if (!std::regex_match((*people)[player.get<std::string>()].get<std::string>(),
                                   identifier)) {
        problems.push_back("an identifier of another form for " + player.dump());
      }
    }
  }
  for (const json& innings : match["innings"]) {
    if (!innings.contains("overs") || innings["overs"].empty() ||
        innings["overs"][0]["deliveries"].empty()) {
      problems.push_back("an innings without a ball: " + innings.dump());
    }
  }
  return problems;
}

// Every export loads into the readers that build tables from Cricsheet files: matches of every
// competition, a Test won by an innings (no fourth innings is played) and a side playing
// itself.
TEST_F(DatedExport, EveryExportLoadsInTheTableReaders) {
  const std::vector<std::vector<std::string>> matches{
      {"bbl", "0", "1", "16"},  {"ipl", "4", "7", "3"},   {"odi", "5", "1", "8"},
      {"test", "2", "6", "41"}, {"test", "0", "1", "31"}, {"bbl", "3", "3", "2"},
      {"test", "7", "7", "5"},
  };
  for (const auto& m : matches) {
    const std::string name = m[0] + " " + m[1] + " " + m[2] + " --seed " + m[3];
    SCOPED_TRACE(name);
    const auto run = RunProgram({"sim", m[0], m[1], m[2], "--seed", m[3], "--cricsheet", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json match = json::parse(run.out);
    EXPECT_EQ(ReaderProblems(match), std::vector<std::string>{});
  }
}

// A player has the same identifier in every match he plays for his side.
TEST_F(DatedExport, RegistryIdentifiersAreTheSameInEveryMatch) {
  const auto people = [](const std::vector<std::string>& words) {
    std::vector<std::string> all{"sim"};
    all.insert(all.end(), words.begin(), words.end());
    all.insert(all.end(), {"--cricsheet", "-"});
    const auto run = RunProgram(all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const json match = json::parse(run.out);
    return std::make_pair(match["info"]["players"], match["info"]["registry"]["people"]);
  };
  const auto [firstPlayers, first] = people({"bbl", "0", "1", "--seed", "5"});
  const auto [againPlayers, again] = people({"bbl", "4", "0", "--seed", "9"});
  for (const json& name : firstPlayers["Strikers"]) {
    EXPECT_EQ(first[name.get<std::string>()], again[name.get<std::string>()]) << name;
  }
  EXPECT_NE(first[firstPlayers["Strikers"][0].get<std::string>()],
            first[firstPlayers["Heat"][0].get<std::string>()]);
}

// A Test won by an innings bowls no ball in the fourth innings: `sim` prints three innings,
// and the export holds three, with the win by an innings as its outcome.
TEST_F(DatedExport, ATestWonByAnInningsRecordsNoFourthInnings) {
  const std::vector<std::string> words{"sim", "test", "0", "1", "--seed", "31"};
  const auto printed = RunProgram(words);
  ASSERT_EQ(printed.exitCode, 0) << printed.err;
  EXPECT_NE(printed.out.find("\nEngland won by an innings and 228 runs\n"), std::string::npos)
      << printed.out;
  EXPECT_NE(printed.out.find("3rd innings: Australia batting"), std::string::npos);
  EXPECT_EQ(printed.out.find("4th innings"), std::string::npos) << printed.out;
  EXPECT_EQ(PrintedTotals(printed.out).size(), 3u);

  std::vector<std::string> exportWords = words;
  exportWords.insert(exportWords.end(), {"--cricsheet", "-"});
  const auto exported = RunProgram(exportWords);
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const json match = json::parse(exported.out);
  ASSERT_EQ(match["innings"].size(), 3u);
  EXPECT_EQ(match["innings"][2]["team"], "Australia");
  EXPECT_EQ(match["info"]["outcome"],
            json({{"winner", "England"}, {"by", {{"innings", 1}, {"runs", 228}}}}));

  // The scorecard a front end draws has the same three innings.
  std::optional<json> view;
  session::PlayThroughScenes({session::Competition::Test, 0, 1, 31},
                             [&view](const session::InningsEnd& end) {
                               if (!end.matchOver) return;
                               view = session::ScorebookView(*end.game.record());
                             });
  ASSERT_TRUE(view);
  EXPECT_EQ((*view)["state"], "won");
  EXPECT_EQ((*view)["innings"].size(), 3u);
}

TEST_F(DatedExport, AFileIsWrittenWholeBesideTheScorecard) {
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("cricsheet-export-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "match.json";
  const auto run =
      RunProgram({"sim", "bbl", "0", "1", "--seed", "5", "--cricsheet", file.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Result: "), std::string::npos) << "the scorecard still prints";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            RunProgram({"sim", "bbl", "0", "1", "--seed", "5", "--cricsheet", "-"}).out);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

// A path that cannot be written, or a date that cannot be read, is one line and status 2
// before any match is played; a file already there is left as it was.
TEST_F(DatedExport, BadPathsAndDatesStopBeforeTheMatch) {
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("cricsheet-bad-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const std::string& path :
       {(dir / "missing" / "match.json").string(), dir.string(), std::string()}) {
    const auto run = RunProgram({"sim", "bbl", "0", "1", "--seed", "5", "--cricsheet", path});
    EXPECT_EQ(run.exitCode, 2) << path;
    EXPECT_TRUE(run.out.empty()) << path << ": " << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("dicecricket: cannot write", 0), 0u) << run.err;
  }
  setenv("SOURCE_DATE_EPOCH", "yesterday", 1);
  const auto run = RunProgram({"sim", "bbl", "0", "1", "--cricsheet", "-"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("SOURCE_DATE_EPOCH"), std::string::npos) << run.err;
  const auto driven = RunDriver("press test\nframe\npress continue\nscorebook\n");
  EXPECT_EQ(driven.exitCode, 2);
  EXPECT_NE(driven.err.find("line 4: SOURCE_DATE_EPOCH"), std::string::npos) << driven.err;
  fs::remove_all(dir);
}

TEST(CricsheetDate, FromSourceDateEpochOrToday) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "1970-01-01"},
      {"1766448000", "2025-12-23"},
      {"1766534399", "2025-12-23"},
      {"951782400", "2000-02-29"},
  };
  for (const auto& [epoch, date] : cases) {
    setenv("SOURCE_DATE_EPOCH", epoch, 1);
    std::string error;
    EXPECT_EQ(session::ExportDate(error), date) << epoch;
  }
  for (const char* bad : {"", "-1", "12x", "99999999999999"}) {
    setenv("SOURCE_DATE_EPOCH", bad, 1);
    std::string error;
    EXPECT_FALSE(session::ExportDate(error)) << bad;
    EXPECT_NE(error.find("SOURCE_DATE_EPOCH"), std::string::npos);
  }
  unsetenv("SOURCE_DATE_EPOCH");
  std::string error;
  const auto today = session::ExportDate(error);
  ASSERT_TRUE(today);
  EXPECT_TRUE(std::regex_match(*today, std::regex(R"(\d{4}-\d\d-\d\d)"))) << *today;
}

// Outside a match there is nothing to export: one line, and the script stops.
TEST(CricsheetDriver, NoMatchNoScorebook) {
  const auto run = RunDriver("scorebook\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 1: no match to export"), std::string::npos) << run.err;
}

}  // namespace
