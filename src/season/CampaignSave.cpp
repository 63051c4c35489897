#include <charconv>
#include <cstdint>

#include "season/CampaignState.h"
#include "season/SeasonText.h"
#include "session/QuickMatch.h"
#include "session/SavedValue.h"

namespace season {

namespace {

using Json = nlohmann::ordered_json;

// Goes up whenever a save of an older build would no longer replay the same season. Format 1
// drew the match seeds from the season seed alone; format 2 mixes in the competition; format 3
// is format 2 with a Captain setting, so that a build without captains refuses it. A season
// without one is saved in format 2, as it always was.
constexpr int kCaptainsFormat = 3;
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

// More matches than any side plays in a season of any competition, play-offs and all.
constexpr std::size_t kMostMatches = 64;
// The longest its kind, competition or seed may be.
constexpr std::size_t kLongestWord = 64;
constexpr std::string_view kCalls[] = {"bat", "field"};
constexpr std::string_view kStages[] = {kPlaying, kSuperOver, kRecorded};

// from_chars takes no leading space or sign for an unsigned type, and the end check turns away
// leftovers: "42" gives 42, while "-1", " 42", "42x" and anything above 2^64 - 1 are refused.
std::uint64_t SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    Refuse("its seed is not a number");
  }
  return seed;
}

// Runs `load`, turning every fault in it into a refusal in one line: a save is never
// half-loaded and never a fault of the program. A stop asked for is not a fault.
template <typename Load>
std::unique_ptr<Campaign> RefusingEveryFault(Load load) {
  try {
    return load();
  } catch (const session::ReplayStopped&) {
    throw;
  } catch (const LoadRefusal&) {
    throw;
  } catch (const session::SaveRefusal& e) {
    Refuse(e.what());
  } catch (const std::exception& e) {
    Refuse(std::string("a match of it does not replay (") + e.what() + ")");
  }
}

}  // namespace

// The save: {"kind": "dicecricket season", "format": 2, "competition": "ipl", "team": 5,
// "teamName": "Royals", "seed": "42", "matches": [MATCH, ...]}, in format 3 with "captains":
// {"captain": true, "opponent": "dice"|"steady"|"shrewd"} before "matches"; the player's
// matches in the order played: {"number", "call": "bat"|"field"|null, "simulated": true}
// (simulated from the hub, or from the toss he called) or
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
  const int format = state.streams == SeedStreams::SeasonSeedOnly ? kSeasonSeedOnlyFormat
                     : state.captains.on()                        ? kCaptainsFormat
                                                                  : kSaveFormat;
  Json save{{"kind", kSaveKind},
            {"format", format},
            {"competition", CompetitionWord(state.competition)},
            {"team", state.team},
            {"teamName", TeamName(state.competition, state.team)},
            {"seed", std::to_string(state.seed)}};
  if (format == kCaptainsFormat) {
    save["captains"] = Json{{"captain", state.captains.captain},
                            {"opponent", session::NameOf(state.captains.opponent)}};
  }
  save["matches"] = std::move(matches);
  return save.dump() + "\n";
}

void Campaign::CheckSaveSize(std::size_t bytes) {
  if (bytes > kMostSaveBytes) {
    Refuse("it is larger than any season's save (over " + std::to_string(kMostSaveBytes) +
           " bytes)");
  }
}

// Every value of the save is read through SavedValue, so what is not what it must be is a
// SaveRefusal before it reaches the season.
std::unique_ptr<Campaign> Campaign::Load(std::string_view saved, const LoadLimits& limits) {
  return RefusingEveryFault([&] {
    CheckSaveSize(saved.size());
    nlohmann::json json;
    try {
      json = nlohmann::json::parse(saved);
    } catch (const nlohmann::json::exception&) {
      Refuse("it is not JSON");
    }
    const session::SavedValue save(json, "it");
    if (!save.Has("kind") || !save["kind"].json().is_string() ||
        save["kind"].json().get_ref<const std::string&>() != kSaveKind) {
      Refuse("it is not a saved season");
    }
    const long long format = save["format"].Whole(0, INT32_MAX);
    if (format != kSaveFormat && format != kSeasonSeedOnlyFormat && format != kCaptainsFormat) {
      Refuse("it was written by a build of another save format (" + std::to_string(format) +
             "; this build reads " + std::to_string(kSeasonSeedOnlyFormat) + " to " +
             std::to_string(kCaptainsFormat) + ")");
    }
    const SeedStreams streams = format == kSeasonSeedOnlyFormat ? SeedStreams::SeasonSeedOnly
                                                                : SeedStreams::WithCompetition;
    const auto competition = session::ParseCompetition(save["competition"].Text(kLongestWord));
    if (!competition) Refuse("its competition is unknown");
    const int team = static_cast<int>(save["team"].Whole(0, session::kTeamsPerCompetition - 1));
    const std::uint64_t seed = SeedOf(save["seed"].Text(kLongestWord));
    CaptainSetting captains;
    if (format == kCaptainsFormat) {
      const session::SavedValue setting = save["captains"];
      captains.captain = setting["captain"].Flag();
      captains.opponent = static_cast<session::CaptainLevel>(
          setting["opponent"].Word(session::CaptainLevelNames()));
    }
    const std::vector<session::SavedValue> matches =
        save["matches"].Named("the save").Items(kMostMatches, "match");

    session::Journal::Budget budget = limits.budget;
    auto campaign = std::make_unique<Campaign>(*competition, team, seed, captains, streams);
    Campaign::State& s = *campaign->state_;
    for (std::size_t i = 0; i < matches.size(); ++i) {
      if (limits.stopped && limits.stopped()) throw session::ReplayStopped();
      const session::SavedValue& entry = matches[i];
      const bool last = i + 1 == matches.size();
      if (s.step != Step::Hub || !s.ahead.stoppedAt ||
          s.ahead.stoppedAt->number != entry["number"].Whole(1, INT32_MAX)) {
        Refuse("its matches are not those of the season");
      }
      std::optional<bool> call;
      if (!entry["call"].IsNull()) call = entry["call"].Word(kCalls) == 0;
      if (entry.Has("simulated") && entry["simulated"].Flag()) {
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
      session::Journal::FromJson(entry["journal"], budget)
          .ReplayOn(campaign->game(), limits.stopped);
      const std::string_view stage = kStages[entry["stage"].Word(kStages)];
      if (stage == kPlaying) {
        if (!last) Refuse("a match of it was left unfinished");
        continue;
      }
      campaign->Done();
      const session::Journal superOver = session::Journal::FromJson(entry["superOver"], budget);
      for (const session::Journal::Entry& move : superOver.entries()) {
        if (move.kind == session::Journal::Entry::Kind::Die) {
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
    return campaign;
  });
}

}  // namespace season
