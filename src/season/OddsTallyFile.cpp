/*
 * Writes the sums of many seasons to JSON and reads a shard of them back under the same keys.
 * Reading settles the season count first, against the shard's stamp, because the limit of every
 * later field is worked out from that count. The sides are stored by position in the array, so
 * their order carries the team index.
 */
#include "season/OddsTallyFile.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// More than a side's points or place in the table can be in one season.
constexpr std::uint64_t kMostPoints = 1000;
constexpr std::uint64_t kMostPosition = session::kTeamsPerCompetition;

}  // namespace

nlohmann::ordered_json TallyJson(const OddsTally& tally) {
  Json teams = Json::array();
  for (const TeamOdds& odds : tally.teams) {
    teams.push_back({{"titles", odds.titles},
                     {"playoffs", odds.playoffs},
                     {"points", odds.points},
                     {"pointsSquared", odds.pointsSquared},
                     {"position", odds.position},
                     {"positionSquared", odds.positionSquared}});
  }
  return {{"seasons", tally.seasons}, {"teams", std::move(teams)}};
}

OddsTally ReadOddsTally(const session::TallyFields& fields, const session::ShardStamp& stamp) {
  OddsTally tally;
  tally.seasons = fields.Count("seasons", session::kMostShardCount);
  if (tally.seasons != stamp.count) fields.Refuse("seasons", "is not the count of its range");
  const nlohmann::json& teams = fields["teams"];
  // The size is settled here because the loop below indexes the array by team without looking
  // again.
  if (!teams.is_array() || teams.size() != tally.teams.size()) {
    fields.Refuse("teams", "is not one entry for each side");
  }
  const std::uint64_t n = tally.seasons;
  for (std::size_t t = 0; t < tally.teams.size(); ++t) {
    const session::TallyFields team(teams[t], fields.PathOf("teams"));
    TeamOdds& odds = tally.teams[t];
    odds.titles = team.Count("titles", n);
    odds.playoffs = team.Count("playoffs", n);
    // Within what n seasons can add up to, so that no sum of merged shards overflows.
    const auto sum = [&team](const char* name, std::uint64_t most) {
      return static_cast<std::int64_t>(team.Count(name, most));
    };
    // With 10 seasons the points may reach 10,000 and their squares 10,000,000. The squares are
    // summed season by season, so their limit grows with n and not with n squared.
    odds.points = sum("points", kMostPoints * n);
    odds.pointsSquared = sum("pointsSquared", kMostPoints * kMostPoints * n);
    odds.position = sum("position", kMostPosition * n);
    odds.positionSquared = sum("positionSquared", kMostPosition * kMostPosition * n);
  }
  return tally;
}

}  // namespace season
