#include "session/ShardStamp.h"

#include <ostream>

#include "platform/ShownWord.h"
#include "session/QuickMatch.h"
#include "session/Seed.h"

namespace session {

namespace {

using Json = nlohmann::json;

// What the first field of every tally says it is, and the layout it follows.
constexpr std::string_view kTallyFormat = "dicecricket tally 1";
// Deeper than any tally's numbers lie.
constexpr int kMostDepth = 8;
// The longest word of a stamp: one an error message shows whole.
constexpr std::size_t kLongestWord = platform::kShownWordLength;

// A policy's name: the captains' policies are short lower-case words.
bool IsPolicyName(const std::string& word) {
  if (word.empty() || word.size() > kLongestWord) return false;
  for (const char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

std::string BuildText(const BuildStamp& build) {
  return build.version + " (commit " + build.commit + ")";
}

std::string TeamsText(const ShardStamp& stamp) {
  const CompetitionInfo& info = InfoOf(stamp.competition);
  std::string text;
  for (const int team : stamp.teams) {
    if (!text.empty()) text += " v ";
    text += info.displayNames[static_cast<std::size_t>(team)];
  }
  return text.empty() ? "every side" : text;
}

}  // namespace

std::string TallyFileText(const ShardStamp& stamp, const nlohmann::ordered_json& tally) {
  const nlohmann::ordered_json file{{"format", kTallyFormat},
                                    {"kind", stamp.kind},
                                    {"version", stamp.build.version},
                                    {"commit", stamp.build.commit},
                                    {"competition", InfoOf(stamp.competition).name},
                                    {"teams", stamp.teams},
                                    {"captains", stamp.captains},
                                    {"seed", std::to_string(stamp.seed)},
                                    {"first", stamp.first},
                                    {"count", stamp.count},
                                    {"tally", tally}};
  return file.dump() + '\n';
}

Json ParseTallyFile(std::string_view text) {
  if (text.size() > kMostTallyBytes) {
    throw TallyError("it is bigger than any tally (" + std::to_string(kMostTallyBytes) + " bytes)");
  }
  const auto shallow = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMostDepth) throw TallyError("it is nested deeper than any tally");
    return true;
  };
  Json file;
  try {
    file = Json::parse(text, shallow);
  } catch (const Json::exception&) {
    throw TallyError("it is not JSON");
  }
  if (!file.is_object() || file.value("format", Json()) != kTallyFormat) {
    throw TallyError("it is not a dicecricket tally");
  }
  return file;
}

ShardStamp ReadStamp(const Json& file) {
  const TallyFields fields(file, "");
  ShardStamp stamp;
  stamp.kind = fields.Text("kind", kLongestWord);
  if (stamp.kind != "stats" && stamp.kind != "seasons") fields.Refuse("kind", "is unknown");
  stamp.build = {fields.Text("version", kLongestWord), fields.Text("commit", kLongestWord)};
  const auto competition = ParseCompetition(fields.Text("competition", kLongestWord));
  if (!competition) fields.Refuse("competition", "is unknown");
  stamp.competition = *competition;
  const std::size_t teams = stamp.kind == "stats" ? 2 : 0;
  for (const std::uint64_t team : fields.Counts("teams", teams, kTeamsPerCompetition - 1)) {
    stamp.teams.push_back(static_cast<int>(team));
  }
  const Json& captains = fields["captains"];
  if (!captains.is_array() || captains.size() != stamp.captains.size()) {
    fields.Refuse("captains", "is not two policies");
  }
  for (std::size_t side = 0; side < stamp.captains.size(); ++side) {
    if (!captains[side].is_string() || !IsPolicyName(captains[side].get<std::string>())) {
      fields.Refuse("captains", "holds what is not a policy");
    }
    stamp.captains[side] = captains[side].get<std::string>();
  }
  stamp.seed = fields.Seed("seed");
  stamp.first = fields.Count("first", kMostRunLength - 1);
  stamp.count = fields.Count("count", kMostShardCount);
  if (stamp.count == 0) fields.Refuse("count", "is 0");
  if (stamp.end() > kMostRunLength) fields.Refuse("count", "reaches past the longest run");
  return stamp;
}

std::string Difference(const ShardStamp& a, const ShardStamp& b) {
  const auto differ = [](const std::string& what, const std::string& x, const std::string& y) {
    return "different " + what + ", " + x + " and " + y;
  };
  if (a.kind != b.kind) return differ("kinds of run", a.kind, b.kind);
  if (a.build != b.build) return differ("builds", BuildText(a.build), BuildText(b.build));
  if (a.competition != b.competition) {
    return differ("competitions", std::string(InfoOf(a.competition).name),
                  std::string(InfoOf(b.competition).name));
  }
  if (a.teams != b.teams) return differ("teams", TeamsText(a), TeamsText(b));
  if (a.captains != b.captains) {
    return differ("captains' policies", a.captains[0] + "/" + a.captains[1],
                  b.captains[0] + "/" + b.captains[1]);
  }
  if (a.seed != b.seed) return differ("seeds", std::to_string(a.seed), std::to_string(b.seed));
  return {};
}

TallyOutput::TallyOutput(const std::optional<std::string>& path) : toOut_(path && *path == "-") {
  if (path && !toOut_) file_.emplace(*path);
}

std::string TallyOutput::Refusal(std::string_view kind, std::uint64_t first,
                                 std::uint64_t count) const {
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
  out.flush();
  if (!out) return false;
  return !file_ || file_->Write(text);
}

TallyFields::TallyFields(const Json& object, std::string path)
    : object_(object), path_(std::move(path)) {
  if (!object_.is_object()) throw TallyError("\"" + path_ + "\" is not an object");
}

std::string TallyFields::PathOf(std::string_view name) const {
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void TallyFields::Refuse(std::string_view name, std::string_view what) const {
  throw TallyError("its \"" + PathOf(name) + "\" " + std::string(what));
}

const Json& TallyFields::operator[](std::string_view name) const {
  const auto found = object_.find(name);
  if (found == object_.end()) throw TallyError("it has no \"" + PathOf(name) + "\"");
  return *found;
}

TallyFields TallyFields::Object(std::string_view name) const {
  return TallyFields((*this)[name], PathOf(name));
}

std::uint64_t TallyFields::Count(std::string_view name, std::uint64_t most) const {
  const Json& value = (*this)[name];
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > most) {
    Refuse(name, "is not a whole number from 0 to " + std::to_string(most));
  }
  return value.get<std::uint64_t>();
}

std::vector<std::uint64_t> TallyFields::Counts(std::string_view name, std::size_t length,
                                               std::uint64_t most) const {
  std::vector<std::uint64_t> counts = CountList((*this)[name], PathOf(name), length, most);
  if (counts.size() != length) Refuse(name, "is not " + std::to_string(length) + " numbers");
  return counts;
}

std::vector<std::uint64_t> TallyFields::CountList(const Json& list, const std::string& path,
                                                  std::size_t longest, std::uint64_t most) {
  if (!list.is_array() || list.size() > longest) {
    throw TallyError("its \"" + path + "\" is not a list of at most " + std::to_string(longest) +
                     " numbers");
  }
  std::vector<std::uint64_t> counts;
  counts.reserve(list.size());
  for (const Json& value : list) {
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > most) {
      throw TallyError("its \"" + path + "\" holds what is not a whole number from 0 to " +
                       std::to_string(most));
    }
    counts.push_back(value.get<std::uint64_t>());
  }
  return counts;
}

std::string TallyFields::Text(std::string_view name, std::size_t longest) const {
  const Json& value = (*this)[name];
  if (!value.is_string()) Refuse(name, "is not a text");
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty() || text.size() > longest || platform::ShownWord(text) != text) {
    Refuse(name, "is not a printable text of 1 to " + std::to_string(longest) + " bytes");
  }
  return text;
}

std::uint64_t TallyFields::Seed(std::string_view name) const {
  const Json& value = (*this)[name];
  const std::optional<std::uint64_t> seed =
      value.is_string() ? ParseSeed(value.get_ref<const std::string&>()) : std::nullopt;
  if (!seed) Refuse(name, "is not a seed");
  return *seed;
}

}  // namespace session
