#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/TempFolder.h"
#include "season/Campaign.h"
#include "season/RecordBook.h"
#include "season/RecordStore.h"
#include "season/RecordsCommand.h"
#include "season/RecordsView.h"
#include "season/SeasonCommand.h"

namespace {

using nlohmann::json;
using session::Competition;
using testing_support::ReadFile;
using testing_support::TempFolder;

// The player's season simulated from the hub to its end.
std::unique_ptr<season::Campaign> FinishedSeason(Competition competition, int team,
                                                 std::uint64_t seed) {
  auto campaign = std::make_unique<season::Campaign>(competition, team, seed);
  while (campaign->step() == season::Step::Hub) campaign->SimulateNext();
  return campaign;
}

// An ODI season (the fewest matches) of India's, entered into a fresh book.
const std::string& OneSeasonBook() {
  static const std::string text = [] {
    season::RecordBook book;
    EXPECT_TRUE(season::EnterFinished(book, *FinishedSeason(Competition::ODI, 2, 11), false));
    return book.Text();
  }();
  return text;
}

const season::RecordList& ListOf(const season::CompetitionRecords& records,
                                 const std::string& key) {
  for (const season::RecordList& list : records.lists) {
    if (list.key == key) return list;
  }
  ADD_FAILURE() << "no list " << key;
  return records.lists.front();
}

TEST(RecordBook, ABookReadsBackAsTheSameBook) {
  season::RecordBook book = season::RecordBook::Read(OneSeasonBook());
  EXPECT_EQ(book.Text(), OneSeasonBook());
  EXPECT_EQ(book.played(), 1);
  // A second season of the same competition, read back too.
  ASSERT_TRUE(season::EnterFinished(book, *FinishedSeason(Competition::ODI, 5, 12), false));
  EXPECT_EQ(season::RecordBook::Read(book.Text()).Text(), book.Text());
  EXPECT_EQ(book.Of(Competition::ODI).seasons, 2);
}

// A finished season loaded again is not counted twice; the same season played again is.
TEST(RecordBook, AFinishedSeasonEntersOnceUnlessItIsPlayedAgain) {
  const auto campaign = FinishedSeason(Competition::ODI, 2, 11);
  season::RecordBook book;
  EXPECT_TRUE(season::EnterFinished(book, *campaign, true));
  EXPECT_FALSE(season::EnterFinished(book, *campaign, true));
  EXPECT_EQ(book.played(), 1);
  EXPECT_TRUE(season::EnterFinished(book, *campaign, false));
  EXPECT_EQ(book.played(), 2);
  // A season still under way enters nothing.
  EXPECT_FALSE(season::EnterFinished(book, season::Campaign(Competition::ODI, 2, 11), false));
}

// A season's fingerprint is what the books already written hold for it, so that a finished
// season loaded again on any build is still known: sixteen lower-case hex digits, leading zeros
// kept.
TEST(RecordBook, ASeasonsFingerprintIsTheOneBooksAlreadyHold) {
  season::SeasonResult season;
  season.competition = Competition::BBL;
  season.seed = 0xfedcba9876543210ULL;
  season::MatchResult match;
  match.fixture.number = 3;
  match.seed = 77;
  match.innings = {{0, 187, 6, 120}, {1, 150, 10, 113}};
  match.winner = 0;
  season.matches = {match};
  const struct {
    int team;
    const char* fingerprint;
  } cases[] = {{0, "cb9900b2be7efcb2"}, {5, "d73464d7caeeef37"}};
  for (const auto& c : cases) {
    EXPECT_EQ(season::RecordBook::Fingerprint(season, c.team), c.fingerprint) << c.team;
  }
  // An IPL season of no matches, seed 7: its fingerprint begins with a zero.
  season::SeasonResult empty;
  empty.seed = 7;
  EXPECT_EQ(season::RecordBook::Fingerprint(empty, 0), "0c2c80d32fbd2063");
}

// The longest career the book lists still fits the most a book may be, and reads back; the
// older seasons still count.
TEST(RecordBook, TheMostSeasonsListedFitTheBookAndOlderOnesStillCount) {
  const auto campaign = FinishedSeason(Competition::Test, 7, 3);
  season::RecordBook book;
  for (std::size_t i = 0; i <= season::RecordBook::kSeasonsListed; ++i) {
    ASSERT_TRUE(season::EnterFinished(book, *campaign, false));
  }
  const std::string text = book.Text();
  EXPECT_LT(text.size(), season::RecordBook::kMostBytes);
  const season::RecordBook read = season::RecordBook::Read(text);
  EXPECT_EQ(read.played(), 1001);
  EXPECT_EQ(read.seasons().size(), 1000u);
  EXPECT_EQ(read.seasons().front().number, 2);
  EXPECT_EQ(read.Of(Competition::Test).seasons, 1001);
  const season::RecordsView view = season::ViewOf(read);
  EXPECT_EQ(view.seasons.front().number, 1001);
  const int titles = view.competitions.at(0).titles.at(0).titles;
  EXPECT_GE(titles, 1001);
}

// A small book by hand: three batters, one never out in ten innings, one with nine innings.
std::string ThreeBatters() {
  const auto empty = [] {
    return json{{"seasons", 0},
                {"titles", json::array({0, 0, 0, 0, 0, 0, 0, 0})},
                {"players", json::array()},
                {"highestScores", json::array()},
                {"bestFigures", json::array()},
                {"highestTotals", json::array()},
                {"lowestTotals", json::array()},
                {"opponents", json::array()}};
  };
  const json at{{"season", 1}, {"match", 3}, {"seed", "77"}, {"first", 0}, {"second", 1}};
  const auto batter = [&](const char* name, int innings, int notOuts, int runs, int balls) {
    return json{{"name", name},
                {"team", 1},
                {"innings", innings},
                {"notOuts", notOuts},
                {"runs", runs},
                {"balls", balls},
                {"sixes", 0},
                {"wickets", 0},
                {"ballsBowled", 0},
                {"runsConceded", 0},
                {"runsDay", {{"runs", 60}, {"notOut", true}, {"at", at}}},
                {"figuresDay", nullptr},
                {"sixesDay", nullptr}};
  };
  json bbl = empty();
  bbl["seasons"] = 1;
  bbl["titles"][1] = 1;
  bbl["players"] =
      json::array({batter("A. Always", 10, 10, 300, 200), batter("B. Bread", 12, 2, 400, 300),
                   batter("C. Cameo", 9, 1, 500, 90)});
  return json{
      {"kind", "dicecricket records"},
      {"format", 1},
      {"played", 1},
      {"seasons", json::array({{{"number", 1},
                                {"competition", "bbl"},
                                {"seed", "5"},
                                {"team", 1},
                                {"champions", {1}},
                                {"finish", "Heat: champions"},
                                {"table", json::array()},
                                {"fingerprint", "0"}}})},
      {"competitions", {{"bbl", bbl}, {"ipl", empty()}, {"test", empty()}, {"odi", empty()}}}}
      .dump();
}

// Averages and rates only where they mean something: below the rule a batter is left out, and
// an average with no dismissal is undefined, shown as "–" and ranked last.
TEST(RecordsView, AveragesAndRatesKeepTheirRulesAndSayWhatIsUndefined) {
  const season::RecordsView view = season::ViewOf(season::RecordBook::Read(ThreeBatters()));
  ASSERT_EQ(view.competitions.size(), 1u);
  const season::CompetitionRecords& bbl = view.competitions[0];
  const auto names = [](const season::RecordList& list) {
    std::vector<std::string> shown;
    for (const season::RecordRow& row : list.rows) shown.push_back(row.name + " " + row.cells[0]);
    return shown;
  };
  EXPECT_EQ(names(ListOf(bbl, "runs")),
            (std::vector<std::string>{"C. Cameo 500", "B. Bread 400", "A. Always 300"}));
  const season::RecordList& average = ListOf(bbl, "battingAverage");
  EXPECT_EQ(average.rule, "at least 10 innings");
  EXPECT_EQ(names(average), (std::vector<std::string>{"B. Bread 40.00", "A. Always –"}));
  EXPECT_FALSE(average.rows[1].figures[0].second.has_value());
  EXPECT_EQ(ListOf(bbl, "strikeRate").rule, "at least 100 balls faced");
  EXPECT_EQ(names(ListOf(bbl, "strikeRate")),
            (std::vector<std::string>{"A. Always 150.0", "B. Bread 133.3"}));
  // In the JSON, an undefined figure is null.
  const json printed = season::RecordsJson(view);
  for (const json& list : printed.at("competitions").at(0).at("lists")) {
    if (list.at("key") == "battingAverage") {
      EXPECT_TRUE(list.at("rows").at(1).at("figures").at("average").is_null()) << list;
    }
    if (list.at("key") == "runs") {
      EXPECT_EQ(list.at("rows").at(0).at("replay"), "dicecricket sim bbl Strikers Heat --seed 77");
    }
  }
}

// A book that is not what it must be is refused in one line that names the part; nothing of it
// is taken.
TEST(RecordBook, ADamagedBookIsRefusedInOneLine) {
  using Damage = std::function<void(json&)>;
  const struct {
    const char* what;
    Damage damage;
    const char* said;
  } cases[] = {
      {"another kind", [](json& b) { b["kind"] = "dicecricket season"; },
       "it is not a record book"},
      {"another format", [](json& b) { b["format"] = 2; },
       "another book format (2; this build reads 1)"},
      {"a count as text", [](json& b) { b["played"] = "1"; },
       "its \"played\" is not a whole number from 0 to 10000000"},
      {"a fraction", [](json& b) { b["competitions"]["odi"]["players"][0]["runs"] = 1.5; },
       "is not a whole number"},
      {"a team past the last",
       [](json& b) { b["competitions"]["odi"]["highestTotals"][0]["team"] = 8; },
       "is not a whole number from 0 to 7"},
      {"more not outs than innings",
       [](json& b) {
         json& p = b["competitions"]["odi"]["players"][0];
         p["notOuts"] = p["innings"].get<int>() + 1;
       },
       "is not out more often than he batted"},
      {"results that do not add up",
       [](json& b) { b["competitions"]["odi"]["opponents"][0]["won"] = 99; },
       "wins, losses and ties that do not add up"},
      {"seasons that do not add up", [](json& b) { b["competitions"]["ipl"]["seasons"] = 1; },
       "seasons"},
      {"a list out of order",
       [](json& b) {
         json& scores = b["competitions"]["odi"]["highestScores"];
         std::swap(scores[0], scores[4]);
       },
       "is not in order, best first"},
      {"a season missing", [](json& b) { b["seasons"] = json::array(); },
       "do not list the newest seasons played"},
      {"titles that do not fit", [](json& b) { b["competitions"]["odi"]["titles"][0] = 3; },
       "is not a whole number from 0 to 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json book = json::parse(OneSeasonBook());
    c.damage(book);
    try {
      season::RecordBook::Read(book.dump());
      ADD_FAILURE() << "read";
    } catch (const season::RecordsError& e) {
      const std::string said = e.what();
      EXPECT_EQ(said.rfind("the record book cannot be read: ", 0), 0u) << said;
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
  }
  EXPECT_THROW(season::RecordBook::Read("{\"kind\": \"dicecricket rec"), season::RecordsError);
  EXPECT_THROW(season::RecordBook::Read(std::string(season::RecordBook::kMostBytes + 1, ' ')),
               season::RecordsError);
}

// A book that cannot be read is set aside beside it, never lost, said once, and the season
// begins a new book; a book that cannot be written is said and the game goes on.
TEST(RecordStore, ADamagedBookIsSetAsideAndTheSeasonBeginsANewOne) {
  TempFolder temp;
  const season::SeasonStore store(temp.path().string(), season::kRecordBookName,
                                  season::kRecordBookFile);
  std::ofstream(temp.path() / "records.json") << "not a book";
  const auto campaign = FinishedSeason(Competition::ODI, 2, 11);
  const std::string said = season::KeepInBook(store, *campaign, true);
  EXPECT_EQ(said, "the record book cannot be read: it is not JSON; it is kept as '" + store.path() +
                      ".damaged' and a new book is begun");
  EXPECT_EQ(ReadFile(temp.path() / "records.json.damaged"), "not a book");
  EXPECT_EQ(season::LoadBook(store).book.played(), 1);
  // Loaded again at its end, the season is in the book already.
  EXPECT_EQ(season::KeepInBook(store, *campaign, true), "");
  EXPECT_EQ(season::LoadBook(store).book.played(), 1);

  std::ofstream(temp.path() / "file") << "";
  const season::SeasonStore nowhere((temp.path() / "file" / "below").string(),
                                    season::kRecordBookName, season::kRecordBookFile);
  const std::string unwritten = season::KeepInBook(nowhere, *campaign, false);
  EXPECT_NE(unwritten.find("cannot keep the records in"), std::string::npos) << unwritten;
  EXPECT_EQ(unwritten.find('\n'), std::string::npos) << unwritten;
}

// Sets XDG_DATA_HOME for as long as it lives.
class DataHome {
 public:
  explicit DataHome(const std::string& folder) { ::setenv("XDG_DATA_HOME", folder.c_str(), 1); }
  ~DataHome() { ::unsetenv("XDG_DATA_HOME"); }
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;
};

// `dicecricket records` says a damaged book in one line with status 1, then prints the new
// one; a season simulated without a side of the player's never enters the book.
TEST(RecordsCommand, SaysADamagedBookAndLeavesOutSeasonsWithoutAPlayer) {
  TempFolder temp;
  const DataHome home(temp.path().string());
  season::SeasonCommandOptions options;
  options.seed = 3;
  std::ostringstream season, seasonErr;
  ASSERT_EQ(season::RunSeasonCommand("odi", options, season, seasonErr), 0);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "dicecricket" / "records.json"));

  std::filesystem::create_directories(temp.path() / "dicecricket");
  std::ofstream(temp.path() / "dicecricket" / "records.json") << "{}";
  std::ostringstream out, err;
  EXPECT_EQ(season::RunRecordsCommand(false, out, err), 1);
  EXPECT_EQ(out.str(), "");
  const std::string said = err.str();
  EXPECT_NE(said.find("cannot be read: it is not a record book; it is kept as"), std::string::npos)
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  std::ostringstream again, againErr;
  EXPECT_EQ(season::RunRecordsCommand(true, again, againErr), 0);
  EXPECT_EQ(json::parse(again.str())["played"], 0);
}

}  // namespace
