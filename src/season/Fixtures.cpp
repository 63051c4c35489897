#include "season/Fixtures.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/Random.h"
#include "season/SortFew.h"

namespace season {

namespace {

// The PCG stream of the ODI group draw, apart from every match's dice.
constexpr std::uint64_t kGroupDrawStream = 0x47524f55;  // "GROU"

struct StageNames {
  std::string_view key;
  std::string_view title;
};
constexpr std::array<StageNames, 10> kStageNames{{
    {"league", "League"},
    {"group", "Group"},
    {"qualifier 1", "Qualifier 1"},
    {"eliminator", "Eliminator"},
    {"qualifier 2", "Qualifier 2"},
    {"qualifier", "Qualifier"},
    {"knockout", "Knockout"},
    {"challenger", "Challenger"},
    {"semi-final", "Semi-final"},
    {"final", "Final"},
}};

using Pairing = std::pair<int, int>;  // home, away

// The rounds of a single round robin by the circle method: the last team stays put while the
// others turn round it. Homes alternate so that every side is at home in half its matches,
// give or take one.
std::vector<std::vector<Pairing>> CircleRounds(std::span<const int> teams) {
  const int n = static_cast<int>(teams.size());
  const int turning = n - 1;
  std::vector<std::vector<Pairing>> rounds;
  for (int r = 0; r < turning; ++r) {
    std::vector<Pairing> round;
    const int fixed = teams[static_cast<std::size_t>(turning)];
    const int opposite = teams[static_cast<std::size_t>(r)];
    round.push_back(r % 2 == 0 ? Pairing{opposite, fixed} : Pairing{fixed, opposite});
    for (int k = 1; k < n / 2; ++k) {
      const int a = teams[static_cast<std::size_t>((r + k) % turning)];
      const int b = teams[static_cast<std::size_t>((r - k + turning) % turning)];
      round.push_back(k % 2 == 1 ? Pairing{a, b} : Pairing{b, a});
    }
    rounds.push_back(std::move(round));
  }
  return rounds;
}

constexpr std::array<int, session::kTeamsPerCompetition> kAllTeams{0, 1, 2, 3, 4, 5, 6, 7};

void Add(std::vector<Fixture>& fixtures, Stage stage, char group, Pairing pair) {
  fixtures.push_back(
      {static_cast<int>(fixtures.size()) + 1, stage, group, pair.first, pair.second});
}

std::vector<Fixture> DoubleRoundRobin() {
  std::vector<Fixture> fixtures;
  const auto rounds = CircleRounds(kAllTeams);
  for (const auto& round : rounds) {
    for (const Pairing& pair : round) Add(fixtures, Stage::League, 0, pair);
  }
  for (const auto& round : rounds) {
    for (const Pairing& pair : round) Add(fixtures, Stage::League, 0, {pair.second, pair.first});
  }
  return fixtures;
}

std::vector<Fixture> SingleRoundRobin() {
  std::vector<Fixture> fixtures;
  for (const auto& round : CircleRounds(kAllTeams)) {
    for (const Pairing& pair : round) Add(fixtures, Stage::League, 0, pair);
  }
  return fixtures;
}

// The BBL: the pairs a step or four steps apart round the team order meet twice (three
// return matches a side), the pairs two or three steps apart once. Each side has the home
// leg against one of each twice-met pair and is at home against the sides two and three
// steps after it, so all eight play five at home.
std::vector<Fixture> BigBashLeague() {
  const auto step = [](int a, int b) { return (b - a + 8) % 8; };
  // The home side of the first meeting: of a pair met twice, the one the other follows by one
  // step, or the lower of two opposites; of a pair met once, the one the other follows by two
  // or three steps.
  const auto firstLeg = [&](Pairing pair) {
    const int forward = step(pair.first, pair.second);
    const bool keep =
        forward == 1 || forward == 2 || forward == 3 || (forward == 4 && pair.first < pair.second);
    return keep ? pair : Pairing{pair.second, pair.first};
  };
  std::vector<Fixture> fixtures;
  for (const auto& round : CircleRounds(kAllTeams)) {
    for (const Pairing& pair : round) Add(fixtures, Stage::League, 0, firstLeg(pair));
  }
  // The returns in three rounds of four: two sets of neighbours, then the opposites.
  for (int k = 0; k < 8; k += 2) Add(fixtures, Stage::League, 0, {k + 1, k});
  for (int k = 1; k < 8; k += 2) Add(fixtures, Stage::League, 0, {(k + 1) % 8, k});
  for (int k = 0; k < 4; ++k) Add(fixtures, Stage::League, 0, {k + 4, k});
  return fixtures;
}

std::vector<Fixture> GroupRoundRobins(std::uint64_t seasonSeed) {
  const Groups groups = DrawGroups(seasonSeed);
  const auto a = CircleRounds(groups[0]);
  const auto b = CircleRounds(groups[1]);
  std::vector<Fixture> fixtures;
  for (std::size_t r = 0; r < a.size(); ++r) {
    for (const Pairing& pair : a[r]) Add(fixtures, Stage::Group, 'A', pair);
    for (const Pairing& pair : b[r]) Add(fixtures, Stage::Group, 'B', pair);
  }
  return fixtures;
}

}  // namespace

std::string_view StageKey(Stage stage) { return kStageNames[static_cast<std::size_t>(stage)].key; }

std::string_view StageTitle(Stage stage) {
  return kStageNames[static_cast<std::size_t>(stage)].title;
}

Groups DrawGroups(std::uint64_t seasonSeed) {
  std::array<int, session::kTeamsPerCompetition> order = kAllTeams;
  platform::Pcg32 draw(seasonSeed, kGroupDrawStream);
  // Fisher-Yates: each of the 8! orders as likely as any other.
  for (std::uint32_t i = order.size() - 1; i > 0; --i) {
    std::swap(order[i], order[draw.Bounded(i + 1)]);
  }
  Groups groups{};
  std::copy(order.begin(), order.begin() + 4, groups[0].begin());
  std::copy(order.begin() + 4, order.end(), groups[1].begin());
  for (auto& group : groups) SortFew(group, [](int a, int b) { return a < b; });
  return groups;
}

std::vector<Fixture> LeagueFixtures(session::Competition competition, std::uint64_t seasonSeed) {
  switch (competition) {
    case session::Competition::IPL:
      return DoubleRoundRobin();
    case session::Competition::BBL:
      return BigBashLeague();
    case session::Competition::ODI:
      return GroupRoundRobins(seasonSeed);
    case session::Competition::Test:
      break;
  }
  return SingleRoundRobin();
}

}  // namespace season
