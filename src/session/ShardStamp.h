#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/WholeFile.h"
#include "session/Competitions.h"

namespace session {

// The furthest a run reaches: a shard ends at or before it, so that the counts of any shards
// merged fit their numbers.
inline constexpr std::uint64_t kMostRunLength = 1'000'000'000'000;
// The most matches or seasons one shard holds.
inline constexpr std::uint64_t kMostShardCount = 10'000'000;
// The biggest tally file that is read.
inline constexpr std::size_t kMostTallyBytes = 4 << 20;

// The program a tally was written by.
struct BuildStamp {
  std::string version;
  std::string commit;
  bool operator==(const BuildStamp&) const = default;
};

// What a tally is a share of: the program, the run (its kind, competition, teams, the
// captains' policies and seed) and the range it holds, items first to first + count - 1.
struct ShardStamp {
  std::string kind;  // "stats" or "seasons"
  BuildStamp build;
  Competition competition = Competition::BBL;
  std::vector<int> teams;                               // stats: the two sides; seasons: none
  std::array<std::string, 2> captains{"dice", "dice"};  // how each side's captain decides
  std::uint64_t seed = 0;
  std::uint64_t first = 0;
  std::uint64_t count = 0;

  std::uint64_t end() const { return first + count; }
};

// A tally file refused for what it holds, in one line.
struct TallyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A tally file: the stamp's fields and the tally itself under "tally", one line of JSON.
std::string TallyFileText(const ShardStamp& stamp, const nlohmann::ordered_json& tally);
// A tally file's text parsed, at most kMostTallyBytes and shallowly nested; throws TallyError.
nlohmann::json ParseTallyFile(std::string_view text);
// The stamp of a parsed tally file, every field checked; throws TallyError.
ShardStamp ReadStamp(const nlohmann::json& file);

// What makes two stamps shares of different runs ("different seeds, 7 and 8"); "" for
// shares of one run.
std::string Difference(const ShardStamp& a, const ShardStamp& b);

// Where a run's tally goes: a file, written whole or not at all once the report is printed, or
// standard output in place of the report ("-"); nowhere without a path.
class TallyOutput {
 public:
  explicit TallyOutput(const std::optional<std::string>& path);

  // Whether the file can be written, found out before the run; error() says why not.
  bool ok() const { return !file_ || file_->ok(); }
  // What refuses a shard of a run of `kind` before it is played, items first to first + count
  // - 1: a range past the longest run or a file that cannot be written; "" when nothing does.
  std::string Refusal(std::string_view kind, std::uint64_t first, std::uint64_t count) const;
  const std::string& error() const { return file_ ? file_->error() : noError_; }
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

// The fields of an object of a tally file, each checked for its type and range; what is
// wrong is thrown as a TallyError naming the field by its path ("tally.totals").
class TallyFields {
 public:
  TallyFields(const nlohmann::json& object, std::string path);
  // The object is read where it is: never a copy that dies before its fields are read.
  TallyFields(nlohmann::json&& object, std::string path) = delete;

  const nlohmann::json& operator[](std::string_view name) const;
  TallyFields Object(std::string_view name) const;
  // A whole number from 0 to `most`.
  std::uint64_t Count(std::string_view name, std::uint64_t most) const;
  // A list of `length` whole numbers (any length for 0), each from 0 to `most`.
  std::vector<std::uint64_t> Counts(std::string_view name, std::size_t length,
                                    std::uint64_t most) const;
  // A list of whole numbers from 0 to `most`, at most `longest` of them.
  static std::vector<std::uint64_t> CountList(const nlohmann::json& list, const std::string& path,
                                              std::size_t longest, std::uint64_t most);
  // A printable text of 1 to `longest` bytes.
  std::string Text(std::string_view name, std::size_t longest) const;
  // A seed written as a decimal text.
  std::uint64_t Seed(std::string_view name) const;

  std::string PathOf(std::string_view name) const;
  [[noreturn]] void Refuse(std::string_view name, std::string_view what) const;

 private:
  const nlohmann::json& object_;
  std::string path_;
};

}  // namespace session
