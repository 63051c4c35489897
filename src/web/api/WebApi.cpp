// The game's C interface for the web page: a thin layer over one shared game session. Every
// call that can fail returns 0 when done, 2 when refused (dc_error() says why) and 1 for a
// fault of the game itself. Returned strings stay valid until the next call of the same kind.
#include <cstdint>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "session/Session.h"
#include "web/api/Calls.h"
#include "web/api/CurrentMatch.h"
#include "web/api/DailyMatch.h"
#include "web/api/ForecastJobJson.h"
#include "web/api/SeasonMatch.h"

namespace {

struct WebGame {
  std::unique_ptr<session::Session> session;
  std::string error;
  std::string seed;
  std::string view;
  std::string dump;
  std::string forecastJobs;
  std::string forecast;
};

WebGame& Web() {
  static WebGame web;
  return web;
}

}  // namespace

session::Session* web::CurrentMatch() {
  if (session::Session* match = web::SeasonMatch()) return match;
  if (session::Session* match = web::DailyMatch()) return match;
  return Web().session.get();
}

int web::OnCurrentMatch(const std::function<void(session::Session&)>& request) {
  WebGame& web = Web();
  session::Session* game = CurrentMatch();
  if (game == nullptr) {
    web.error = "no game: call dc_new_game first";
    return web::kRefused;
  }
  return web::Guarded(web.error, [&] { request(*game); });
}

std::string& web::MatchError() { return Web().error; }

extern "C" {

EMSCRIPTEN_KEEPALIVE int dc_new_game(const char* seed) {
  WebGame& web = Web();
  web.error.clear();
  const std::optional<std::uint64_t> value = web::SeedOf(seed, web.error);
  if (!value) return web::kRefused;
  web.session = std::make_unique<session::Session>(*value);
  return web::kDone;
}

EMSCRIPTEN_KEEPALIVE const char* dc_seed() {
  WebGame& web = Web();
  const session::Session* game = web::CurrentMatch();
  web.seed = game != nullptr ? std::to_string(game->seed()) : std::string();
  return web.seed.c_str();
}

EMSCRIPTEN_KEEPALIVE int dc_frame(int count) {
  return web::OnCurrentMatch([count](session::Session& game) {
    game.RunFrames(count);
    web::AfterDailyFrames();
  });
}

EMSCRIPTEN_KEEPALIVE int dc_press(const char* id) {
  return web::OnCurrentMatch([id](session::Session& game) { game.Press(id != nullptr ? id : ""); });
}

EMSCRIPTEN_KEEPALIVE int dc_select(const char* id, int index) {
  return web::OnCurrentMatch(
      [id, index](session::Session& game) { game.Select(id != nullptr ? id : "", index); });
}

// Simulates to the end of the innings over the next frames; any press stops it.
EMSCRIPTEN_KEEPALIVE int dc_simulate_to_end() {
  return web::OnCurrentMatch([](session::Session& game) { game.SimulateToEnd(); });
}

EMSCRIPTEN_KEEPALIVE double dc_revision() {
  const session::Session* game = web::CurrentMatch();
  return game != nullptr ? static_cast<double>(game->revision()) : 0.0;
}

EMSCRIPTEN_KEEPALIVE const char* dc_view() {
  WebGame& web = Web();
  const session::Session* game = web::CurrentMatch();
  web.view = game != nullptr ? game->View().dump() : "null";
  return web.view.c_str();
}

// The script driver's dump of the whole state, for tests that compare with the native game.
EMSCRIPTEN_KEEPALIVE const char* dc_dump() {
  WebGame& web = Web();
  session::Session* game = web::CurrentMatch();
  web.dump = game != nullptr ? game->Dump().dump() : "null";
  return web.dump.c_str();
}

// The forecast job of the state on the board, for the page's forecast worker; "null" outside
// a match. A season's match that ends level goes on to its super overs: the job is theirs,
// marked "superOver": true.
EMSCRIPTEN_KEEPALIVE const char* dc_forecast_job() {
  WebGame& web = Web();
  const session::Session* game = web::CurrentMatch();
  const std::optional<session::MatchState> state = game ? game->State() : std::nullopt;
  web.forecastJobs = "null";
  if (state && session::Playable(*state)) {
    const std::optional<session::MatchState> ahead =
        state->verdict == session::Verdict::Tie ? web::SeasonSuperOversAhead() : std::nullopt;
    nlohmann::ordered_json job =
        page::JobJson(session::RequestFor(ahead.value_or(*state), game->seed()));
    if (ahead) job["superOver"] = true;
    web.forecastJobs = job.dump();
  }
  return web.forecastJobs.c_str();
}

// The forecast jobs of the states after each over of the match from over `from` (0 for the
// first) on, for the charts' worm, with the count of every over so far:
// {"count", "jobs": [job or null, ...]}; no overs outside a match.
EMSCRIPTEN_KEEPALIVE const char* dc_forecast_overs(int from) {
  WebGame& web = Web();
  web.forecastJobs = page::OverJobs(web::CurrentMatch(), from).dump();
  return web.forecastJobs.c_str();
}

// Works out the forecast of a job (from dc_forecast_job or dc_forecast_overs, in any module:
// the page's worker has no game of its own); dc_forecast_answer() has it. Needs no game.
EMSCRIPTEN_KEEPALIVE int dc_forecast(const char* job) {
  WebGame& web = Web();
  web.error.clear();
  web.forecast = "null";
  const std::optional<session::ForecastRequest> parsed =
      page::ParseJob(job != nullptr ? job : "", web.error);
  if (!parsed) return web::kRefused;
  return web::Guarded(web.error,
                      [&] { web.forecast = page::AnswerJson(session::WorkOut(*parsed)).dump(); });
}

// The last forecast worked out: {"n", "teams", "win", "tie", "interval", "text"}, or "null".
EMSCRIPTEN_KEEPALIVE const char* dc_forecast_answer() { return Web().forecast.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* dc_error() { return Web().error.c_str(); }

}  // extern "C"
