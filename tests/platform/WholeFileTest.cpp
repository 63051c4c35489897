// The file writer against what a path can name: a new or existing file, a folder, a FIFO, a
// device, links good, dangling and looping, and the longest name a folder allows.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/TempFolder.h"
#include "platform/WholeFile.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and its
// list of names begins empty.
class WholeFileTest : public testing::Test {
 protected:
  void SetUp() override {
#ifdef __EMSCRIPTEN__
    // Skipping in SetUp also keeps the test body from running, so no test here has to check the
    // platform itself.
    GTEST_SKIP() << "FIFOs, devices and modes are the native system's";
#endif
    // A fatal failure here stops the body too. With an empty path, folder_ / "match.json" would be
    // a relative name and land in the working directory.
    ASSERT_FALSE(temp_.path().empty());
  }

  // Writes `text` to `path` as the program would; the error, or "" when it worked.
  static std::string Write(const fs::path& path, const std::string& text) {
    // The error is read while the writer still exists, so the string returned covers both a
    // refused opening and a failed write.
    platform::WholeFile file(path.string());
    if (file.ok()) file.Write(text);
    return file.error();
  }

  // The folder holds exactly these names: nothing half-written is left beside them.
  void ExpectOnly(const std::set<std::string>& names) const { EXPECT_EQ(temp_.Names(), names); }

  testing_support::TempFolder temp_;
  // Declared after temp_ on purpose: members are initialised in order of declaration, and this
  // reference needs the folder to exist first.
  const fs::path& folder_ = temp_.path();
};

TEST_F(WholeFileTest, ANewFileIsWrittenWholeAndAnOldOneKeepsItsMode) {
  const fs::path file = folder_ / "match.json";
  EXPECT_EQ(Write(file, "first\n"), "");
  EXPECT_EQ(ReadFile(file), "first\n");

  // 0600 is narrower than the 0644 a fresh file gets under the common umask of 022, so a
  // replacement that forgot the old mode would show.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Write(file, "second\n"), "");
  EXPECT_EQ(ReadFile(file), "second\n");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  ExpectOnly({"match.json"});
}

TEST_F(WholeFileTest, ALinkIsFollowedToItsTargetAndADanglingOneCreatesIt) {
  fs::create_directory(folder_ / "exports");
  // The unnamed stream closes at the end of the statement, so the old text is on disk before the
  // link is written through.
  std::ofstream(folder_ / "exports" / "old.json") << "old\n";
  // A relative target is resolved from the folder the link is in, not from the working directory.
  fs::create_symlink("exports/old.json", folder_ / "link.json");
  fs::create_symlink("link.json", folder_ / "link-to-link.json");
  EXPECT_EQ(Write(folder_ / "link-to-link.json", "new\n"), "");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.json"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "link-to-link.json"));
  EXPECT_EQ(ReadFile(folder_ / "exports" / "old.json"), "new\n");

  // Here only the last name is missing; the exports folder exists, so the target can be created.
  fs::create_symlink("exports/not-yet.json", folder_ / "dangling.json");
  EXPECT_EQ(Write(folder_ / "dangling.json", "made\n"), "");
  EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.json"));
  EXPECT_EQ(ReadFile(folder_ / "exports" / "not-yet.json"), "made\n");
  ExpectOnly({"exports", "link.json", "link-to-link.json", "dangling.json"});
}

TEST_F(WholeFileTest, WhatCannotBeWrittenIsRefusedBeforeAnythingIsMade) {
  fs::create_symlink("loop-b", folder_ / "loop-a");
  fs::create_symlink("loop-a", folder_ / "loop-b");
  fs::create_symlink("nowhere/x.json", folder_ / "into-nothing");
  // The last case has 256 characters, one more than the 255 that the next test writes
  // successfully.
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {folder_, "it is a folder"},
      {folder_ / "loop-a", "Too many levels of symbolic links"},
      {folder_ / "into-nothing", "No such file or directory"},
      {folder_ / "missing" / "x.json", "No such file or directory"},
      {folder_ / std::string(256, 'x'), "File name too long"},
  };
  for (const auto& c : cases) {
    // Write is never called here, so the refusal has to come from constructing the writer.
    platform::WholeFile file(c.path.string());
    EXPECT_FALSE(file.ok()) << c.path;
    // The quote and colon close the quoted path, so the reason is matched from its first character
    // to the end of the message.
    const std::string end = "': " + c.reason;
    EXPECT_EQ(file.error().rfind("cannot write '", 0), 0u) << file.error();
    // The sizes are unsigned: for a message shorter than the expected ending, a plain subtraction
    // would wrap and substr would throw. The min turns that into an ordinary mismatch.
    EXPECT_EQ(file.error().substr(file.error().size() - std::min(end.size(), file.error().size())),
              end);
  }
  EXPECT_EQ(platform::WholeFile("").error(), "cannot write '': no file named");
  ExpectOnly({"loop-a", "loop-b", "into-nothing"});
}

