#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "season/SeasonCommand.h"
#include "season/SeasonExport.h"
#include "session/MatchPlayer.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

Json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// The season's JSON and its Cricsheet files tell the same story, match by match.
TEST(Export, EveryMatchIsWrittenByNumberAndReadsBackAsTheSeasonHasIt) {
  const fs::path dir = FreshDir("season-export");
  season::SeasonCommandOptions options;
  options.seed = 7;
  options.json = true;
  options.cricsheetDir = dir.string();
  std::ostringstream out, err;
  ASSERT_EQ(season::RunSeasonCommand("bbl", options, out, err), 0) << err.str();
  const Json doc = Json::parse(out.str());
  const Json& matches = doc["matches"];
  ASSERT_EQ(matches.size(), 44u);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();  // no temporary file left
    ++files;
  }
  EXPECT_EQ(files, matches.size());
  std::size_t tied = 0;  // this season has two ties settled by super overs
  for (const Json& match : matches) {
    const int number = match["number"];
    SCOPED_TRACE(number);
    const Json sheet = ReadJson(dir / (std::to_string(number) + ".json"));
    const Json& info = sheet["info"];
    EXPECT_EQ(info["event"]["name"], "BBL");
    EXPECT_EQ(info["event"]["match_number"], number);
    EXPECT_EQ(info["event"]["stage"], match["stage"]);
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
    } else {
      EXPECT_EQ(info["outcome"].value("winner", ""), match["winner"]);
    }
  }
  EXPECT_EQ(tied, 2u);
}

// A tied match's super overs become innings of their own, marked, with the eliminator.
TEST(Export, SuperOversAreInningsMarkedAsSuch) {
  session::MatchPlayer player;
  season::SeasonOptions options;
  options.cricsheetDate = "2026-12-24";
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
  EXPECT_EQ(sheet["info"]["event"]["stage"], "final");
  EXPECT_EQ(sheet["info"]["event"]["match_number"], 7);
}

TEST(Export, AFolderThatCannotTakeTheFilesIsRefusedBeforeTheSeasonIsPlayed) {
  const fs::path dir = FreshDir("season-export-bad");
  const fs::path file = dir / "plain";
  std::ofstream(file) << "x";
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

TEST(Export, AFolderInTheWayIsLeftAloneAndReported) {
  const fs::path dir = FreshDir("season-export-in-the-way");
  fs::create_directory(dir / "2.json");
  std::ofstream(dir / "1.json") << "old";
  fs::permissions(dir / "1.json", fs::perms::owner_read | fs::perms::owner_write);
  season::SeasonCommandOptions options;
  options.seed = 1;
  options.cricsheetDir = dir.string();
  std::ostringstream out, err;
  EXPECT_EQ(season::RunSeasonCommand("test", options, out, err), 1);
  EXPECT_NE(err.str().find("2.json"), std::string::npos) << err.str();
  EXPECT_TRUE(fs::is_directory(dir / "2.json"));
  // The file before it was replaced whole and kept its mode.
  EXPECT_EQ(fs::status(dir / "1.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NO_THROW(ReadJson(dir / "1.json"));
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_TRUE(entry.path().extension() == ".json") << entry.path();  // no temporary file left
  }
}

}  // namespace
