/*
 * A run split into shards has a tally file for each, stamped with what was run and which part of
 * it. TallyFileText writes stamp and tally as one line of JSON; ParseTallyFile turns such text
 * back into JSON after checking its size, depth and format, and ReadStamp then takes the stamp out
 * field by field, refusing at the first bad one. Difference tells whether two stamps can belong to
 * the same run.
 */
#include "session/ShardStamp.h"

#include "platform/ShownWord.h"
#include "session/Captains.h"
#include "session/QuickMatch.h"

namespace session {

namespace {

using Json = nlohmann::json;

// What the first field of every tally says it is, and the layout it follows.
constexpr std::string_view kTallyFormat = "dicecricket tally 1";
// Deeper than any tally's numbers lie.
constexpr int kMostDepth = 8;
// The longest word of a stamp: one an error message shows whole.
constexpr std::size_t kLongestWord = platform::kShownWordLength;

// A policy's name as a tally writes it: one this build's captains answer to, in lower case.
bool IsPolicyName(const std::string& word) {
  // The name must survive the round trip unchanged, so a spelling that ParsePolicy takes but
  // NameOf writes otherwise is refused.
  const std::optional<PolicyName> policy = ParsePolicy(word);
  return policy && NameOf(*policy) == word;
}

std::string BuildText(const BuildStamp& build) {
  return build.version + " (commit " + build.commit + ")";
}

// Teams are indexes into the competition's names; a seasons stamp has none and reads as every
// side.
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
  // The seed goes out as text: a JSON reader that holds numbers as doubles would round many above
  // 2^53.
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
  // The parser calls this as it reads, so deep nesting ends the parse at once. Depth is 0 at the
  // outermost value, which makes 9 the first refused.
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
  // The object test has to come first, as value() throws on anything else; a missing format gives
  // null, which doesn't match.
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
  // Refuse must not return here, or the next line would read an empty optional.
  if (!competition) fields.Refuse("competition", "is unknown");
  stamp.competition = *competition;
  // The kind is read before the teams because it sets how many to expect: two for stats, none for
  // seasons.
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
  // The first match and the count can each be in range while the shard still ends past the longest
  // run.
  if (stamp.end() > kMostRunLength) fields.Refuse("count", "reaches past the longest run");
  return stamp;
}

// An empty answer means the stamps agree; otherwise the first difference found is told. The
// shard's own first and count are left out, since parts of one run differ there. Competitions go
// before teams because a team's number has a name only within its competition.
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

}  // namespace session