TEST_F(WholeFileTest, TheLongestNameAFolderAllowsIsWritten) {
  // Adding even one character to this name to make a temporary one beside it would pass the limit.
  const fs::path file = folder_ / std::string(255, 'n');
  EXPECT_EQ(Write(file, "long\n"), "");
  EXPECT_EQ(ReadFile(file), "long\n");
  ExpectOnly({std::string(255, 'n')});
}

TEST_F(WholeFileTest, AFifoIsWrittenInPlaceAndStaysAFifo) {
  const fs::path fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string read;
  // Opening a FIFO for writing normally waits for a reader, so the reader needs its own thread or
  // the test would block itself.
  std::thread reader([&] { read = ReadFile(fifo); });
  EXPECT_EQ(Write(fifo, "through the pipe\n"), "");
  // The join must come before the comparison: until then the other thread may still be filling the
  // string.
  reader.join();
  EXPECT_EQ(read, "through the pipe\n");
  EXPECT_TRUE(fs::is_fifo(fifo));
  ExpectOnly({"pipe"});
}

// A writer killed outright leaves its temporary file; the next write into the folder removes
// each one that is stale, and nothing else: not a fresh one a live writer may hold, not a name
// the writer never makes, not a link, a folder or a FIFO of that name, nor what a link points to.
TEST_F(WholeFileTest, TheNextWriteRemovesStalePartialFilesAndNothingElse) {
  const std::string prefix(platform::kPartialFilePrefix);
  const auto make = [&](const std::string& name) {
    std::ofstream(folder_ / name) << "half a save";
    return folder_ / name;
  };
  // Two hours ago, by the file's own clock: no link is followed to set it.
  const auto age = [](const fs::path& path) {
    const timespec old = {std::time(nullptr) - 2 * platform::kStalePartialSeconds, 0};
    const timespec times[] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  };
  for (const char* stale : {"AbC123", "zzzzzz"}) age(make(prefix + stale));
  make(prefix + "fresh1");
  for (const char* other : {"abc12", "abc1234", "abc-12"}) age(make(prefix + other));
  age(make("season.json.damaged"));
  age(make("elsewhere.json"));
  fs::create_symlink("elsewhere.json", folder_ / (prefix + "link01"));
  age(folder_ / (prefix + "link01"));
  fs::create_directory(folder_ / (prefix + "fold01"));
  age(folder_ / (prefix + "fold01"));
  ASSERT_EQ(::mkfifo((folder_ / (prefix + "fifo01")).c_str(), 0600), 0);
  age(folder_ / (prefix + "fifo01"));
  // Another user's, where this one may give a file away (root).
  const fs::path theirs = make(prefix + "other1");
  const bool given = ::chown(theirs.c_str(), ::geteuid() + 1, ::getegid()) == 0;
  age(theirs);
  if (!given) fs::remove(theirs);

  EXPECT_EQ(Write(folder_ / "season.json", "whole\n"), "");
  std::set<std::string> kept = {"season.json",      prefix + "fresh1", prefix + "abc12",
                                prefix + "abc1234", prefix + "abc-12", "season.json.damaged",
                                "elsewhere.json",   prefix + "link01", prefix + "fold01",
                                prefix + "fifo01"};
  if (given) kept.insert(prefix + "other1");
  ExpectOnly(kept);
  EXPECT_EQ(ReadFile(folder_ / "elsewhere.json"), "half a save");
}

// The only devices touched are these two, and both must still be devices afterwards.
TEST_F(WholeFileTest, DevicesAreWrittenInPlaceAndAFullOneIsAnError) {
  for (const char* device : {"/dev/null", "/dev/full"}) {
    if (!fs::is_character_file(device)) GTEST_SKIP() << device << " is not a device here";
  }
  EXPECT_EQ(Write("/dev/null", "gone\n"), "");
  // /dev/full opens normally and fails each write for lack of space, so this case reaches the
  // error that comes after a good opening.
  EXPECT_EQ(Write("/dev/full", "no room\n"), "cannot write '/dev/full': No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  // Through a link the device is still written in place, and the link stays.
  fs::create_symlink("/dev/null", folder_ / "null-link");
  EXPECT_EQ(Write(folder_ / "null-link", "gone\n"), "");
  EXPECT_TRUE(fs::is_symlink(folder_ / "null-link"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
