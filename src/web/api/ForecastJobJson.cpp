/*
 * Turns forecast requests into JSON jobs for the page's worker and reads them back, checking each
 * field before it is used. StateJson and JobJson write what StateOf and ParseJob read, so a field
 * added or renamed on one side must change on the other too. The readers below ParseJob throw on
 * bad input, and ParseJob turns that into one line of error text. OverJobs builds a job for each
 * playable state of a match, and AnswerJson shapes the finished forecast.
 */
#include "web/api/ForecastJobJson.h"

#include "session/ForecastJson.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace page {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

int WholeIn(const ReadJson& json, const char* field, int least, int most) {
  const ReadJson& value = json.at(field);
  // A number with a point is refused even when whole, as 3.0 is. A missing field throws the JSON
  // library's own exception from at(), so a caller must catch more than std::invalid_argument.
  if (!value.is_number_integer() || value.get<long long>() < least ||
      value.get<long long>() > most) {
    throw std::invalid_argument(std::string("\"") + field + "\" must be a whole number from " +
                                std::to_string(least) + " to " + std::to_string(most));
  }
  return value.get<int>();
}

session::MatchState StateOf(const ReadJson& json) {
  session::MatchState state;
  // The enums cross as their numeric values, so reordering the enumerators changes what a job
  // means.
  state.competition = static_cast<session::Competition>(WholeIn(json, "competition", 0, 3));
  state.oversPerInnings = WholeIn(json, "overs", 0, 1'000);
  state.wicketsPerInnings = WholeIn(json, "wickets", 1, 10);
  state.inningsPerSide = WholeIn(json, "inningsPerSide", 1, 2);
  state.innings = WholeIn(json, "innings", 1, 4);
  const ReadJson& scores = json.at("scores");
  if (!scores.is_array() || scores.size() != state.scores.size()) {
    throw std::invalid_argument("\"scores\" must hold four innings");
  }
  for (std::size_t k = 0; k < state.scores.size(); ++k) {
    const ReadJson& score = scores[k];
    if (!score.is_array() || score.size() != 3) {
      throw std::invalid_argument("each innings of \"scores\" is [runs, wickets, balls]");
    }
    // Naming the three numbers lets WholeIn check them and name the bad one: [250, 11, 300] is
    // refused for "wickets".
    const ReadJson innings{{"runs", score[0]}, {"wickets", score[1]}, {"balls", score[2]}};
    state.scores[k] = {WholeIn(innings, "runs", 0, 100'000), WholeIn(innings, "wickets", 0, 10),
                       WholeIn(innings, "balls", 0, 100'000)};
  }
  state.verdict = static_cast<session::Verdict>(WholeIn(json, "verdict", 0, 3));
  state.teams = {json.at("teams").at(0).get<std::string>(),
                 json.at("teams").at(1).get<std::string>()};
  return state;
}

nlohmann::ordered_json StateJson(const session::MatchState& state) {
  Json scores = Json::array();
  for (const session::InningsScore& score : state.scores) {
    scores.push_back({score.runs, score.wickets, score.balls});
  }
  return {{"competition", static_cast<int>(state.competition)},
          {"overs", state.oversPerInnings},
          {"wickets", state.wicketsPerInnings},
          {"inningsPerSide", state.inningsPerSide},
          {"innings", state.innings},
          {"scores", scores},
          {"verdict", static_cast<int>(state.verdict)},
          {"teams", {state.teams[0], state.teams[1]}}};
}

nlohmann::ordered_json JobJson(const session::ForecastRequest& job) {
  Json json;
  json["state"] = StateJson(job.state);
  json["n"] = job.n;
  json["seed"] = std::to_string(job.seed);
  return json;
}

std::optional<session::ForecastRequest> ParseJob(const std::string& text, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which the next line refuses.
  const ReadJson json = ReadJson::parse(std::string_view(text), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "a forecast job is a JSON object";
    return std::nullopt;
  }
  try {
    session::ForecastRequest job;
    job.state = StateOf(json.at("state"));
    job.n = WholeIn(json, "n", 1, session::kMaxForecastSize);
    const ReadJson& seed = json.at("seed");
    const auto parsed =
        seed.is_string() ? session::ParseSeed(seed.get<std::string>()) : std::nullopt;
    if (!parsed) throw std::invalid_argument("\"seed\" must be a decimal 64-bit seed in a string");
    job.seed = *parsed;
    return job;
  } catch (const std::exception& e) {
    error = std::string("bad forecast job: ") + e.what();
    return std::nullopt;
  }
}

nlohmann::ordered_json OverJobs(const session::Session* game, int from) {
  Json jobs = Json::array();
  std::size_t count = 0;
  if (const cricket::Scorebook* book = game ? game->record() : nullptr) {
    const std::vector<session::MatchState> overs = session::StatesAfterEachOver(*book);
    count = overs.size();
    // A negative `from` starts at the first over; one at or past the count gives no jobs, but
    // still the count.
    for (std::size_t i = from > 0 ? static_cast<std::size_t>(from) : 0; i < count; ++i) {
      const session::MatchState& state = overs[i];
      // A state that cannot be played on holds its place with null, so jobs[k] belongs to over
      // from + k: from 18 of 20 overs gives entries for 18 and 19.
      jobs.push_back(session::Playable(state) ? JobJson(session::RequestFor(state, game->seed()))
                                              : Json());
    }
  }
  return Json{{"count", count}, {"jobs", std::move(jobs)}};
}

nlohmann::ordered_json AnswerJson(const session::Forecast& forecast) {
  Json json = session::ForecastJson(forecast);
  json["text"] = session::ForecastText(forecast);
  return json;
}

}  // namespace page
