#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/WholeFile.h"
#include "session/ShardStamp.h"

namespace session {

// Where a run's tally goes: a file, written whole or not at all once the report is printed, or
// standard output in place of the report ("-"); nowhere without a path.
class TallyOutput {
 public:
  explicit TallyOutput(const std::optional<std::string>& path);

  // Whether the file can be written, found out before the run; error() says why not.
  bool ok() const { return !file_ || file_->ok(); }
  const std::string& error() const { return file_ ? file_->error() : noError_; }
  // What refuses a shard of a run of `kind` before it is played, items first to first + count
  // - 1: a range past the longest run or a file that cannot be written; "" when nothing does.
  std::string Refusal(std::string_view kind, std::uint64_t first, std::uint64_t count) const;
  // Whether the tally is printed instead of the report.
  bool replacesReport() const { return toOut_; }
  // Writes the tally file's text after the report on `out`. False when it is not written: with
  // error() set, or with no error when `out` failed (the caller reports its output, and the
  // file is left as it was).
  bool Write(const std::string& text, std::ostream& out);
  // Writes the shard's tally after its report; the exit status: 0, or 1 after a one-line error
  // on `err` (none when `out` failed: the caller reports its output).
  int Finish(const ShardStamp& stamp, const nlohmann::ordered_json& tally, std::ostream& out,
             std::ostream& err);

 private:
  bool toOut_ = false;
  std::optional<platform::WholeFile> file_;
  std::string noError_;
};

}  // namespace session
