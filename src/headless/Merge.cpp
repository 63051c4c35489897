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
#include "session/ShardStamp.h"

namespace headless {

namespace {

using session::ShardStamp;
using session::TallyError;

// One tally file as read: its name for messages and its stamp.
struct Shard {
  std::string name;
  ShardStamp stamp;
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

// "matches 100 to 199", or "match 100" alone.
std::string RangeText(const ShardStamp& stamp, std::uint64_t first, std::uint64_t end) {
  const bool matches = stamp.kind == "stats";
  if (end == first + 1) return (matches ? "match " : "season ") + std::to_string(first);
  return (matches ? "matches " : "seasons ") + std::to_string(first) + " to " +
         std::to_string(end - 1);
}

// The shards, all of one run, in the order of their ranges, checked to cover one range
// exactly once; the first refusal is thrown as one line.
void CheckRanges(std::vector<Shard>& shards) {
  std::sort(shards.begin(), shards.end(), [](const Shard& a, const Shard& b) {
    if (a.stamp.first != b.stamp.first) return a.stamp.first < b.stamp.first;
    if (a.stamp.count != b.stamp.count) return a.stamp.count < b.stamp.count;
    return a.name < b.name;
  });
  for (std::size_t i = 1; i < shards.size(); ++i) {
    const ShardStamp& before = shards[i - 1].stamp;
    const ShardStamp& next = shards[i].stamp;
    if (next.first < before.end()) {
      throw TallyError(Quoted(shards[i - 1].name) + " and " + Quoted(shards[i].name) +
                       " overlap: both hold " +
                       RangeText(next, next.first, std::min(before.end(), next.end())));
    }
    if (next.first > before.end()) {
      const bool one = next.first == before.end() + 1;
      throw TallyError(
          RangeText(next, before.end(), next.first) +
          (one ? " is missing: no tally holds it" : " are missing: no tally holds them") +
          " (between " + Quoted(shards[i - 1].name) + " and " + Quoted(shards[i].name) + ")");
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

  // The report of the whole run: `first` is its first shard's stamp, `end` where its last ends.
  void Write(const ShardStamp& first, std::uint64_t end, bool json, std::ostream& out) const {
    if (first.kind != "stats") {
      season::WriteOdds(first.competition, first.seed, first.first, seasons_, json, out);
      return;
    }
    const StatsReport report{{first.competition, first.teams[0], first.teams[1], first.seed},
                             end - first.first,
                             false,
                             stats_,
                             first.first};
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
  std::vector<Shard> shards;
  Total total;
  for (const std::string& name : files) {
    try {
      const nlohmann::json file = session::ParseTallyFile(ReadBounded(name));
      ShardStamp stamp = session::ReadStamp(file);
      if (!shards.empty()) {
        const std::string difference = session::Difference(shards.front().stamp, stamp);
        if (!difference.empty()) {
          err << "dicecricket: " << Quoted(shards.front().name) << " and " << Quoted(name)
              << " are tallies of different runs: " << difference << '\n';
          return 2;
        }
      }
      total.Add(file, stamp);
      shards.push_back({name, std::move(stamp)});
    } catch (const TallyError& e) {
      err << "dicecricket: tally " << Quoted(name) << ": " << e.what() << '\n';
      return 2;
    }
  }
  if (shards.empty()) {
    err << "dicecricket: merge needs at least one tally\n";
    return 2;
  }
  try {
    CheckRanges(shards);
  } catch (const TallyError& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 2;
  }
  total.Write(shards.front().stamp, shards.back().stamp.end(), json, out);
  return 0;
}

}  // namespace headless
