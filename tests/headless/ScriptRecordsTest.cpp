#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "headless/ScriptDriver.h"
#include "session/Competitions.h"

namespace {

using nlohmann::json;

// The book is held to the seasons' results; their title races are not worked out.
std::vector<json> RunLines(const std::string& lines, int& status) {
  std::istringstream script(lines);
  std::ostringstream out, err;
  headless::ScriptLimits limits;
  limits.continuationBudget = 0;
  status = headless::RunScript(script, out, err, 1, limits);
  std::vector<json> printed;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) printed.push_back(json::parse(line));
  return printed;
}

std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

// The lines that start the side's season and simulate it to its end from the hub.
std::string WholeSeason(const std::string& start) {
  for (int simulated = 3; simulated <= 20; ++simulated) {
    const std::string lines = start + "\n" + Repeated("season simulate", simulated);
    int status = 0;
    const std::vector<json> hub = RunLines(lines + "season hub\n", status);
    if (status == 0 && hub.back()["step"] == "finished") return lines;
  }
  ADD_FAILURE() << "the season of '" << start << "' never finished";
  return start + "\n";
}

int TeamIndex(const std::string& name) {
  const auto& names = session::InfoOf(session::Competition::IPL).displayNames;
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

std::string Rate(double nrr) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f", nrr);
  return std::string(text) == "-0.000" ? "+0.000" : text;
}

