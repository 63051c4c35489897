#include "season/SeasonExport.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ShownWord.h"
#include "platform/WholeFile.h"
#include "season/SeasonText.h"
#include "session/MatchCard.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// Each play-off's stage as the Cricsheet archive words it; a league or group match has none.
struct ArchiveStage {
  Stage stage;
  std::string_view words;
};
constexpr std::array<ArchiveStage, 8> kArchiveStages{{
    {Stage::Qualifier1, "Qualifier 1"},
    {Stage::Eliminator, "Eliminator"},
    {Stage::Qualifier2, "Qualifier 2"},
    {Stage::Qualifier, "Qualifier"},
    {Stage::Knockout, "Knockout"},
    {Stage::Challenger, "Challenger"},
    {Stage::SemiFinal, "Semi Final"},
    {Stage::Final, "Final"},
}};

// The match's place in the season as the archive has it: a league or group match by its
// number (and group), a play-off by its stage alone.
Json EventJson(session::Competition competition, const Fixture& fixture) {
  Json event{{"name", std::string(session::InfoOf(competition).name)}};
  for (const ArchiveStage& archive : kArchiveStages) {
    if (archive.stage == fixture.stage) event["stage"] = std::string(archive.words);
  }
  if (!event.contains("stage")) event["match_number"] = fixture.number;
  if (fixture.group != 0) event["group"] = std::string(1, fixture.group);
  return event;
}

Json SuperOverInningsJson(session::Competition competition, const SuperOverInnings& over) {
  Json deliveries = Json::array();
  for (const SuperOverBall& ball : over.balls) {
    // The remainder keeps the index within the three batters of a super over.
    const std::string& batter = over.batters[static_cast<std::size_t>(ball.batter) % 3];
    Json delivery{{"batter", batter},
                  {"bowler", over.bowler},
                  {"non_striker", over.batters[static_cast<std::size_t>(ball.nonStriker) % 3]},
                  {"runs", {{"batter", ball.runs}, {"extras", 0}, {"total", ball.runs}}}};
    if (ball.wicket)
      delivery["wickets"] = Json::array({{{"player_out", batter}, {"kind", "bowled"}}});
    deliveries.push_back(std::move(delivery));
  }
  return Json{{"team", TeamName(competition, over.team)},
              {"overs", Json::array({{{"over", 0}, {"deliveries", std::move(deliveries)}}})},
              {"super_over", true}};
}

// Whether `path` can take a match's file: nothing there yet, or a regular file (through any
// links) to replace. What else is there (a FIFO would hold the export until someone read it,
// a folder or a device is no file to replace) is refused with `error` set.
bool CanTakeAFile(const std::string& path, std::string& error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return true;
  error = "cannot export to '" + platform::ShownWord(path) + "': it is not a regular file";
  return false;
}

// The one place the export puts a file down: the program's writer, whole or not at all, and
// only ever over a regular file.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
  if (!CanTakeAFile(path, error)) return false;
  platform::WholeFile file(path);
  if (!file.ok() || !file.Write(text)) {
    error = file.error();
    return false;
  }
  return true;
}

}  // namespace

SeasonOptions CricsheetOptions(const std::string& date) {
  SeasonOptions options;
  options.cricsheet = [date](const platform::Platform& scene) {
    return session::MatchCricsheet(scene, date);
  };
  return options;
}

std::string SeasonCricsheet(session::Competition competition, const MatchResult& match) {
  Json doc = Json::parse(match.cricsheet);
  Json& info = doc["info"];
  info["event"] = EventJson(competition, match.fixture);
  info["toss"] = Json{{"winner", TeamName(competition, match.TossWinner())},
                      {"decision", match.tossBat ? "bat" : "field"}};
  if (!match.superOvers.empty()) {
    for (const SuperOverPair& pair : match.superOvers) {
      for (const SuperOverInnings& over : pair) {
        doc["innings"].push_back(SuperOverInningsJson(competition, over));
      }
    }
    info["outcome"] = Json{{"result", "tie"}, {"eliminator", TeamName(competition, *match.winner)}};
  }
  return doc.dump();
}

bool CheckExportFolder(const std::string& dir, std::string& error) {
  struct stat status {};
  if (::stat(dir.c_str(), &status) != 0) {
    error = "cannot use '" + platform::ShownWord(dir) + "' for the export: " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(status.st_mode)) {
    error = "cannot use '" + platform::ShownWord(dir) + "' for the export: not a directory";
    return false;
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    error = "cannot write into '" + platform::ShownWord(dir) + "': " + std::strerror(errno);
    return false;
  }
  // The export writes .json files only: one of those names already there as something other
  // than a regular file is refused now, before the season is played.
  DIR* entries = ::opendir(dir.c_str());
  if (entries == nullptr) {
    error = "cannot read '" + platform::ShownWord(dir) + "': " + std::strerror(errno);
    return false;
  }
  bool usable = true;
  for (const dirent* entry = ::readdir(entries); usable && entry != nullptr;
       entry = ::readdir(entries)) {
    if (std::string_view(entry->d_name).ends_with(".json")) {
      usable = CanTakeAFile(dir + "/" + entry->d_name, error);
    }
  }
  ::closedir(entries);
  return usable;
}

std::string ExportFileName(const SeasonResult& season, const MatchResult& match) {
  return CompetitionWord(season.competition) + "-" + std::to_string(season.seed) + "-" +
         std::to_string(match.fixture.number) + ".json";
}

bool ExportSeason(const SeasonResult& season, const std::string& dir, std::string& error) {
  for (const MatchResult& match : season.matches) {
    const std::string path = dir + "/" + ExportFileName(season, match);
    if (!WriteWholeFile(path, SeasonCricsheet(season.competition, match) + "\n", error)) {
      return false;
    }
  }
  return true;
}

}  // namespace season
