/*
 * Drives the season command in process, passing it options and two string streams, and judges it
 * by its status, its printed text and its errors. RunSeason gathers those three for each test.
 * Fixed seeds make the runs repeatable, so exact counts and positions can be asserted. Successful
 * runs are read either as text fragments or as parsed JSON, while refused ones must leave the
 * output empty and give a single error line.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "season/SeasonCommand.h"

namespace {

// The members stand in the order in which RunSeason fills them by braces, so reordering them, or
// swapping out and err, would change what the tests read.
struct Printed {
  int status;
  std::string out, err;
};

Printed RunSeason(const std::string& competition, const season::SeasonCommandOptions& options) {
  std::ostringstream out, err;
  const int status = season::RunSeasonCommand(competition, options, out, err);
  return {status, out.str(), err.str()};
}

TEST(SeasonCommand, PrintsFixturesTableBracketChampionAndLeaders) {
  season::SeasonCommandOptions options;
  options.seed = 7;
  const Printed run = RunSeason("IPL", options);
  ASSERT_EQ(run.status, 0) << run.err;
  // Each fragment is searched for from the start of the text, so the order of the sections is not
  // tested. The competition went in as "IPL", yet the replay line must carry it in lower case.
  for (const char* part :
       {"IPL season (seed 7)", "Fixtures", "Table after the league", "  Pos  Team", "NRR",
        "Ranked by points, then net run rate", "Play-offs", "Qualifier 1", "Eliminator",
        "Qualifier 2", "Final", "Champion: ", "Most runs", "Most wickets", "Highest score",
        "Best bowling", "Most sixes", "replay: dicecricket sim ipl "}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(run.err.empty());
}

TEST(SeasonCommand, JsonHasTheDocumentsShape) {
  season::SeasonCommandOptions options;
  options.seed = 7;
  options.json = true;
  const Printed run = RunSeason("ipl", options);
  ASSERT_EQ(run.status, 0) << run.err;
  // The ordered variant keeps keys as they were printed. Plain nlohmann::json sorts them by name,
  // and the key lists below could then not check the order.
  const auto doc = nlohmann::ordered_json::parse(run.out);
  EXPECT_EQ(doc["competition"], "ipl");
  EXPECT_EQ(doc["seed"], "7");
  // Eight teams with 14 matches each give 8 * 14 / 2 = 56 league matches, and four play-offs make
  // 60. Indices 56 and 59 are therefore the first play-off and the final.
  ASSERT_EQ(doc["matches"].size(), 60u);
  const auto& first = doc["matches"][0];
  std::vector<std::string> keys;
  for (const auto& [key, value] : first.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"number", "stage", "group", "home", "away", "toss", "seed",
                                      "innings", "superOvers", "winner", "result", "margin"}));
  EXPECT_EQ(first["stage"], "league");
  EXPECT_TRUE(first["group"].is_null());
  EXPECT_TRUE(first["seed"].is_string());
  EXPECT_EQ(doc["matches"][56]["stage"], "qualifier 1");
  EXPECT_EQ(doc["matches"][59]["stage"], "final");
  ASSERT_EQ(doc["table"].size(), 8u);
  const auto& top = doc["table"][0];
  keys.clear();
  for (const auto& [key, value] : top.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"position", "team", "group", "played", "won", "lost",
                                            "tied", "points", "nrr", "pct", "runsFor", "ballsFaced",
                                            "runsAgainst", "ballsBowled"}));
  EXPECT_EQ(top["played"], 14);
  EXPECT_TRUE(top["nrr"].is_number());
  EXPECT_TRUE(top["pct"].is_null());
  EXPECT_TRUE(doc["champion"].is_string());
  for (const char* list : {"runs", "wickets", "highestScore", "bestBowling", "sixes"}) {
    ASSERT_EQ(doc["leaders"][list].size(), 5u) << list;
    EXPECT_TRUE(doc["leaders"][list][0]["match"].is_number()) << list;
  }
}

TEST(SeasonCommand, TestTablesShowThePercentageAndOdiGroupsTheirLetters) {
  season::SeasonCommandOptions options;
  options.seed = 3;
  options.json = true;
  const auto test = nlohmann::json::parse(RunSeason("test", options).out);
  EXPECT_TRUE(test["table"][0]["nrr"].is_null());
  EXPECT_TRUE(test["table"][0]["pct"].is_number());
  const auto odi = nlohmann::json::parse(RunSeason("odi", options).out);
  // The twelve group matches take indices 0 to 11, so index 12 is the first semi-final. The table
  // lists group A in rows 0 to 3 and starts group B at row 4.
  EXPECT_EQ(odi["matches"][0]["stage"], "group");
  EXPECT_EQ(odi["table"][0]["group"], "A");
  EXPECT_EQ(odi["table"][4]["group"], "B");
  EXPECT_EQ(odi["matches"][12]["stage"], "semi-final");
}

TEST(SeasonCommand, WordsAndOptionsItCannotUseGetOneLineAndStatusTwo) {
  struct Case {
    const char* competition;
    std::optional<long long> seasons;
    std::optional<int> threads;
    bool cricsheet;
  };
  const Case cases[] = {
      {"cricket", std::nullopt, std::nullopt, false},
      {"ipl", 0, std::nullopt, false},
      {"ipl", 2, 0, false},
      {"ipl", 2, 1000, false},
      {"ipl", std::nullopt, 2, false},
      {"ipl", 2, std::nullopt, true},
  };
  // The cases are an unknown competition, zero seasons, zero threads, too many threads, threads
  // without a season count, and an export folder together with a season count.
  for (const Case& c : cases) {
    season::SeasonCommandOptions options;
    options.seed = 1;
    options.seasons = c.seasons;
    options.threads = c.threads;
    if (c.cricsheet) options.cricsheetDir = ".";
    const Printed run = RunSeason(c.competition, options);
    EXPECT_EQ(run.status, 2) << c.competition;
    EXPECT_TRUE(run.out.empty());
    // Counting newlines proves both that something was said and that it stayed on one line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