std::string Squeezed(std::string name) {
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

// A line of a list as the season's JSON would have it: who, the figures, where.
using Line = std::tuple<std::string, std::string, std::string, int, int>;

const json& ListOf(const json& competition, const std::string& key) {
  for (const json& list : competition.at("lists")) {
    if (list.at("key") == key) return list;
  }
  ADD_FAILURE() << "no list " << key;
  return competition.at("lists").at(0);
}

std::vector<Line> Lines(const json& list) {
  std::vector<Line> lines;
  for (const json& row : list.at("rows")) {
    lines.emplace_back(row.at("name"), row.contains("against") ? row.at("against") : row.at("team"),
                       row.at("cells").at(0), row.at("season"), row.at("match"));
  }
  return lines;
}

// The best days of both seasons' leaders, best first, as the book keeps them: the better
// figure (more, then fewer of the second), the earlier match, the name, the side.
std::vector<Line> BestDays(const std::vector<json>& seasons, const std::string& key) {
  struct Day {
    int value, second, season, match, team;
    std::string player, team_name, figure;
  };
  std::vector<Day> days;
  for (std::size_t s = 0; s < seasons.size(); ++s) {
    for (const json& l : seasons[s].at("leaders").at(key)) {
      const int second = key == "highestScore" ? l.at("balls").get<int>() : l.at("runs").get<int>();
      const std::string figure =
          key == "highestScore"
              ? std::to_string(l.at("value").get<int>()) + (l.at("notOut").get<bool>() ? "*" : "")
              : std::to_string(l.at("value").get<int>()) + "/" + std::to_string(second);
      days.push_back({l.at("value"), second, static_cast<int>(s) + 1, l.at("match"),
                      TeamIndex(l.at("team")), l.at("player"), l.at("team"), figure});
    }
  }
  std::sort(days.begin(), days.end(), [](const Day& a, const Day& b) {
    return std::tie(b.value, a.second, a.season, a.match, a.player, a.team) <
           std::tie(a.value, b.second, b.season, b.match, b.player, b.team);
  });
  std::vector<Line> lines;
  for (std::size_t i = 0; i < days.size() && i < 5; ++i) {
    lines.emplace_back(days[i].player, days[i].team_name, days[i].figure, days[i].season,
                       days[i].match);
  }
  return lines;
}

// The highest (or lowest, of innings all out or with their twenty overs used) totals of every
// match of both seasons.
std::vector<Line> Totals(const std::vector<json>& seasons, bool highest) {
  struct Total {
    int runs, season, match, team;
    std::string side, against, figure;
  };
  std::vector<Total> totals;
  for (std::size_t s = 0; s < seasons.size(); ++s) {
    for (const json& m : seasons[s].at("matches")) {
      const json& innings = m.at("innings");
      for (std::size_t i = 0; i < innings.size(); ++i) {
        const json& one = innings[i];
        const int runs = one.at("runs"), wickets = one.at("wickets"), balls = one.at("balls");
        if (!highest && wickets < 10 && balls < 120) continue;
        char figure[32];
        std::snprintf(figure, sizeof figure, "%d/%d (%d.%d)", wickets, runs, balls / 6, balls % 6);
        totals.push_back({runs, static_cast<int>(s) + 1, m.at("number"), TeamIndex(one.at("team")),
                          one.at("team"), innings[1 - i].at("team"), figure});
      }
    }
  }
  std::sort(totals.begin(), totals.end(), [&](const Total& a, const Total& b) {
    if (a.runs != b.runs) return highest ? a.runs > b.runs : a.runs < b.runs;
    return std::tie(a.season, a.match, a.team) < std::tie(b.season, b.match, b.team);
  });
  std::vector<Line> lines;
  for (std::size_t i = 0; i < totals.size() && i < 5; ++i) {
    lines.emplace_back(totals[i].side, totals[i].against, totals[i].figure, totals[i].season,
                       totals[i].match);
  }
  return lines;
}

// Two IPL seasons played through the driver, Royals' and then Punjab's: the record book the
// driver prints holds exactly what the seasons' own JSON says, the seasons, their tables,
// champions and finishes, the titles, the player's sides against each opponent, and the
// all-time lists (their totals after the first season, their best days after both), each with
// the line that replays its match.
TEST(ScriptRecords, TheBookOfTwoSeasonsIsWhatTheirJsonSays) {
  const std::string script =
      WholeSeason("season new ipl Royals 7") + "season dump\nseason hub\nrecords\n" +
      WholeSeason("season new ipl Punjab 8") + "season dump\nseason hub\nrecords\n";
  int status = 0;
  const std::vector<json> printed = RunLines(script, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(printed.size(), 6u);
  const std::vector<json> seasons{printed[0], printed[3]};
  const std::vector<json> hubs{printed[1], printed[4]};
  const json& afterOne = printed[2];
  const json& book = printed[5];

  EXPECT_EQ(book["played"], 2);
  ASSERT_EQ(book["seasons"].size(), 2u);
  std::map<std::string, int> titles;
  std::map<std::string, std::array<int, 4>> opponents;
  for (std::size_t s = 0; s < seasons.size(); ++s) {
    SCOPED_TRACE("season " + std::to_string(s + 1));
    const json& dump = seasons[s];
    const json& listed = book["seasons"][seasons.size() - 1 - s];  // newest first
    EXPECT_EQ(listed["number"], s + 1);
    EXPECT_EQ(listed["competition"], dump["competition"]);
    EXPECT_EQ(listed["seed"], dump["seed"]);
    EXPECT_EQ(listed["you"], dump["you"]);
    EXPECT_EQ(listed["champions"], json::array({dump["champion"]}));
    EXPECT_EQ(listed["finish"], hubs[s]["finish"]);
    ASSERT_EQ(listed["table"].size(), dump["table"].size());
    for (std::size_t r = 0; r < dump["table"].size(); ++r) {
      const json& row = dump["table"][r];
      const json& kept = listed["table"][r];
      for (const char* key : {"position", "team", "played", "won", "lost", "tied", "points"}) {
        EXPECT_EQ(kept[key], row[key]) << key;
      }
      EXPECT_EQ(kept["rate"], Rate(row["nrr"]));
      EXPECT_EQ(kept["yours"], row["team"] == dump["you"]);
    }
    ++titles[dump["champion"]];
    for (const json& m : dump["matches"]) {
      const std::string you = dump["you"];
      if (m["home"] != you && m["away"] != you) continue;
      std::array<int, 4>& line =
          opponents[you + " v " + std::string(m["home"] == you ? m["away"] : m["home"])];
      ++line[0];
      ++line[m["winner"].is_null() ? 3 : m["winner"] == you ? 1 : 2];
    }
  }

  ASSERT_EQ(book["competitions"].size(), 1u);
  const json& ipl = book["competitions"][0];
  EXPECT_EQ(ipl["seasons"], 2);
  std::map<std::string, int> keptTitles;
  for (const json& t : ipl["titles"]) keptTitles[t["team"]] = t["titles"];
  EXPECT_EQ(keptTitles, titles);
  std::map<std::string, std::array<int, 4>> keptOpponents;
  for (const json& o : ipl["opponents"]) {
    keptOpponents[std::string(o["side"]) + " v " + std::string(o["opponent"])] = {
        o["played"], o["won"], o["lost"], o["tied"]};
  }
  EXPECT_EQ(keptOpponents, opponents);

  // Both seasons met in the lists, five lines each.
  EXPECT_EQ(opponents.size(), 7u + 7u);
  EXPECT_EQ(BestDays(seasons, "highestScore").size(), 5u);
  EXPECT_EQ(Lines(ListOf(ipl, "highestScore")), BestDays(seasons, "highestScore"));
  EXPECT_EQ(Lines(ListOf(ipl, "bestBowling")), BestDays(seasons, "bestBowling"));
  EXPECT_EQ(Lines(ListOf(ipl, "highestTotal")), Totals(seasons, true));
  EXPECT_EQ(Lines(ListOf(ipl, "lowestTotal")), Totals(seasons, false));
  // After one season a career's totals are that season's leaders.
  for (const char* key : {"runs", "wickets", "sixes"}) {
    SCOPED_TRACE(key);
    std::vector<Line> leaders;
    for (const json& l : seasons[0]["leaders"][key]) {
      leaders.emplace_back(l["player"], l["team"], std::to_string(l["value"].get<int>()), 1,
                           l["match"]);
    }
    EXPECT_EQ(Lines(ListOf(afterOne["competitions"][0], key)), leaders);
  }
  // Every line of every list replays the match it names.
  for (const json& list : ipl["lists"]) {
    for (const json& row : list["rows"]) {
      const json& match = seasons.at(row["season"].get<std::size_t>() - 1)["matches"].at(
          row["match"].get<int>() - 1);
      EXPECT_EQ(row["replay"], "dicecricket sim ipl " + Squeezed(match["innings"][0]["team"]) +
                                   " " + Squeezed(match["innings"][1]["team"]) + " --seed " +
                                   std::string(match["seed"]))
          << list["key"];
    }
  }
}

TEST(ScriptRecords, ABookWithNoSeasonIsEmptyAndRecordsTakesNoArgument) {
  int status = 0;
  const std::vector<json> printed = RunLines("records\n", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(printed.at(0), json::parse(R"({"played":0,"seasons":[],"competitions":[]})"));
  std::istringstream script("records all\n");
  std::ostringstream out, err;
  EXPECT_EQ(headless::RunScript(script, out, err, 1), headless::kScriptError);
  EXPECT_EQ(err.str(), "dicecricket: line 1: 'records' takes at most 0 arguments\n");
}

}  // namespace
