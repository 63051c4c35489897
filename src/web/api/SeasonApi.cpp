// The player's season for the web page: one campaign at a time beside the single match. Every
// call that can fail returns 0 when done, 2 when refused (dc_season_error() says why) and 1 for
// a fault of the game itself. Returned strings stay valid until the next call of the same kind.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "season/Campaign.h"
#include "season/TitleRaceJson.h"
#include "session/Competitions.h"
#include "session/Session.h"
#include "web/api/Calls.h"
#include "web/api/ForecastJobJson.h"
#include "web/api/SeasonMatch.h"

namespace {

using Json = nlohmann::ordered_json;

struct WebSeason {
  std::unique_ptr<season::Campaign> campaign;
  std::string error;
  std::string text;  // the last string handed out
};

WebSeason& Web() {
  static WebSeason web;
  return web;
}

// Runs the request, turning a refusal into its message; `needsCampaign` refuses when no
// season is on.
template <class Request>
int Attempt(Request&& request, bool needsCampaign = true) {
  WebSeason& web = Web();
  web.error.clear();
  if (needsCampaign && !web.campaign) {
    web.error = "no season: start one or load a save first";
    return web::kRefused;
  }
  return web::Guarded(web.error, [&] { request(web); });
}

const char* Hand(std::string text) {
  WebSeason& web = Web();
  web.text = std::move(text);
  return web.text.c_str();
}

}  // namespace

session::Session* web::SeasonMatch() {
  const WebSeason& web = Web();
  if (!web.campaign || web.campaign->step() != season::Step::Playing) return nullptr;
  return &web.campaign->game();
}

const season::Campaign* web::SeasonCampaign() { return Web().campaign.get(); }

std::optional<session::MatchState> web::SeasonSuperOversAhead() {
  const WebSeason& web = Web();
  if (!web.campaign) return std::nullopt;
  return web.campaign->SuperOversAhead();
}

extern "C" {

// The competitions and their sides, in the order a season is started with.
EMSCRIPTEN_KEEPALIVE const char* dc_season_competitions() {
  Json list = Json::array();
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    Json teams = Json::array();
    for (std::string_view name : info.displayNames) teams.push_back(std::string(name));
    list.push_back(Json{{"name", std::string(info.name)}, {"teams", std::move(teams)}});
  }
  return Hand(list.dump());
}

// A new season of competition `competition` (as listed) for side `team`; a decimal seed, or
// '' for a fresh one; its Captain setting: whether the player captains his side (`captain` not
// 0) and the computer's level for every other ("dice", "steady", "shrewd").
EMSCRIPTEN_KEEPALIVE int dc_season_new(int competition, int team, const char* seed, int captain,
                                       const char* opponent) {
  return Attempt(
      [&](WebSeason& web) {
        const int count = static_cast<int>(session::AllCompetitions().size());
        if (competition < 0 || competition >= count) {
          throw season::CampaignError("no such competition");
        }
        std::string error;
        const std::optional<std::uint64_t> value = web::SeedOf(seed, error);
        if (!value) throw season::CampaignError(error);
        const auto level = session::ParseCaptainLevel(opponent != nullptr ? opponent : "");
        if (!level) throw season::CampaignError("the computer captains at dice, steady or shrewd");
        // Made whole before it replaces the season on: a refused start changes nothing.
        auto campaign = std::make_unique<season::Campaign>(
            session::AllCompetitions()[static_cast<std::size_t>(competition)].id, team, *value,
            season::CaptainSetting{captain != 0, *level});
        web.campaign = std::move(campaign);
      },
      false);
}

// The most bytes a save may have: the page hands no larger one over.
EMSCRIPTEN_KEEPALIVE int dc_season_most_save_bytes() {
  return static_cast<int>(season::Campaign::kMostSaveBytes);
}

// A saved season of `bytes` bytes at `saved` (on the heap, whatever its size) played again to
// where it was saved; refused with one line, the season on (if any) left as it was. A save
// too large to hand over comes as its size alone, with no text, and is refused for it.
EMSCRIPTEN_KEEPALIVE int dc_season_load(const char* saved, int bytes) {
  return Attempt(
      [saved, bytes](WebSeason& web) {
        season::Campaign::CheckSaveSize(static_cast<std::size_t>(std::max(bytes, 0)));
        if (saved == nullptr || bytes < 0) {
          throw season::CampaignError("the saved season cannot be loaded: it was not handed over");
        }
        web.campaign =
            season::Campaign::Load(std::string_view(saved, static_cast<std::size_t>(bytes)));
      },
      false);
}

// Ends the season on the page (its save is the page's to keep or drop).
EMSCRIPTEN_KEEPALIVE void dc_season_end() { Web().campaign.reset(); }

// The save of the season on, or '' when none is.
EMSCRIPTEN_KEEPALIVE const char* dc_season_save() {
  WebSeason& web = Web();
  std::string text;
  if (web.campaign) Attempt([&text](WebSeason& on) { text = on.campaign->Save(); });
  return Hand(std::move(text));
}

// The season's step ("hub", "toss", "playing", "superOver", "finished"), '' when none is on.
EMSCRIPTEN_KEEPALIVE const char* dc_season_step() {
  WebSeason& web = Web();
  return Hand(web.campaign ? season::StepWord(web.campaign->step()) : std::string());
}

EMSCRIPTEN_KEEPALIVE int dc_season_next() {
  return Attempt([](WebSeason& web) { web.campaign->Next(); });
}

