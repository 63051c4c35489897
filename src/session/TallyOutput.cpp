/*
 * Sends a run's tally to a file, to standard output or nowhere, as the path given at construction
 * decides. Refusal belongs before the run and Finish after its report, since Write checks the
 * output stream before it touches the file.
 */
#include "session/TallyOutput.h"

#include <ostream>

namespace session {

TallyOutput::TallyOutput(const std::optional<std::string>& path) : toOut_(path && *path == "-") {
  if (path && !toOut_) file_.emplace(*path);
}

std::string TallyOutput::Refusal(std::string_view kind, std::uint64_t first,
                                 std::uint64_t count) const {
  // Compared by subtraction because first + count could wrap round; count itself must be at most
  // kMostRunLength.
  if (first > kMostRunLength - count) {
    const bool matches = kind == "stats";
    return std::string("--first and ") +
           (matches ? "--matches reach past match " : "--seasons reach past season ") +
           std::to_string(kMostRunLength);
  }
  return ok() ? std::string() : error();
}

int TallyOutput::Finish(const ShardStamp& stamp, const nlohmann::ordered_json& tally,
                        std::ostream& out, std::ostream& err) {
  if (Write(TallyFileText(stamp, tally), out)) return 0;
  if (!error().empty()) err << "dicecricket: " << error() << '\n';
  return 1;
}

bool TallyOutput::Write(const std::string& text, std::ostream& out) {
  if (toOut_) out << text;
  // Flushed before the test, so that a report that failed to print shows up while the file is
  // still unwritten.
  out.flush();
  if (!out) return false;
  return !file_ || file_->Write(text);
}

}  // namespace session
