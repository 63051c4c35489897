#include "platform/WholeFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ShownWord.h"

namespace platform {

namespace {

// Links followed before the path counts as a loop, as the kernel counts them.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all of `text`; the errno of the write that failed, or 0.
int WriteAll(int fd, std::string_view text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// The temporary file of the write under way, removed by the handler of a fatal signal. The
// handler only reads this fixed buffer and calls unlink(), both safe inside a signal handler.
constexpr std::array kCaughtSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<char, 4096> partialPath{};
volatile std::sig_atomic_t partialArmed = 0;

extern "C" void RemovePartialAndDie(int signal) {
  if (partialArmed != 0) ::unlink(partialPath.data());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

sigset_t CaughtSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kCaughtSignals) sigaddset(&set, signal);
  return set;
}

// Holds the fatal signals back for as long as it lives, so that the temporary file and the
// handler's record of it change together.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t set = CaughtSet();
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

// A temporary file beside the target, with the handlers that remove it installed for as long
// as it lives; a signal the program ignores (nohup) stays ignored.
class PartialFile {
 public:
  explicit PartialFile(const std::string& folder) {
    const std::string name = folder + "/" + std::string(kPartialFilePrefix) + "XXXXXX";
    if (name.size() >= partialPath.size()) {
      error_ = ENAMETOOLONG;
      return;
    }
    const SignalsHeld held;
    for (std::size_t i = 0; i < kCaughtSignals.size(); ++i) {
      struct sigaction action {};
      action.sa_handler = RemovePartialAndDie;
      sigemptyset(&action.sa_mask);
      sigaction(kCaughtSignals[i], nullptr, &previous_[i]);
      if (previous_[i].sa_handler != SIG_IGN) sigaction(kCaughtSignals[i], &action, nullptr);
    }
    installed_ = true;
    std::memcpy(partialPath.data(), name.c_str(), name.size() + 1);
    fd_ = ::mkostemp(partialPath.data(), O_CLOEXEC);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    path_ = partialPath.data();
    partialArmed = 1;
  }

