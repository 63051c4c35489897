/*
 * Checks how a season's save is placed, written, loaded and set aside, using real files in
 * temporary folders. The tests share one path: SaveInto ties a campaign to a store, PlayOn moves
 * it on, and LoadSaved reads the file back as a campaign, a notice or a stop. A save that cannot
 * be loaded has to end up under a new name, while a stopped load or something that is not a
 * regular file must leave the folder as it was. The last test forks a writer and kills it
 * repeatedly, loading the save after each kill.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/SeasonMoves.h"
#include "common/TempFolder.h"
#include "platform/Random.h"
#include "season/Campaign.h"
#include "season/SeasonStore.h"
#include "session/Session.h"

namespace {

using session::Competition;
using testing_support::PlayOn;
using testing_support::ReadFile;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the text can be read back by the next one. A failed open goes unreported.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Sets an environment variable for as long as it lives.
class Environment {
 public:
  // Keeps the name's pointer, not a copy, so the name must outlive the object; string literals do.
  // A null value removes the variable for the object's lifetime.
  Environment(const char* name, const char* value) : name_(name) {
    // Copied into a string because the setenv or unsetenv below may invalidate the pointer getenv
    // returned.
    if (const char* was = std::getenv(name)) was_ = was;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Environment() {
    if (was_) {
      ::setenv(name_, was_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a later value.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  // Empty when the variable was not set at all, which the destructor restores by unsetting it.
  std::optional<std::string> was_;
};

TEST(SeasonStore, TheFolderIsXdgDataHomesWhenAbsoluteElseTheHomes) {
  const Environment home("HOME", "/home/player");
  {
    const Environment data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(season::SeasonStore().path(), "/data/dicecricket/season.json");
  }
  // A relative path such as relative/data is passed over, and the folder is built from HOME
  // instead.
  for (const char* ignored : {"relative/data", ""}) {
    const Environment data("XDG_DATA_HOME", ignored);
    EXPECT_EQ(season::SeasonStore().path(), "/home/player/.local/share/dicecricket/season.json");
  }
  const Environment data("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(season::SeasonStore("other.json").path(),
            "/home/player/.local/share/dicecricket/other.json");
}

TEST(SeasonStore, ASeasonIsSavedAfterEveryMoveAndLoadsAsItWas) {
  TempFolder temp;
  // Neither folder exists yet, so the first save has to create both levels.
  const season::SeasonStore store((temp.path() / "deep" / "dicecricket").string(), "season.json");
  // No file is the ordinary first start: no campaign, and no notice either.
  EXPECT_FALSE(season::LoadSaved(store).campaign);
  EXPECT_TRUE(season::LoadSaved(store).notice.empty());
  season::Campaign campaign(Competition::BBL, 3, 9);
  // The file is expected to match right after this call, before any move is played. Any warning
  // fails the test.
  season::SaveInto(campaign, store, [](const std::string& line) { ADD_FAILURE() << line; });
  EXPECT_EQ(ReadFile(store.path()), campaign.Save());
  // Every press is saved; frames alone wait for the next press.
  std::string stored = ReadFile(store.path());
  for (int move = 0; move < 400; ++move) {
    PlayOn(campaign);
    const std::string now = ReadFile(store.path());
    ASSERT_TRUE(now == campaign.Save() || now == stored) << "move " << move;
    stored = now;
  }
  const season::SavedSeason saved = season::LoadSaved(store);
  ASSERT_TRUE(saved.campaign) << saved.notice;
  // Stricter than the loop, which also accepts an unchanged file: after the last move the save
  // must equal the campaign.
  EXPECT_EQ(saved.campaign->Save(), campaign.Save());
  EXPECT_EQ(temp.Names(), std::set<std::string>{"deep"});
}

TEST(SeasonStore, AFileThatCannotBeLoadedIsKeptBesideAndSaid) {
  TempFolder temp;
  const season::SeasonStore store(temp.path().string(), "season.json");
  const fs::path path = temp.path() / "season.json";
  // Cut off in the middle of a key, as a half-written file would be, so parsing fails.
  WriteText(path, "{\"kind\": \"dicecricket season\", \"format\": 1, \"comp");
  const season::SavedSeason first = season::LoadSaved(store);
  EXPECT_FALSE(first.campaign);
  EXPECT_NE(first.notice.find("it is not JSON"), std::string::npos) << first.notice;
  EXPECT_NE(first.notice.find("season.json.damaged' and a new season can start"), std::string::npos)
      << first.notice;
  EXPECT_EQ(ReadFile(temp.path() / "season.json.damaged"),
            "{\"kind\": \"dicecricket season\", \"format\": 1, \"comp");
  // A second damaged save does not take the first one's place.
  WriteText(path, "{\"kind\": \"dicecricket season\", \"format\": 99}");
  // This text is valid JSON and fails on its format number instead. With season.json.damaged
  // already taken, the file gets the suffix .2.
  const season::SavedSeason second = season::LoadSaved(store);
  EXPECT_NE(second.notice.find("another save format"), std::string::npos) << second.notice;
  EXPECT_EQ(temp.Names(), (std::set<std::string>{"season.json.damaged", "season.json.damaged.2"}));
  // And a new season can start.
  season::Campaign campaign(Competition::IPL, 0, 1);
  std::string error;
  EXPECT_TRUE(store.Write(campaign.Save(), error)) << error;
  EXPECT_TRUE(season::LoadSaved(store).campaign);
}

// A file larger than any save is refused after reading no more than a save may be: a
// gigabyte (sparse, so the test writes nothing) costs no more than two megabytes.
TEST(SeasonStore, AFileLargerThanAnySaveIsSetAsideUnread) {
  TempFolder temp;
  const season::SeasonStore store(temp.path().string(), "season.json");
  WriteText(temp.path() / "season.json", "{\"kind\": \"dicecricket season\"}");
  // Grows the file to 1,073,741,824 bytes, 512 times the 2,097,152 the notice names.
  fs::resize_file(temp.path() / "season.json", std::uintmax_t{1} << 30);
  const season::SavedSeason saved = season::LoadSaved(store);
  EXPECT_FALSE(saved.campaign);
  EXPECT_NE(saved.notice.find("larger than any season's save (over 2097152 bytes); it is kept as"),
            std::string::npos)
      << saved.notice;
  EXPECT_EQ(temp.Names(), std::set<std::string>{"season.json.damaged"});
}

// A load stopped on request (Ctrl-C) is no fault of the save: it stays where it is, as it is.
TEST(SeasonStore, AStoppedLoadLeavesTheSaveAsItWas) {
  TempFolder temp;
  const season::SeasonStore store(temp.path().string(), "season.json");
  season::Campaign campaign(Competition::BBL, 3, 9);
  season::SaveInto(campaign, store, {});
  for (int move = 0; move < 200; ++move) PlayOn(campaign);
  const std::string before = ReadFile(store.path());
  int looks = 0;
  // The callback answers false three times and true from the fourth call on, so the load must ask
  // at least four times before it can stop. The 200 moves above give it a save with some play in
  // it.
  const season::SavedSeason stopped = season::LoadSaved(store, [&] { return ++looks > 3; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.campaign);
  EXPECT_TRUE(stopped.notice.empty()) << stopped.notice;
  EXPECT_EQ(ReadFile(store.path()), before);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"season.json"});
}

TEST(SeasonStore, WhatIsNotARegularFileIsNeitherReplacedNorMoved) {
  TempFolder temp;
  // A folder holds the save's name, so both loading and writing meet something they must not
  // rename or overwrite.
  fs::create_directory(temp.path() / "season.json");
  const season::SeasonStore store(temp.path().string(), "season.json");
  const season::SavedSeason saved = season::LoadSaved(store);
  EXPECT_FALSE(saved.campaign);
  EXPECT_NE(saved.notice.find("is not a regular file"), std::string::npos) << saved.notice;
  std::string error;
  EXPECT_FALSE(store.Write("{}", error));
  EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(temp.path() / "season.json"));
  EXPECT_EQ(temp.Names(), std::set<std::string>{"season.json"});
}

TEST(SeasonStore, AStoreThatCannotBeWrittenIsSaidOnceAndPlayGoesOn) {
  TempFolder temp;
  WriteText(temp.path() / "file", "");
  // The parent is a plain file, so no folder can be created under it, whatever the user's
  // permissions.
  const season::SeasonStore store((temp.path() / "file" / "below").string(), "season.json");
  season::Campaign campaign(Competition::IPL, 2, 5);
  int warnings = 0;
  std::string said;
  season::SaveInto(campaign, store, [&](const std::string& line) {
    ++warnings;
    said = line;
  });
  for (int move = 0; move < 30; ++move) PlayOn(campaign);
  EXPECT_EQ(warnings, 1);
  EXPECT_NE(said.find("cannot save the season in"), std::string::npos) << said;
  EXPECT_EQ(campaign.step(), season::Step::Playing);
}

// A writer killed outright at any moment leaves the last whole save or the one before it: the
// saved season always loads. The moments are random; the verdict is not.
TEST(SeasonStore, AWriterKilledAtAnyMomentNeverLeavesASaveThatDoesNotLoad) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "processes are the native system's";
#endif
  TempFolder temp;
  const season::SeasonStore store(temp.path().string(), "season.json");
  // The fixed seed repeats the same delays on each run, but where they fall in the writer's work
  // still depends on scheduling.
  platform::SeededRandom moments(17);
  constexpr int kKills = 25;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // The child never leaves this branch: its loop has no exit, so it cannot return into the test
    // runner and run the remaining tests a second time.
    if (writer == 0) {
      // The writer: the saved season continued (or a new one), saved after every move.
      season::SavedSeason saved = season::LoadSaved(store);
      // Continuing from the save lets later kills fall further into the season instead of always
      // near its start.
      std::unique_ptr<season::Campaign> campaign =
          saved.campaign ? std::move(saved.campaign)
                         : std::make_unique<season::Campaign>(Competition::BBL, 1, 23);
      season::SaveInto(*campaign, store, {});
      for (;;) {
        if (campaign->step() == season::Step::Finished) {
          campaign = std::make_unique<season::Campaign>(Competition::BBL, 1, 23);
          season::SaveInto(*campaign, store, {});
        }
        PlayOn(*campaign);
      }
    }
    // Kill once the season has been saved at least once, at a moment of the dice's choosing.
    struct stat info {};
    int early = 0;
    // Only the first round really waits here; afterwards the previous writer's file already
    // exists, so a kill may also land while the new writer is still loading. With WNOHANG, waitpid
    // returns 0 while the child runs, so a dead writer ends the wait.
    while (::stat(store.path().c_str(), &info) != 0) {
      ASSERT_EQ(::waitpid(writer, &early, WNOHANG), 0) << "the writer died before saving";
      ::usleep(100);
    }
    ::usleep(static_cast<useconds_t>(moments.Range(0, 20'000)));
    ::kill(writer, SIGKILL);
    int status = 0;
    // Blocks until the writer is gone, so nothing else is touching the folder when the save is
    // loaded, and no zombie is left.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped early";
    const season::SavedSeason saved = season::LoadSaved(store);
    ASSERT_TRUE(saved.campaign) << "kill " << kill << ": " << saved.notice;
  }
  for (const std::string& name : temp.Names()) {
    // A killed writer cannot remove its partial file, so those names may remain. A
    // season.json.damaged would fail here, showing that some load, in parent or child, had set a
    // save aside.
    EXPECT_TRUE(name == "season.json" || name.rfind(".dicecricket-partial-", 0) == 0) << name;
  }
}

}  // namespace
