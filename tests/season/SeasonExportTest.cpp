#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "season/SeasonCommand.h"
#include "season/SeasonExport.h"
#include "session/MatchPlayer.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A folder of this test process's own: builds tested at once on one machine never share one.
fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A file that is missing, empty or cut short makes the parse throw, which is how a caller can use
// this as a check that a file is whole.
Json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// The players a side lists in a Cricsheet file.
bool Lists(const Json& info, const Json& team, const Json& player) {
  const Json& players = info["players"][team.get<std::string>()];
  return std::find(players.begin(), players.end(), player) != players.end();
}

struct ExportCase {
  const char* competition;
  const char* eventName;
  std::size_t matches;
  std::vector<std::string> playoffStages;  // as the archive words them, in order
  int superOverTies;                       // -1: not counted
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.competition; }

class SeasonExport : public ::testing::TestWithParam<ExportCase> {};

// The season's JSON and its Cricsheet files tell the same story, match by match, under the
// archive's names and conventions: a file a match named by competition, seed and number, a
// league match by its number and a play-off by its stage, and a player of the match who played
// for the side that won.
TEST_P(SeasonExport, EveryMatchIsWrittenUnderItsOwnNameAndReadsBackAsTheSeasonHasIt) {
  const ExportCase& c = GetParam();
  const fs::path dir = FreshDir(std::string("season-export-") + c.competition);
  season::SeasonCommandOptions options;
  options.seed = 7;
  options.json = true;
  options.cricsheetDir = dir.string();
  std::ostringstream out, err;
  ASSERT_EQ(season::RunSeasonCommand(c.competition, options, out, err), 0) << err.str();
  const Json doc = Json::parse(out.str());
  const Json& matches = doc["matches"];
  ASSERT_EQ(matches.size(), c.matches);
  std::set<std::string> files, expectedFiles;
  for (const auto& entry : fs::directory_iterator(dir)) files.insert(entry.path().filename());
  for (std::size_t n = 1; n <= c.matches; ++n) {
    expectedFiles.insert(std::string(c.competition) + "-7-" + std::to_string(n) + ".json");
  }
  EXPECT_EQ(files, expectedFiles);  // no temporary file left, no other name
  int tied = 0;                     // ties settled by a super over
  std::vector<std::string> stages;
  for (const Json& match : matches) {
    const int number = match["number"];
    SCOPED_TRACE(number);
    const Json sheet =
        ReadJson(dir / (std::string(c.competition) + "-7-" + std::to_string(number) + ".json"));
    const Json& info = sheet["info"];
    const Json& event = info["event"];
    EXPECT_EQ(event["name"], c.eventName);
    if (match["stage"] == "league" || match["stage"] == "group") {
      EXPECT_EQ(event["match_number"], number);
      EXPECT_FALSE(event.contains("stage")) << event;
      EXPECT_EQ(event.value("group", ""), match["group"].is_null() ? "" : match["group"]);
    } else {
      EXPECT_FALSE(event.contains("match_number")) << event;
      stages.push_back(event.value("stage", ""));
    }
    EXPECT_EQ(info["toss"], match["toss"]);
    EXPECT_EQ(info["teams"][0], match["innings"][0]["team"]);
    std::size_t played = 0, superOvers = 0;
    for (const Json& innings : sheet["innings"]) {
      if (innings.value("super_over", false)) {
        ++superOvers;
        continue;
      }
      const Json& expected = match["innings"][played++];
      EXPECT_EQ(innings["team"], expected["team"]);
      int runs = 0, balls = 0;
      for (const Json& over : innings["overs"]) {
        for (const Json& ball : over["deliveries"]) {
          runs += ball["runs"]["total"].get<int>();
          ++balls;
        }
      }
      EXPECT_EQ(runs, expected["runs"]);
      EXPECT_EQ(balls, expected["balls"]);
    }
    EXPECT_EQ(played, match["innings"].size());
    EXPECT_EQ(superOvers, 2 * match["superOvers"].size());
    if (superOvers > 0) {
      ++tied;
      EXPECT_EQ(info["outcome"]["result"], "tie");
      EXPECT_EQ(info["outcome"]["eliminator"], match["winner"]);
    } else if (match["winner"].is_null()) {
      EXPECT_EQ(info["outcome"], Json({{"result", "tie"}}));
    } else {
      EXPECT_EQ(info["outcome"]["winner"], match["winner"]);
    }
    // Of the side that won the match, or of either in a tie, a super over or none.
    ASSERT_EQ(info["player_of_match"].size(), 1u) << info;
    const Json& player = info["player_of_match"][0];
    if (match["winner"].is_null() || superOvers > 0) {
      EXPECT_TRUE(Lists(info, info["teams"][0], player) || Lists(info, info["teams"][1], player));
    } else {
      EXPECT_TRUE(Lists(info, match["winner"], player)) << player << " of " << match["winner"];
    }
  }
  EXPECT_EQ(stages, c.playoffStages);
  if (c.superOverTies >= 0) {
    EXPECT_EQ(tied, c.superOverTies);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Export, SeasonExport,
    ::testing::Values(
        ExportCase{"bbl", "BBL", 44, {"Qualifier", "Knockout", "Challenger", "Final"}, 2},
        ExportCase{"ipl", "IPL", 60, {"Qualifier 1", "Eliminator", "Qualifier 2", "Final"}, -1},
        ExportCase{"odi", "ODI", 15, {"Semi Final", "Semi Final", "Final"}, -1},
        ExportCase{"test", "Test", 29, {"Final"}, -1}),
    [](const auto& param) { return std::string(param.param.competition); });

// A tied match's super overs become innings of their own, marked, with the eliminator.
TEST(Export, SuperOversAreInningsMarkedAsSuch) {
  session::MatchPlayer player;
  const season::SeasonOptions options = season::CricsheetOptions("2026-12-24");
  season::MatchResult match = season::PlayFixture(
      player, {session::Competition::IPL, 3}, {7, season::Stage::Final, 0, 2, 5}, true, options);
  // Made a tie after the fact: one pair of super overs that the batting-second side won.
  season::SuperOverInnings first;
  first.team = match.batSecond;
  first.batters = {"A", "B", "C"};
  first.bowler = "D";
  first.runs = 4;
  first.balls = {{0, 1, 4, false}, {0, 1, 0, true}, {2, 1, 0, true}};
  first.wickets = 2;
  season::SuperOverInnings second = first;
  second.team = match.batFirst;
  second.runs = 6;
  second.wickets = 0;
  second.balls = {{0, 1, 6, false}};
  match.superOvers = {{first, second}};
  match.winner = match.batFirst;

  const Json sheet = Json::parse(season::SeasonCricsheet(session::Competition::IPL, match));
  const Json& innings = sheet["innings"];
  ASSERT_EQ(innings.size(), match.innings.size() + 2);
  const Json& over = innings[innings.size() - 2];
  EXPECT_EQ(over["super_over"], true);
  const Json& balls = over["overs"][0]["deliveries"];
  ASSERT_EQ(balls.size(), 3u);
  EXPECT_EQ(balls[1]["wickets"][0]["player_out"], "A");
  EXPECT_EQ(balls[2]["batter"], "C");
  EXPECT_EQ(balls[2]["bowler"], "D");
  EXPECT_EQ(sheet["info"]["outcome"]["result"], "tie");
  EXPECT_EQ(sheet["info"]["event"], Json({{"name", "IPL"}, {"stage", "Final"}}));
}

TEST(Export, AFolderThatCannotTakeTheFilesIsRefusedBeforeTheSeasonIsPlayed) {
  const fs::path dir = FreshDir("season-export-bad");
  const fs::path file = dir / "plain";
  std::ofstream(file) << "x";
  // One target exists but is a plain file, the other does not exist at all. Neither is accepted,
  // so the command does not create a missing folder.
  for (const fs::path& target : {file, dir / "missing"}) {
    season::SeasonCommandOptions options;
    options.seed = 1;
    options.cricsheetDir = target.string();
    std::ostringstream out, err;
    EXPECT_EQ(season::RunSeasonCommand("ipl", options, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// A match's name in the folder taken by what is not a regular file (a FIFO would hold the
// export until someone read it) is refused before the season is played: nothing is written,
// nothing in the folder changes, and other entries that are no match's file do not count.
TEST(Export, AnEntryInTheWayIsRefusedBeforeTheSeasonIsPlayed) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"a link to a FIFO",
       [](const fs::path& at) {
         ASSERT_EQ(::mkfifo((at.parent_path() / "pipe").c_str(), 0600), 0);
         fs::create_symlink("pipe", at);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
#ifdef __EMSCRIPTEN__
    if (std::string_view(c.name) != "a folder") continue;  // FIFOs are the native system's
#endif
    const fs::path dir = FreshDir("season-export-in-the-way");
    std::ofstream(dir / "test-1-1.json") << "old";
    fs::create_directory(dir / "other-seasons");
    c.make(dir / "test-1-2.json");
    const auto before = fs::status(dir / "test-1-2.json").type();
    season::SeasonCommandOptions options;
    options.seed = 1;
    options.cricsheetDir = dir.string();
    std::ostringstream out, err;
    EXPECT_EQ(season::RunSeasonCommand("test", options, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(err.str(), "dicecricket: cannot export to '" + (dir / "test-1-2.json").string() +
                             "': it is not a regular file\n");
    EXPECT_EQ(fs::status(dir / "test-1-2.json").type(), before);
    std::ifstream old(dir / "test-1-1.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.insert(entry.path().filename().string());
    }
    names.erase("pipe");
    EXPECT_EQ(names, (std::set<std::string>{"test-1-1.json", "test-1-2.json", "other-seasons"}));
  }
}

}  // namespace
