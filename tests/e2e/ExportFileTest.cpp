// `sim --cricsheet FILE` as a whole run: the export is put in place only when the run succeeds,
// and a signal during the write leaves nothing half-written behind.
#include <array>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/Driver.h"
#include "common/TempFolder.h"
#include "platform/WholeFile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A child that is killed and reaped if the test stops early, so that a failed check never
// leaves it stopped and holding the test's output open.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Waits for the child to end; its wait status.
  int Reap() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_;
};

using testing_support::ReadFile;

class ExportFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }
  std::set<std::string> Names() const { return temp_.Names(); }

  testing_support::TempFolder temp_;
  const fs::path& folder_ = temp_.path();
};

TEST_F(ExportFile, AScorecardThatCannotBePrintedLeavesNoExport) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const fs::path fresh = folder_ / "fresh.json";
  const fs::path old = folder_ / "old.json";
  std::ofstream(old) << "old\n";
  for (const fs::path& file : {fresh, old}) {
    const auto run = testing_support::RunRedirected(
        {"sim", "test", "0", "1", "--seed", "31", "--cricsheet", file.string()}, "", ">/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "dicecricket: cannot write the output: No space left on device\n");
  }
  EXPECT_EQ(Names(), std::set<std::string>{"old.json"});
  EXPECT_EQ(ReadFile(old), "old\n");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(ExportFile, AnExportThatCannotBeWrittenIsAOneLineError) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const auto full = testing_support::RunProgram(
      {"sim", "bbl", "0", "1", "--seed", "3", "--cricsheet", "/dev/full"});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, "dicecricket: cannot write '/dev/full': No space left on device\n");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  const auto folder = testing_support::RunProgram(
      {"sim", "bbl", "0", "1", "--seed", "3", "--cricsheet", folder_.string()});
  EXPECT_EQ(folder.exitCode, 2);
  EXPECT_EQ(folder.err, "dicecricket: cannot write '" + folder_.string() + "': it is a folder\n");
  EXPECT_EQ(folder.out, "");
}

// The child stops itself once the temporary file is complete and before it is renamed (the
// test hook), so the signal arrives in the middle of the write every time.
TEST_F(ExportFile, ASignalDuringTheWriteLeavesNoTemporaryFile) {
  const fs::path file = folder_ / "match.json";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const std::string path = file.string();
    const std::array<const char*, 10> argv = {
        DICECRICKET_BINARY, "sim", "test",        "0",          "1",
        "--seed",           "31",  "--cricsheet", path.c_str(), nullptr};
    std::vector<std::string> environment = {"DICECRICKET_TEST_STOP_BEFORE_RENAME=1"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      environment.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, caught;
    sigemptyset(&none);
    sigemptyset(&caught);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&caught, s);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &caught);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t spawned = 0;
    const int failed = posix_spawn(&spawned, DICECRICKET_BINARY, &files, &attributes,
                                   const_cast<char* const*>(argv.data()), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ASSERT_EQ(failed, 0);
    Child child(spawned);

    int status = 0;
    ASSERT_EQ(::waitpid(child.pid(), &status, WUNTRACED), child.pid());
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    // Stopped with the whole export in a temporary file that no one would take for it.
    const std::set<std::string> during = Names();
    ASSERT_EQ(during.size(), 1u);
    const std::string partial = *during.begin();
    EXPECT_EQ(partial.rfind(platform::kPartialFilePrefix, 0), 0u) << partial;
    EXPECT_GT(fs::file_size(folder_ / partial), 100'000u);

    ::kill(child.pid(), signal);
    ::kill(child.pid(), SIGCONT);
    status = child.Reap();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(Names(), std::set<std::string>{}) << "after signal " << signal;
    for (const auto& left : fs::directory_iterator(folder_)) fs::remove(left.path());
  }
}

}  // namespace
