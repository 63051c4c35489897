/*
 * Turns a title race's request and its tally into JSON text's values and back. Writing copies
 * straight from the structs; reading parses the text first, then takes each field through
 * SavedValue, which checks type and range, inside Checked so that a refusal leaves as a
 * TitleRaceError. The order of the bare arrays is agreed only between writer and reader, so a
 * change to one needs the same change to the other. Only form is checked here, not whether the
 * matches are the season's own.
 */
#include "season/TitleRaceJson.h"

#include <array>
#include <optional>
#include <string>

#include "season/SeasonText.h"
#include "session/Forecast.h"
#include "session/SavedValue.h"
#include "session/Seed.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;
using session::SavedValue;

constexpr std::size_t kMostPlayed = 64;  // more than any season's matches
constexpr std::size_t kMostInnings = 4;
constexpr long long kMostRuns = 100'000;
constexpr long long kMostCount = 1LL << 53;  // a whole number a JavaScript number holds
// Written by indexing with SeedStreams and read back by casting the index, so the order must stay
// that of the enum.
constexpr std::array<std::string_view, 2> kStreams{"seasonSeed", "competition"};
// The position found is cast to session::Competition, so the order must follow that enum, and the
// words must be those CompetitionWord writes or a request would not read back.
constexpr std::array<std::string_view, 4> kCompetitions{"bbl", "ipl", "test", "odi"};

// Twenty characters hold the largest 64-bit seed, 18446744073709551615.
std::uint64_t SeedOf(const SavedValue& value) {
  const std::optional<std::uint64_t> seed = session::ParseSeed(value.Text(20));
  if (!seed) value.Refuse("is not a decimal 64-bit seed");
  return *seed;
}

// The upper bound keeps the result a valid index into the tally's per-team arrays.
int Team(const SavedValue& value) {
  return static_cast<int>(value.Whole(0, session::kTeamsPerCompetition - 1));
}

// The match number is not in the JSON: the caller supplies it from the match's place in the list.
MatchResult PlayedOf(const SavedValue& value, int number) {
  const std::vector<SavedValue> fields = value.Items(5, "field");
  if (fields.size() != 5) value.Refuse("is not [home, away, batFirst, winner, innings]");
  MatchResult match;
  match.fixture.number = number;
  match.fixture.home = Team(fields[0]);
  match.fixture.away = Team(fields[1]);
  // Reads home and away from the match being filled, so both must be set before the first call.
  // With home 2 and away 5, a 3 in any later team field is refused.
  const auto side = [&](const SavedValue& field) {
    const int team = Team(field);
    if (team != match.fixture.home && team != match.fixture.away) field.Refuse("plays no part");
    return team;
  };
  match.batFirst = side(fields[2]);
  // Not sent, since it follows from the rest: home 2, away 5 and batFirst 5 give batSecond 2.
  match.batSecond = match.batFirst == match.fixture.home ? match.fixture.away : match.fixture.home;
  // A null winner leaves the optional empty, which RequestJson writes as null again.
  if (!fields[3].IsNull()) match.winner = side(fields[3]);
  for (const SavedValue& innings : fields[4].Items(kMostInnings, "innings")) {
    const std::vector<SavedValue> score = innings.Items(4, "figure");
    if (score.size() != 4) innings.Refuse("is not [team, runs, wickets, balls]");
    match.innings.push_back({side(score[0]), static_cast<int>(score[1].Whole(0, kMostRuns)),
                             static_cast<int>(score[2].Whole(0, 10)),
                             static_cast<int>(score[3].Whole(0, kMostRuns))});
  }
  return match;
}

Json Counts(const std::array<std::uint64_t, session::kTeamsPerCompetition>& counts) {
  Json list = Json::array();
  for (std::uint64_t count : counts) list.push_back(count);
  return list;
}

