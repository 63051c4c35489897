#pragma once

#include <string>
#include <string_view>

namespace platform {

// The start of the name of the temporary file a WholeFile writes beside its target. A file of
// that name left in a folder (the program was killed outright while writing) is never the
// export: remove it.
inline constexpr std::string_view kPartialFilePrefix = ".dicecricket-partial-";

// A file written whole or not at all, for everything the program saves.
//
// A regular file (new or existing) gets a temporary file in its own folder, which is filled,
// flushed to the disk and renamed over it only once complete; an existing file keeps its mode.
// A symbolic link is followed to its target, and a dangling one creates its target, as the
// shell's `>` would. What exists and is not a regular file (/dev/null, a terminal, a FIFO) and
// the program's own standard output or error are written in place, never replaced.
//
// The temporary file exists only during Write(): Ctrl-C, SIGTERM and SIGHUP remove it before
// the program dies of the signal.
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
