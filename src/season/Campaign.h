#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "season/CaptainSetting.h"
#include "season/Draws.h"
#include "season/Hub.h"
#include "season/Season.h"
#include "season/SuperOverPlay.h"
#include "season/TitleRace.h"
#include "session/Competitions.h"
#include "session/Journal.h"

namespace session {
class Session;
}

namespace season {

// An action the season cannot take where it stands ("no match is on"), or a save that
// cannot be loaded: one line, said to the player as it is.
struct CampaignError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What bounds the load of a save: the work its journals may ask for, and `stopped`, asked as
// it plays the season again (Ctrl-C), which ends it with session::ReplayStopped.
struct LoadLimits {
  session::Journal::Budget budget;
  std::function<bool()> stopped;
};

// The player's season: one side of a competition, the season of a seed, its matches played
// by the player ball by ball or simulated, every other match simulated exactly as
// `dicecricket season` plays it. The player's match is played in `game()` with the usual
// presses, picks and frames; everything the player does there is journalled, so the save
// (the seed, the side, the toss calls and those journals) brings back the very same season.
class Campaign {
 public:
  // Refuses (CampaignError) a team index outside 0 to 7. `captains`: the season's Captain
  // setting (season/CaptainSetting.h). `streams`: how the match seeds are drawn from the season
  // seed (a season saved in format 1 keeps the old way, with no Captain setting).
  Campaign(session::Competition competition, int team, std::uint64_t seed,
           CaptainSetting captains = {}, SeedStreams streams = SeedStreams::WithCompetition);
  ~Campaign();
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  // The largest save that is read at all: some five times a Test season played ball by ball.
  static constexpr std::size_t kMostSaveBytes = 2 * 1024 * 1024;
  // Refuses (CampaignError, as Load does) a save of `bytes` that is larger, before it is read.
  static void CheckSaveSize(std::size_t bytes);
  // A saved season played again to where it was saved; CampaignError with one line for
  // anything that is not a save of this format version, of any kind, never half-loaded.
  static std::unique_ptr<Campaign> Load(std::string_view saved, const LoadLimits& limits = {});
  // The save: small JSON (its shape is described beside SaveText in CampaignSave.cpp).
  std::string Save() const;
  // Called with the save after every change worth keeping: each match recorded, each toss
  // call and decision, and each press or pick in the player's match.
  void OnSave(std::function<void(const std::string& save)> saver);

  // The player's matches from now on keep their debug log lines for the session's dump (the
  // script driver's); a game on a screen drops them.
  void KeepLog();

  session::Competition competition() const;
  int team() const;
  std::uint64_t seed() const;
  Step step() const;

  // The season's Captain setting; a new one is taken in the hub before the player's first
  // match (the season so far played again with it), refused (CampaignError) after it.
  const CaptainSetting& captains() const;
  void SetCaptains(const CaptainSetting& captains);

  // Hub: simulates the matches before the player's next one, then tosses: on to Toss when
  // the player's side won it, else (the other side's choice made) Playing, the match open at
  // its scoreboard with the side batting first as the first team.
  void Next();
  // Hub: the player's next match (and those before it) played out at once, exactly as the
  // season engine plays it; back to Hub, or Finished after the last.
  void SimulateNext();
  // Toss: the player's call; on to Playing.
  void CallToss(bool bat);
  // Playing: the match, to play with the session's presses, picks and frames, and Captain
  // mode's choices (game().Captains(): set by the season's setting as the match opens, before
  // its first ball, and then the player's alone to change).
  session::Session& game();
  const session::Session& game() const;
  // Playing: everything done to the match so far, as its save keeps it.
  const session::Journal& journal() const;
  // Playing: whether the match is over (its result shows).
  bool MatchOver() const;
  // Playing: what the forecast plays on once the match ends level, its super overs from their
  // first ball (so a tie is never "tie 100%"); nothing where a tie stands, or off the match.
  std::optional<session::MatchState> SuperOversAhead() const;
  // Playing, match over: records it; a tie that needs one goes to SuperOver, else Hub (or
  // Finished).
  void Done();
  // SuperOver: what is shown, and a ball bowled; PlayOutSuperOver bowls until it is decided.
  // A ball refused for a queued die that does not fit its draw is a session::Refusal.
  const SuperOverScene& superOver() const;
  void BowlSuperOver();
  void PlayOutSuperOver();
  // SuperOver: a die for the super overs' next draw, before their own (a script's).
  void QueueSuperOverDie(int value);
  // SuperOver, decided: Done() records the match and returns to the hub.

  // What the hub shows (at every step; `next` is the match on while Playing). Worked out
  // again only when the season moves; the reference holds until the next action.
  const HubView& hub() const;
  // The season as `season --json` prints it, with "you" and the matches not yet played as
  // "result": "to play".
  nlohmann::ordered_json SeasonDump() const;
  // The season as far as the player sees it (the whole of it once Finished): every match
  // played, the tables and the champions, for what keeps score beyond one season.
  const SeasonResult& results() const;
  // The title race after the first `played` matches of the season (at most those played so
  // far), for a front end to play on off the frame, in slices or whole.
  TitleRaceRequest TitleRaceJob(std::size_t played) const;
  // The races the hub shows that are not worked out yet, by matches played: the one from here
  // first, then the one before the player's last match, then before the season and after each
  // of his matches. None once every one is known.
  std::vector<std::size_t> TitleRacesWanted() const;
  // A race worked out from TitleRaceJob(played): the hub shows it from now on. Refuses
  // (CampaignError) a count past the matches played and a tally that is not the whole race.
  void KnowTitleRace(std::size_t played, const TitleRaceTally& tally);
  // Works out here and now the races the hub wants (or only the one from here, that the
  // season's dump shows), while `continuations` allow (each race is TitleRaceJob's n of them);
  // returns those played. The driver's way: a screen never waits.
  enum class Races { Shown, FromHere };
  std::uint64_t WorkOutTitleRaces(Races races = Races::Shown,
                                  std::uint64_t continuations = UINT64_MAX);

  // A played match at its end on a session of its own, for its scorecard and charts; null
  // for a match not yet played. CampaignError when it cannot be played again.
  std::unique_ptr<session::Session> PlayedMatch(int number) const;

  // The inside, shared by the campaign's own sources only.
  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace season
