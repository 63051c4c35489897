/*
 * Converts a tally to JSON for a tally file and reads it back under checks. TallyJson writes the
 * raw counts, and ReadTally rebuilds the distributions from them and compares the parts with each
 * other and with the shard's stamp. The two must agree on key names and on the order of the lists,
 * since innings, sides and ways of winning are identified by position alone.
 */
#include "headless/StatsTallyFile.h"

#include <algorithm>
#include <numeric>

namespace headless {

namespace {

using Json = nlohmann::ordered_json;
using session::TallyError;
using session::TallyFields;

// Beyond any score, margin or list of counts a match can make.
constexpr std::uint64_t kMostValue = 1'000'000;
constexpr std::uint64_t kMostWickets = 10;
constexpr std::size_t kLongestName = 60;

// An unset performance is written as null, which ReadPerformance takes as none. Batting and
// bowling share one set of keys, so both are read by the same code.
Json PerformanceJson(const Performance& p, std::uint64_t match) {
  if (p.innings == 0) return nullptr;
  return {{"match", match}, {"name", p.name},   {"side", p.side},      {"innings", p.innings},
          {"runs", p.runs}, {"balls", p.balls}, {"wickets", p.wickets}};
}

// A best performance, or none; made in a match of the shard, in an innings the competition has.
void ReadPerformance(const TallyFields& tally, std::string_view name,
                     const session::ShardStamp& stamp, Performance& p, std::uint64_t& match) {
  // Returning here leaves the caller's performance unset, with innings 0.
  if (tally[name].is_null()) return;
  const TallyFields fields = tally.Object(name);
  match = fields.Count("match", session::kMostRunLength);
  // Match indexes count from the start of the whole run, so a shard of 500 matches from 1000 can
  // only name matches 1000 to 1499.
  if (match < stamp.first || match >= stamp.end()) {
    fields.Refuse("match", "is not a match of the tally's range");
  }
  // A competition without an over limit has up to four innings, one with a limit two.
  const int innings = session::InfoOf(stamp.competition).maxOvers == 0 ? 4 : 2;
  p.name = fields.Text("name", kLongestName);
  p.side = static_cast<int>(fields.Count("side", 1));
  p.innings = static_cast<int>(fields.Count("innings", static_cast<std::uint64_t>(innings)));
  // Zero lies within the range read above but means "no performance" elsewhere, so it has to be
  // refused separately; none is written as null.
  if (p.innings == 0) fields.Refuse("innings", "is 0");
  p.runs = static_cast<int>(fields.Count("runs", kMostValue));
  p.balls = static_cast<int>(fields.Count("balls", kMostValue));
  p.wickets = static_cast<int>(fields.Count("wickets", kMostWickets));
}

Distribution ReadDistribution(const nlohmann::json& list, const std::string& path,
                              std::uint64_t matches) {
  Distribution d = Distribution::FromCounts(
      TallyFields::CountList(list, path, kMostValue, session::kMostShardCount));
  // A match adds at most one value to any one distribution, so no list may count more values than
  // there are matches.
  if (d.count() > matches) throw TallyError("its \"" + path + "\" counts more than its matches");
  return d;
}

}  // namespace

nlohmann::ordered_json TallyJson(const Tally& tally) {
  Json totals = Json::array();
  for (const Distribution& d : tally.totals) totals.push_back(d.counts());
  Json margins = Json::array();
  for (const auto& side : tally.margins) {
    Json kinds = Json::array();
    for (const Distribution& d : side) kinds.push_back(d.counts());
    margins.push_back(std::move(kinds));
  }
  return {{"matches", tally.matches},
          {"outcomes", tally.outcomes},
          {"totals", std::move(totals)},
          {"margins", std::move(margins)},
          {"topScore", PerformanceJson(tally.topScore, tally.topScoreMatch)},
          {"bestBowling", PerformanceJson(tally.bestBowling, tally.bestBowlingMatch)}};
}

Tally ReadTally(const TallyFields& fields, const session::ShardStamp& stamp) {
  Tally tally;
  tally.matches = fields.Count("matches", session::kMostShardCount);
  // The tally must cover its whole range, so a lower count is refused as well as a higher one.
  if (tally.matches != stamp.count) fields.Refuse("matches", "is not the count of its range");
  const std::vector<std::uint64_t> outcomes =
      fields.Counts("outcomes", tally.outcomes.size(), tally.matches);
  std::copy(outcomes.begin(), outcomes.end(), tally.outcomes.begin());
  // Every match has exactly one outcome. With each count already limited to the number of matches,
  // the sum of four cannot overflow.
  if (std::accumulate(outcomes.begin(), outcomes.end(), std::uint64_t{0}) != tally.matches) {
    fields.Refuse("outcomes", "do not add up to its matches");
  }
  const nlohmann::json& totals = fields["totals"];
  // The shape is checked before the loop indexes the list; the margins below are checked the same
  // way at both levels.
  if (!totals.is_array() || totals.size() != tally.totals.size()) {
    fields.Refuse("totals", "is not one list for each of four innings");
  }
  for (std::size_t i = 0; i < tally.totals.size(); ++i) {
    tally.totals[i] = ReadDistribution(totals[i], fields.PathOf("totals"), tally.matches);
  }
  const nlohmann::json& margins = fields["margins"];
  if (!margins.is_array() || margins.size() != tally.margins.size()) {
    fields.Refuse("margins", "is not one list for each side");
  }
  for (std::size_t side = 0; side < tally.margins.size(); ++side) {
    const nlohmann::json& kinds = margins[side];
    if (!kinds.is_array() || kinds.size() != tally.margins[side].size()) {
      fields.Refuse("margins", "is not one list for each way of winning");
    }
    std::uint64_t wins = 0;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      tally.margins[side][kind] =
          ReadDistribution(kinds[kind], fields.PathOf("margins"), tally.matches);
      wins += tally.margins[side][kind].count();
    }
    // Wins by runs, wickets and an innings together must equal the side's outcome count: 3, 2 and
    // 1 need 6 wins. Indexing the outcomes by side relies on the two winning outcomes coming
    // first, in side order.
    if (wins != tally.outcomes[side]) fields.Refuse("margins", "do not match the side's wins");
  }
  ReadPerformance(fields, "topScore", stamp, tally.topScore, tally.topScoreMatch);
  ReadPerformance(fields, "bestBowling", stamp, tally.bestBowling, tally.bestBowlingMatch);
  return tally;
}

}  // namespace headless
