// Captain mode for the web page: the setting before a match, the player's choices during it,
// what the board shows of it, and the advice beside the choices for the page's worker. Every
// call that can fail returns 0 when done, 2 when refused (dc_error() says why) and 1 for a fault
// of the game itself. Returned strings stay valid until the next call of the same kind.
#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "session/Advice.h"
#include "session/AdviceDue.h"
#include "session/CaptainHelp.h"
#include "session/CaptainJson.h"
#include "session/Captains.h"
#include "session/Session.h"
#include "web/api/AdviceJobJson.h"
#include "web/api/Calls.h"
#include "web/api/CurrentMatch.h"

namespace {

using Json = nlohmann::ordered_json;

struct WebCaptain {
  std::string view;
  std::string jobs;
  std::string advice;
  std::string help;
};

WebCaptain& Web() {
  static WebCaptain web;
  return web;
}

Json Cards(const std::array<bool, 6>& may) {
  Json cards = Json::array();
  for (std::size_t k = 0; k < may.size(); ++k) {
    if (may[k]) cards.push_back(k + 1);
  }
  return cards;
}

// A choice's options as the board offers them, in the advice's order (Attack first).
Json OptionNames(session::ChoiceKind choice) {
  Json names = Json::array();
  for (std::size_t k = session::kOptions; k-- > 0;) {
    names.push_back(std::string(session::OptionName(choice, k)));
  }
  return names;
}

std::string Word(const char* word) { return word != nullptr ? word : ""; }

}  // namespace

extern "C" {

// Who the player captains ("none", "1", "2", "both") and the computer's level for the other
// sides ("dice", "steady", "shrewd"), for the match about to start; refused once it is on.
EMSCRIPTEN_KEEPALIVE int dc_captain_mode(const char* player, const char* opponent) {
  const auto captained = session::ParseCaptained(Word(player));
  const auto level = session::ParseCaptainLevel(Word(opponent));
  if (!captained || !level) {
    web::MatchError() = !captained ? "the player captains 1, 2, both or none"
                                   : "the computer captains at dice, steady or shrewd";
    return web::kRefused;
  }
  return web::OnCurrentMatch(
      [&](session::Session& game) { game.Captains().SetMode(*captained, *level); });
}

// Captain mode as the board shows it: the driver dump's "captain" fields, with "on", the
// cards who may bowl the next over while the player captains the field ("mayBowlNextOver")
// and each choice's options by name, Attack first; "null" with no game.
EMSCRIPTEN_KEEPALIVE const char* dc_captain() {
  WebCaptain& web = Web();
  const session::Session* game = web::CurrentMatch();
  if (game == nullptr) {
    web.view = "null";
    return web.view.c_str();
  }
  const session::CaptainView view = game->Captains().View();
  Json json = session::CaptainJson(view);
  json["on"] = view.on;
  json["mayBowlNextOver"] = Cards(view.mayBowlNextOver);
  json["options"] = {{"intent", OptionNames(session::ChoiceKind::Intent)},
                     {"plan", OptionNames(session::ChoiceKind::Plan)}};
  web.view = json.dump();
  return web.view.c_str();
}

// The player's choices, each by its name in any case ("attack", "Contain"), the bowler by
// card (1 to 6) at the change; refused in one line when not his to make now.
EMSCRIPTEN_KEEPALIVE int dc_captain_intent(const char* word) {
  const auto intent = session::ParseIntent(Word(word));
  if (!intent) {
    web::MatchError() = "the intent is attack, normal or defend";
    return web::kRefused;
  }
  return web::OnCurrentMatch(
      [&](session::Session& game) { game.Captains().ChooseIntent(*intent); });
}

EMSCRIPTEN_KEEPALIVE int dc_captain_plan(const char* word) {
  const auto plan = session::ParsePlan(Word(word));
  if (!plan) {
    web::MatchError() = "the plan is attack, normal or contain";
    return web::kRefused;
  }
  return web::OnCurrentMatch([&](session::Session& game) { game.Captains().ChoosePlan(*plan); });
}

EMSCRIPTEN_KEEPALIVE int dc_captain_bowler(int card) {
  return web::OnCurrentMatch(
      [card](session::Session& game) { game.Captains().ChooseBowler(card); });
}

// The bowler card (1 to 6) held for the next over while this one is bowled, or 0 to let the
// dice choose: the session keeps him and gives him the over at its change, whether it comes by
// a press or inside a simulate run.
EMSCRIPTEN_KEEPALIVE int dc_captain_hold(int card) {
  return web::OnCurrentMatch([card](session::Session& game) { game.Captains().HoldBowler(card); });
}

// The advice of each choice that is the player's now, as jobs for the page's worker: an array,
// empty while no choice is his.
EMSCRIPTEN_KEEPALIVE const char* dc_advice_jobs() {
  WebCaptain& web = Web();
  Json jobs = Json::array();
  if (const session::Session* game = web::CurrentMatch()) {
    for (const session::AdviceAsk& ask : session::AdviceDue(*game)) {
      jobs.push_back(page::AdviceJobJson(ask));
    }
  }
  web.jobs = jobs.dump();
  return web.jobs.c_str();
}

// Works out the advice of a job from dc_advice_jobs (in any module: it needs no game);
// dc_advice_answer() has it.
EMSCRIPTEN_KEEPALIVE int dc_advice(const char* job) {
  WebCaptain& web = Web();
  std::string& error = web::MatchError();
  error.clear();
  web.advice = "null";
  const std::optional<session::AdviceAsk> ask = page::ParseAdviceJob(Word(job), error);
  if (!ask) return web::kRefused;
  return web::Guarded(error, [&] {
    web.advice =
        page::AdviceAnswerJson(session::AdviceFrom(ask->state, ask->side, ask->intent, ask->plan))
            .dump();
  });
}

EMSCRIPTEN_KEEPALIVE const char* dc_advice_answer() { return Web().advice.c_str(); }

// Captain mode's help, as `dicecricket captain` prints it (session/CaptainHelp.h).
EMSCRIPTEN_KEEPALIVE const char* dc_captain_help() {
  WebCaptain& web = Web();
  web.help = session::CaptainHelp();
  return web.help.c_str();
}

}  // extern "C"
