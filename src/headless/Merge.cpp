#include "headless/Merge.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "headless/StatsReport.h"
#include "headless/StatsTallyFile.h"
#include "platform/ShownWord.h"
#include "season/OddsTallyFile.h"
#include "season/SeasonCommand.h"
#include "session/Captains.h"
#include "session/ShardStamp.h"

namespace headless {

namespace {

using session::ShardStamp;
using session::TallyError;

// The range of a tally file as read: items first to end - 1, and the file's name.
struct Shard {
  std::uint64_t first = 0;
  std::uint64_t end = 0;
  const std::string* name = nullptr;
};

// The file's text, at most kMostTallyBytes of a regular file; throws TallyError.
std::string ReadBounded(const std::string& path) {
  // Not held up by a FIFO with no writer: only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw TallyError(std::string("it cannot be opened: ") + std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw TallyError(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw TallyError("it is not a regular file");
  std::string text;
  std::array<char, 65536> block{};
  for (;;) {
    const ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw TallyError(std::string("it cannot be read: ") + std::strerror(errno));
    if (n == 0) return text;
    text.append(block.data(), static_cast<std::size_t>(n));
    if (text.size() > session::kMostTallyBytes) {
      throw TallyError("it is bigger than any tally (" + std::to_string(session::kMostTallyBytes) +
                       " bytes)");
    }
  }
}

std::string Quoted(const std::string& name) { return "'" + platform::ShownWord(name) + "'"; }

// "matches 100 to 199", or "match 100" alone, of a run of `kind`.
std::string RangeText(std::string_view kind, std::uint64_t first, std::uint64_t end) {
  const bool matches = kind == "stats";
  if (end == first + 1) return (matches ? "match " : "season ") + std::to_string(first);
  return (matches ? "matches " : "seasons ") + std::to_string(first) + " to " +
         std::to_string(end - 1);
}

// The shards of a run of `kind` in the order of their ranges, checked to cover one range
// exactly once; the first refusal is thrown as one line.
void CheckRanges(std::string_view kind, std::vector<Shard>& shards) {
  std::sort(shards.begin(), shards.end(), [](const Shard& a, const Shard& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.end != b.end) return a.end < b.end;
    return *a.name < *b.name;
  });
  for (std::size_t i = 1; i < shards.size(); ++i) {
    const Shard& before = shards[i - 1];
    const Shard& next = shards[i];
    const std::string both = Quoted(*before.name) + " and " + Quoted(*next.name);
    if (next.first < before.end) {
      throw TallyError(both + " overlap: both hold " +
                       RangeText(kind, next.first, std::min(before.end, next.end)));
    }
    if (next.first > before.end) {
      const bool one = next.first == before.end + 1;
      throw TallyError(
          RangeText(kind, before.end, next.first) +
          (one ? " is missing: no tally holds it" : " are missing: no tally holds them") +
          " (between " + both + ")");
    }
  }
}

// The tallies of a run's shards added up as they are read, so that only one is held at a time.
class Total {
 public:
  // Adds the tally of a file whose stamp is `stamp`; throws TallyError.
  void Add(const nlohmann::json& file, const ShardStamp& stamp) {
    const session::TallyFields tally = session::TallyFields(file, "").Object("tally");
    if (stamp.kind == "stats") {
      stats_.Merge(ReadTally(tally, stamp));
    } else {
      seasons_.Merge(season::ReadOddsTally(tally, stamp));
    }
  }

  // The report of the whole run of `stamp`, items first to end - 1.
  void Write(const ShardStamp& stamp, std::uint64_t first, std::uint64_t end, bool json,
             std::ostream& out) const {
    if (stamp.kind != "stats") {
      season::WriteOdds(stamp.competition, stamp.seed, first, seasons_, json, out);
      return;
    }
    // The stamp's policies were checked as it was read: each names one of this build's.
    const std::array<session::PolicyName, 2> captains{*session::ParsePolicy(stamp.captains[0]),
                                                      *session::ParsePolicy(stamp.captains[1])};
    const StatsReport report{
        {stamp.competition, stamp.teams[0], stamp.teams[1], stamp.seed, captains},
        end - first,
        false,
        stats_,
        first};
    if (json) {
      WriteJson(report, out);
    } else {
      WriteText(report, out);
    }
  }

 private:
  Tally stats_;
  season::OddsTally seasons_;
};

}  // namespace

int RunMerge(const std::vector<std::string>& files, bool json, std::ostream& out,
             std::ostream& err) {
  std::optional<ShardStamp> run;  // the first tally's: every other must be of the same run
  std::vector<Shard> shards;
  Total total;
  for (const std::string& name : files) {
    try {
      const nlohmann::json file = session::ParseTallyFile(ReadBounded(name));
      const ShardStamp stamp = session::ReadStamp(file);
      if (run) {
        const std::string difference = session::Difference(*run, stamp);
        if (!difference.empty()) {
          err << "dicecricket: " << Quoted(*shards.front().name) << " and " << Quoted(name)
              << " are tallies of different runs: " << difference << '\n';
          return 2;
        }
      } else {
        run = stamp;
      }
      total.Add(file, stamp);
      shards.push_back({stamp.first, stamp.end(), &name});
    } catch (const TallyError& e) {
      err << "dicecricket: tally " << Quoted(name) << ": " << e.what() << '\n';
      return 2;
    }
  }
  if (!run) {
    err << "dicecricket: merge needs at least one tally\n";
    return 2;
  }
  try {
    CheckRanges(run->kind, shards);
  } catch (const TallyError& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 2;
  }
  total.Write(*run, shards.front().first, shards.back().end, json, out);
  return 0;
}

}  // namespace headless
