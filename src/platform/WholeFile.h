#pragma once

#include <string>
#include <string_view>

namespace platform {

// The start of the name of the temporary file a WholeFile writes beside its target. A file of
// that name left in a folder (the program was killed outright while writing) is never the
// export: the next write into that folder removes it once it is stale.
inline constexpr std::string_view kPartialFilePrefix = ".dicecricket-partial-";
// How long a temporary file stands unchanged before it counts as stale: no live writer holds
// one for more than the seconds of a write, so one of this age was left by a writer killed.
inline constexpr long kStalePartialSeconds = 60 * 60;

// A file written whole or not at all, for everything the program saves.
//
// A regular file (new or existing) gets a temporary file in its own folder, which is filled,
// flushed to the disk and renamed over it only once complete; an existing file keeps its mode.
// A symbolic link is followed to its target, and a dangling one creates its target, as the
// shell's `>` would. What exists and is not a regular file (/dev/null, a terminal, a FIFO) and
// the program's own standard output or error are written in place, never replaced.
//
// The temporary file exists only during Write(): Ctrl-C, SIGTERM and SIGHUP remove it before
// the program dies of the signal. One left by a writer killed outright (SIGKILL, a power cut)
// is removed by the next write replacing a file in that folder, once it is stale: only a
// regular file of this user named as the writer names them (kPartialFilePrefix and six
// letters or digits), unchanged for kStalePartialSeconds. Nothing else is touched.
class WholeFile {
 public:
  // Looks at the path without creating anything; `error()` says why it cannot be written.
  explicit WholeFile(std::string path);

  bool ok() const { return error_.empty(); }
  // One line, naming the path: "cannot write 'x.json': it is a folder".
  const std::string& error() const { return error_; }

  // Writes `text` and puts the file in place; false, with `error()` set, when it fails, and
  // then the target is as it was (a device or FIFO may have taken part of the text).
  bool Write(std::string_view text);

 private:
  bool Fail(const std::string& reason);
  bool WriteInPlace(std::string_view text);
  bool WriteReplacing(std::string_view text);
  // Removes the stale temporary files of killed writers from the target's folder.
  void RemoveStalePartials() const;

  std::string path_;    // as given, for messages
  std::string target_;  // the file that is written: the path with its links followed
  bool inPlace_ = false;
  bool append_ = false;  // in place after what the program has already printed there
  bool exists_ = false;
  unsigned mode_ = 0;
  unsigned owner_ = 0;
  unsigned group_ = 0;
  std::string error_;
};

}  // namespace platform
