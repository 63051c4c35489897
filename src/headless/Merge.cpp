#include "headless/Merge.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>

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

// One tally file as read: its name for messages, its stamp and its JSON.
struct Shard {
  std::string name;
  ShardStamp stamp;
  nlohmann::json file;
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

// What `read` makes of the tally in the shard's file; a refusal names the file.
template <class Read>
auto ReadShardTally(const Shard& shard, Read read) {
  try {
    return read(session::TallyFields(shard.file, "").Object("tally"), shard.stamp);
  } catch (const TallyError& e) {
    throw TallyError("tally " + Quoted(shard.name) + ": " + e.what());
  }
}

// "matches 100 to 199", or "match 100" alone.
std::string RangeText(const ShardStamp& stamp, std::uint64_t first, std::uint64_t end) {
  const bool matches = stamp.kind == "stats";
  if (end == first + 1) return (matches ? "match " : "season ") + std::to_string(first);
  return (matches ? "matches " : "seasons ") + std::to_string(first) + " to " +
         std::to_string(end - 1);
}

// The shards in the order of their ranges, checked to be of one run and to cover one range
// exactly once; the first refusal is thrown as one line.
void CheckOneRun(std::vector<Shard>& shards) {
  std::sort(shards.begin(), shards.end(), [](const Shard& a, const Shard& b) {
    if (a.stamp.first != b.stamp.first) return a.stamp.first < b.stamp.first;
    if (a.stamp.count != b.stamp.count) return a.stamp.count < b.stamp.count;
    return a.name < b.name;
  });
  const Shard& lead = shards.front();
  for (const Shard& shard : shards) {
    const std::string difference = session::Difference(lead.stamp, shard.stamp);
    if (!difference.empty()) {
      throw TallyError(Quoted(lead.name) + " and " + Quoted(shard.name) +
                       " are tallies of different runs: " + difference);
    }
  }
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

void WriteStats(const std::vector<Shard>& shards, bool json, std::ostream& out) {
  const ShardStamp& run = shards.front().stamp;
  StatsReport report{{run.competition, run.teams[0], run.teams[1], run.seed},
                     shards.back().stamp.end() - run.first,
                     false,
                     {},
                     run.first};
  for (const Shard& shard : shards) {
    report.tally.Merge(ReadShardTally(shard, ReadTally));
  }
  if (json) {
    WriteJson(report, out);
  } else {
    WriteText(report, out);
  }
}

void WriteSeasons(const std::vector<Shard>& shards, bool json, std::ostream& out) {
  const ShardStamp& run = shards.front().stamp;
  season::OddsTally tally;
  for (const Shard& shard : shards) {
    tally.Merge(ReadShardTally(shard, season::ReadOddsTally));
  }
  season::WriteOdds(run.competition, run.seed, run.first, tally, json, out);
}

}  // namespace

int RunMerge(const std::vector<std::string>& files, bool json, std::ostream& out,
             std::ostream& err) {
  std::vector<Shard> shards;
  for (const std::string& name : files) {
    try {
      nlohmann::json file = session::ParseTallyFile(ReadBounded(name));
      ShardStamp stamp = session::ReadStamp(file);
      shards.push_back({name, std::move(stamp), std::move(file)});
    } catch (const TallyError& e) {
      err << "dicecricket: tally " << Quoted(name) << ": " << e.what() << '\n';
      return 2;
    }
  }
  if (shards.empty()) {
    err << "dicecricket: merge needs at least one tally\n";
    return 2;
  }
  // Each tally's numbers are checked as they are merged; a report is printed only once all
  // have passed.
  std::string report;
  try {
    CheckOneRun(shards);
    std::ostringstream text;
    if (shards.front().stamp.kind == "stats") {
      WriteStats(shards, json, text);
    } else {
      WriteSeasons(shards, json, text);
    }
    report = text.str();
  } catch (const TallyError& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 2;
  }
  out << report;
  return 0;
}

}  // namespace headless