// Fills by position, the team index. A refusal part way leaves earlier counts written, which does
// no harm to ParseTally, as its half-read tally is dropped with the exception.
void ReadCounts(const SavedValue& value,
                std::array<std::uint64_t, session::kTeamsPerCompetition>& counts) {
  const std::vector<SavedValue> items = value.Items(counts.size(), "count");
  if (items.size() != counts.size()) value.Refuse("does not hold a count for each side");
  for (std::size_t t = 0; t < counts.size(); ++t) {
    counts[t] = static_cast<std::uint64_t>(items[t].Whole(0, kMostCount));
  }
}

// The JSON of `text`, or a refusal.
Json Parsed(std::string_view text, const char* what) {
  // The last argument turns the parser's exceptions off, so bad text comes back as a discarded
  // value and is refused below in the race's own error type.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw TitleRaceError(std::string(what) + " is not JSON");
  return json;
}

// Reads with the checked reader, its refusals as the race's own.
template <typename Read>
auto Checked(Read&& read) {
  try {
    return read();
  } catch (const session::SaveRefusal& e) {
    throw TitleRaceError(e.what());
  }
}

}  // namespace

Json RequestJson(const TitleRaceRequest& request) {
  Json played = Json::array();
  for (const MatchResult& match : request.played) {
    Json innings = Json::array();
    for (const InningsScore& score : match.innings) {
      innings.push_back(Json::array({score.team, score.runs, score.wickets, score.balls}));
    }
    played.push_back(
        Json::array({match.fixture.home, match.fixture.away, match.batFirst,
                     match.winner ? Json(*match.winner) : Json(nullptr), std::move(innings)}));
  }
  return Json{{"competition", CompetitionWord(request.season.competition)},
              {"season", std::to_string(request.season.seed)},
              {"streams", std::string(kStreams[static_cast<std::size_t>(request.season.streams)])},
              {"played", std::move(played)},
              {"n", request.n},
              {"seed", std::to_string(request.seed)}};
}

TitleRaceRequest ParseRequest(std::string_view text) {
  const nlohmann::json json = Parsed(text, "a title race");
  return Checked([&] {
    const SavedValue race(json, "the title race");
    TitleRaceRequest request;
    request.season.competition =
        static_cast<session::Competition>(race["competition"].Word(kCompetitions));
    request.season.seed = SeedOf(race["season"]);
    request.season.streams = static_cast<SeedStreams>(race["streams"].Word(kStreams));
    // Matches are numbered from 1 in list order, so the first is 1 and the fourth is 4.
    int number = 0;
    for (const SavedValue& match : race["played"].Items(kMostPlayed, "match")) {
      request.played.push_back(PlayedOf(match, ++number));
    }
    request.n = static_cast<int>(race["n"].Whole(1, session::kMaxForecastSize));
    request.seed = SeedOf(race["seed"]);
    return request;
  });
}

Json TallyJson(const NamedTally& named) {
  return Json{{"played", named.played},
              {"seed", std::to_string(named.seed)},
              {"continuations", named.tally.continuations},
              {"titleHalves", Counts(named.tally.titleHalves)},
              {"playoffs", Counts(named.tally.playoffs)}};
}

// Gives back the played count and seed beside the tally so that the caller can match it to its
// request. The ranges are loose: whether the counts fit the number of continuations is for
// CheckTally.
NamedTally ParseTally(std::string_view text) {
  const nlohmann::json json = Parsed(text, "a title race's tally");
  return Checked([&] {
    const SavedValue tally(json, "the title race's tally");
    NamedTally named;
    named.played = static_cast<std::size_t>(tally["played"].Whole(0, kMostPlayed));
    named.seed = SeedOf(tally["seed"]);
    named.tally.continuations =
        static_cast<std::uint64_t>(tally["continuations"].Whole(0, session::kMaxForecastSize));
    ReadCounts(tally["titleHalves"], named.tally.titleHalves);
    ReadCounts(tally["playoffs"], named.tally.playoffs);
    return named;
  });
}

}  // namespace season