  ~PartialFile() {
    const SignalsHeld held;
    if (fd_ >= 0) ::close(fd_);
    if (partialArmed != 0 && !renamed_) ::unlink(partialPath.data());
    partialArmed = 0;
    for (std::size_t i = 0; installed_ && i < kCaughtSignals.size(); ++i) {
      sigaction(kCaughtSignals[i], &previous_[i], nullptr);
    }
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  int fd() const { return fd_; }
  int error() const { return error_; }

  // Flushes the file to the disk and renames it over `target`; the errno of what failed, or 0.
  int PutInPlace(const std::string& target) {
    if (::fsync(fd_) != 0) return errno;
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return errno;
    // The test hook that holds the write here, with the temporary file complete, until the
    // process is continued: a signal then arrives at a known moment.
    if (std::getenv("DICECRICKET_TEST_STOP_BEFORE_RENAME") != nullptr) std::raise(SIGSTOP);
    const SignalsHeld held;
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    renamed_ = true;
    partialArmed = 0;
    return 0;
  }

 private:
  std::string path_;
  int fd_ = -1;
  int error_ = 0;
  bool renamed_ = false;
  bool installed_ = false;
  std::array<struct sigaction, kCaughtSignals.size()> previous_{};
};

// The permissions a new file does not get. Under node the C library keeps a mask of its own
// that hides everything, so the usual one is taken there.
mode_t CreationMask() {
#ifdef __EMSCRIPTEN__
  return 022;
#else
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
#endif
}

// Whether `name` is one that PartialFile makes: the prefix, then mkstemp's six letters or digits.
bool IsPartialName(std::string_view name) {
  if (name.size() != kPartialFilePrefix.size() + 6 || !name.starts_with(kPartialFilePrefix)) {
    return false;
  }
  for (const char c : name.substr(kPartialFilePrefix.size())) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

// Whether `info` is the same file as the one open on `fd`.
bool SameFileAs(const struct stat& info, int fd) {
  struct stat open {};
  return ::fstat(fd, &open) == 0 && open.st_dev == info.st_dev && open.st_ino == info.st_ino;
}

}  // namespace

WholeFile::WholeFile(std::string path) : path_(std::move(path)), target_(path_) {
  if (path_.empty()) {
    error_ = "cannot write '': no file named";
    return;
  }
  // What the path names with every link followed, as the kernel sees it.
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      Fail("it is a folder");
      return;
    }
    if (!S_ISREG(info.st_mode)) {
      inPlace_ = true;
      return;
    }
    // The program's own output (/dev/stdout, or `> FILE` with the same FILE): added after
    // what is printed there, never swapped for a new file under the open one.
    if (SameFileAs(info, STDOUT_FILENO) || SameFileAs(info, STDERR_FILENO)) {
      inPlace_ = append_ = true;
      return;
    }
    exists_ = true;
    mode_ = info.st_mode & 07777;
    owner_ = info.st_uid;
    group_ = info.st_gid;
  } else if (errno != ENOENT) {
    Fail(std::strerror(errno));
    return;
  }
  // The file that is replaced or created is the last link's target, in that target's folder.
  for (int links = 0;; ++links) {
    struct stat own {};
    if (::lstat(target_.c_str(), &own) != 0 || !S_ISLNK(own.st_mode)) break;
    if (links == kMostLinks) {
      Fail(std::strerror(ELOOP));
      return;
    }
    std::array<char, 4096> link{};
    const ssize_t size = ::readlink(target_.c_str(), link.data(), link.size() - 1);
    if (size < 0) {
      Fail(std::strerror(errno));
      return;
    }
    const std::string to(link.data(), static_cast<std::size_t>(size));
    target_ = !to.empty() && to.front() == '/' ? to : FolderOf(target_) + "/" + to;
  }
  struct stat folder {};
  // Found now, before the work of making what would be written.
  if (::stat(FolderOf(target_).c_str(), &folder) != 0 ||
      (S_ISDIR(folder.st_mode) && ::access(FolderOf(target_).c_str(), W_OK) != 0)) {
    Fail(std::strerror(errno));
  } else if (!S_ISDIR(folder.st_mode)) {
    Fail(std::strerror(ENOTDIR));
  }
}

bool WholeFile::Fail(const std::string& reason) {
  error_ = "cannot write '" + ShownWord(path_) + "': " + reason;
  return false;
}

bool WholeFile::Write(std::string_view text) {
  if (!ok()) return false;
  return inPlace_ ? WriteInPlace(text) : WriteReplacing(text);
}

bool WholeFile::WriteInPlace(std::string_view text) {
  // Never created here: what is written in place is there already.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (append_ ? O_APPEND : 0));
  if (fd < 0) return Fail(std::strerror(errno));
  int failed = WriteAll(fd, text);
  if (::close(fd) != 0 && failed == 0 && errno != EINTR) failed = errno;
  return failed == 0 || Fail(std::strerror(failed));
}

void WholeFile::RemoveStalePartials() const {
  const std::string folder = FolderOf(target_);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int fd = ::dirfd(dir);
  const std::time_t now = std::time(nullptr);
  for (const dirent* entry = ::readdir(dir); entry != nullptr; entry = ::readdir(dir)) {
    if (!IsPartialName(entry->d_name)) continue;
    // Looked at as it is, a link never followed; only a regular file of ours, long unchanged.
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (now - info.st_mtime < kStalePartialSeconds) continue;
    ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

bool WholeFile::WriteReplacing(std::string_view text) {
  RemoveStalePartials();
  PartialFile partial(FolderOf(target_));
  if (partial.fd() < 0) return Fail(std::strerror(partial.error()));
  if (exists_) {
    // As the file was; an owner we may not give (not root) leaves the file ours.
    [[maybe_unused]] const int given = ::fchown(partial.fd(), owner_, group_);
    ::fchmod(partial.fd(), static_cast<mode_t>(mode_));
  } else {
    // As an ordinary new file would be, rather than mkstemp's owner-only mode.
    ::fchmod(partial.fd(), 0666 & ~CreationMask());
  }
  int failed = WriteAll(partial.fd(), text);
  if (failed == 0) failed = partial.PutInPlace(target_);
  if (failed != 0) return Fail(std::strerror(failed));
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace platform
