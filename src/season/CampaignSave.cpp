#include <charconv>
#include <cstdint>

#include "season/CampaignState.h"
#include "season/SeasonText.h"
#include "session/QuickMatch.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// Goes up whenever a save of an older build would no longer replay the same season. Format 1
// drew the match seeds from the season seed alone; format 2 mixes in the competition.
constexpr int kSaveFormat = 2;
constexpr int kSeasonSeedOnlyFormat = 1;
constexpr std::string_view kSaveKind = "dicecricket season";

// The player's match as far as it went: its journal, then Done(), its super overs, Done().
constexpr std::string_view kPlaying = "playing";
constexpr std::string_view kSuperOver = "superOver";
constexpr std::string_view kRecorded = "recorded";

// A save refused for what it holds, as against a step of the season that failed in replay.
struct LoadRefusal : CampaignError {
  using CampaignError::CampaignError;
};

[[noreturn]] void Refuse(const std::string& why) {
  throw LoadRefusal("the saved season cannot be loaded: " + why);
}

const nlohmann::json& Field(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) Refuse(std::string("it has no \"") + name + "\"");
  return *found;
}

template <typename T>
T Typed(const nlohmann::json& object, const char* name) {
  const nlohmann::json& value = Field(object, name);
  try {
    return value.get<T>();
  } catch (const nlohmann::json::exception&) {
    Refuse(std::string("its \"") + name + "\" is not what it should be");
  }
}

std::uint64_t SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    Refuse("its seed is not a number");
  }
  return seed;
}

}  // namespace

// The save: {"kind": "dicecricket season", "format": 2, "competition": "ipl", "team": 5,
// "teamName": "Royals", "seed": "42", "matches": [MATCH, ...]}, the player's matches in the
// order played: {"number", "call": "bat"|"field"|null, "simulated": true} (simulated from the
// hub, or from the toss he called) or
// {"number", "call", "journal": [...], "stage": "playing"|"superOver"|"recorded",
// "superOver": [["p", "ball"], ["d", 2], ...]}. Everything else is worked out again from the
// seed.
std::string SaveText(const Campaign::State& state) {
  Json matches = Json::array();
  for (const PlayerMatch& entry : state.mine) {
    Json match{{"number", entry.number},
               {"call", entry.call ? Json(*entry.call ? "bat" : "field") : Json(nullptr)}};
    if (entry.simulated) {
      match["simulated"] = true;
    } else {
      match["journal"] = entry.journal.ToJson();
      const bool superOver = state.step == Step::SuperOver && &entry == &state.mine.back();
      match["stage"] = entry.recorded ? kRecorded : superOver ? kSuperOver : kPlaying;
      match["superOver"] = entry.superOver.ToJson();
    }
    matches.push_back(std::move(match));
  }
  const int format =
      state.streams == SeedStreams::SeasonSeedOnly ? kSeasonSeedOnlyFormat : kSaveFormat;
  const Json save{{"kind", kSaveKind},
                  {"format", format},
                  {"competition", CompetitionWord(state.competition)},
                  {"team", state.team},
                  {"teamName", TeamName(state.competition, state.team)},
                  {"seed", std::to_string(state.seed)},
                  {"matches", std::move(matches)}};
  return save.dump() + "\n";
}

std::unique_ptr<Campaign> Campaign::Load(std::string_view saved) {
  nlohmann::json save;
  try {
    save = nlohmann::json::parse(saved);
  } catch (const nlohmann::json::exception&) {
    Refuse("it is not JSON");
  }
  if (!save.is_object() || save.value("kind", std::string()) != kSaveKind) {
    Refuse("it is not a saved season");
  }
  const int format = Typed<int>(save, "format");
  if (format != kSaveFormat && format != kSeasonSeedOnlyFormat) {
    Refuse("it was written by a build of another save format (" + std::to_string(format) +
           "; this build reads " + std::to_string(kSeasonSeedOnlyFormat) + " and " +
           std::to_string(kSaveFormat) + ")");
  }
  const SeedStreams streams =
      format == kSeasonSeedOnlyFormat ? SeedStreams::SeasonSeedOnly : SeedStreams::WithCompetition;
  const auto competition = session::ParseCompetition(Typed<std::string>(save, "competition"));
  if (!competition) Refuse("its competition is unknown");
  const int team = Typed<int>(save, "team");
  if (team < 0 || team >= session::kTeamsPerCompetition) Refuse("its team is unknown");
  const std::uint64_t seed = SeedOf(Typed<std::string>(save, "seed"));
  const nlohmann::json& matches = Field(save, "matches");
  if (!matches.is_array()) Refuse("its matches are not a list");

  auto campaign = std::make_unique<Campaign>(*competition, team, seed, streams);
  State& s = *campaign->state_;
  try {
    for (std::size_t i = 0; i < matches.size(); ++i) {
      const nlohmann::json& entry = matches[i];
      if (!entry.is_object()) Refuse("a match of it is not an object");
      const bool last = i + 1 == matches.size();
      if (s.step != Step::Hub || !s.ahead.stoppedAt ||
          s.ahead.stoppedAt->number != Typed<int>(entry, "number")) {
        Refuse("its matches are not those of the season");
      }
      const nlohmann::json& callField = Field(entry, "call");
      std::optional<bool> call;
      if (!callField.is_null()) {
        const std::string word = Typed<std::string>(entry, "call");
        if (word != "bat" && word != "field") Refuse("a toss call of it is neither bat nor field");
        call = word == "bat";
      }
      if (entry.value("simulated", false)) {
        // Simulated from the hub, or from the toss the player called.
        if (call) {
          campaign->Next();
          if (s.step != Step::Toss) Refuse("it calls a toss the player did not win");
          campaign->CallToss(*call);
        }
        campaign->SimulateNext();
        continue;
      }
      campaign->Next();
      if (s.step == Step::Toss) {
        if (!call) {
          if (!last) Refuse("a toss of it was never called");
          break;
        }
        campaign->CallToss(*call);
      } else if (call) {
        Refuse("it calls a toss the player did not win");
      }
      session::Journal::FromJson(Field(entry, "journal")).ReplayOn(campaign->game());
      const std::string stage = Typed<std::string>(entry, "stage");
      if (stage == kPlaying) {
        if (!last) Refuse("a match of it was left unfinished");
        continue;
      }
      if (stage != kSuperOver && stage != kRecorded) Refuse("a match of it is at no known stage");
      campaign->Done();
      const session::Journal superOver = session::Journal::FromJson(Field(entry, "superOver"));
      for (const session::Journal::Entry& move : superOver.entries()) {
        if (move.kind == session::Journal::Entry::Kind::Die && move.count >= INT32_MIN &&
            move.count <= INT32_MAX) {
          campaign->QueueSuperOverDie(static_cast<int>(move.count));
        } else if (move.kind == session::Journal::Entry::Kind::Press && move.id == kSuperOverBall) {
          campaign->BowlSuperOver();
        } else {
          Refuse("a super over of it holds what a super over does not");
        }
      }
      if (stage == kRecorded && s.step == Step::SuperOver) campaign->Done();
      if (stage == kSuperOver ? s.step != Step::SuperOver || !last : s.step == Step::SuperOver) {
        Refuse("a match of it does not end as it was saved");
      }
    }
  } catch (const LoadRefusal&) {
    throw;
  } catch (const std::exception& e) {
    Refuse(std::string("a match of it does not replay (") + e.what() + ")");
  }
  return campaign;
}

}  // namespace season