EMSCRIPTEN_KEEPALIVE int dc_season_simulate_next() {
  return Attempt([](WebSeason& web) { web.campaign->SimulateNext(); });
}

// The player's toss call: 1 to bat, 0 to field.
EMSCRIPTEN_KEEPALIVE int dc_season_toss(int bat) {
  return Attempt([bat](WebSeason& web) { web.campaign->CallToss(bat != 0); });
}

EMSCRIPTEN_KEEPALIVE int dc_season_match_over() {
  WebSeason& web = Web();
  return web.campaign && web.campaign->step() == season::Step::Playing && web.campaign->MatchOver()
             ? 1
             : 0;
}

EMSCRIPTEN_KEEPALIVE int dc_season_done() {
  return Attempt([](WebSeason& web) { web.campaign->Done(); });
}

EMSCRIPTEN_KEEPALIVE int dc_season_bowl_super_over() {
  return Attempt([](WebSeason& web) { web.campaign->BowlSuperOver(); });
}

EMSCRIPTEN_KEEPALIVE int dc_season_play_out_super_over() {
  return Attempt([](WebSeason& web) { web.campaign->PlayOutSuperOver(); });
}

// What the hub shows, as JSON; "null" when no season is on.
EMSCRIPTEN_KEEPALIVE const char* dc_season_hub() {
  std::string text = "null";
  Attempt([&text](WebSeason& web) { text = season::HubJson(web.campaign->hub()).dump(); });
  return Hand(std::move(text));
}

// The super over as shown, as JSON; "null" away from it.
EMSCRIPTEN_KEEPALIVE const char* dc_season_super_over() {
  std::string text = "null";
  Attempt([&text](WebSeason& web) {
    if (web.campaign->step() == season::Step::SuperOver) {
      text = season::SuperOverJson(web.campaign->superOver()).dump();
    }
  });
  return Hand(std::move(text));
}

// A played match's view at its end (its scorebook for the scorecard and charts); "null" for
// a match not yet played.
EMSCRIPTEN_KEEPALIVE const char* dc_season_match_view(int number) {
  std::string text = "null";
  Attempt([&text, number](WebSeason& web) {
    if (const std::unique_ptr<session::Session> match = web.campaign->PlayedMatch(number)) {
      text = match->View().dump();
    }
  });
  return Hand(std::move(text));
}

// The forecast jobs of the states after each over of a played match, for the chart of its win
// chance (as dc_forecast_overs gives the match on); no overs for a match not yet played.
EMSCRIPTEN_KEEPALIVE const char* dc_season_match_overs(int number) {
  std::string text = page::OverJobs(nullptr, 0).dump();
  Attempt([&text, number](WebSeason& web) {
    const std::unique_ptr<session::Session> match = web.campaign->PlayedMatch(number);
    text = page::OverJobs(match.get(), 0).dump();
  });
  return Hand(std::move(text));
}

// The title races the hub shows that are not worked out yet, for the forecast's worker:
// [{"played", "job"}], the one from here first; [] with no season.
EMSCRIPTEN_KEEPALIVE const char* dc_season_race_jobs() {
  Json jobs = Json::array();
  Attempt([&jobs](WebSeason& web) {
    for (std::size_t played : web.campaign->TitleRacesWanted()) {
      jobs.push_back(Json{{"played", played},
                          {"job", season::RequestJson(web.campaign->TitleRaceJob(played))}});
    }
  });
  return Hand(jobs.dump());
}

// A race the worker played through (dc_race_slice's tally with every continuation in): the hub
// shows it from now on. Refused for a tally of another season, or one not whole.
EMSCRIPTEN_KEEPALIVE int dc_season_race_answer(const char* tally) {
  return Attempt([tally](WebSeason& web) {
    season::NamedTally named;
    try {
      named = season::ParseTally(tally != nullptr ? tally : "");
    } catch (const season::TitleRaceError& e) {
      throw season::CampaignError(e.what());
    }
    if (named.seed != web.campaign->TitleRaceJob(named.played).seed) {
      throw season::CampaignError("the title race is not this season's");
    }
    web.campaign->KnowTitleRace(named.played, named.tally);
  });
}

// Plays up to `count` more continuations of a race job (from dc_season_race_jobs) onto its
// tally so far ("null" for none yet) and hands the new tally out; '' when refused. Needs no
// season: the forecast's worker loads the module for it alone.
EMSCRIPTEN_KEEPALIVE const char* dc_race_slice(const char* job, const char* tally, int count) {
  std::string text;
  Attempt(
      [&](WebSeason&) {
        try {
          const season::TitleRaceRequest request = season::ParseRequest(job != nullptr ? job : "");
          season::NamedTally named{request.played.size(), request.seed, {}};
          const std::string so = tally != nullptr ? tally : "null";
          if (so != "null") {
            const season::NamedTally given = season::ParseTally(so);
            if (given.played != named.played || given.seed != named.seed) {
              throw season::TitleRaceError("the tally is not the race's");
            }
            named.tally = given.tally;
          }
          const auto n = static_cast<std::uint64_t>(request.n);
          const std::uint64_t done = std::min(named.tally.continuations, n);
          const std::uint64_t slice =
              std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(count, 1)), n - done);
          named.tally.Merge(season::PlayTitleRace(request, done, slice));
          text = season::TallyJson(named).dump();
        } catch (const season::TitleRaceError& e) {
          throw season::CampaignError(e.what());
        }
      },
      false);
  return Hand(std::move(text));
}

EMSCRIPTEN_KEEPALIVE const char* dc_season_error() { return Web().error.c_str(); }

}  // extern "C"
