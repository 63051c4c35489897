#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "season/Campaign.h"
#include "season/Draws.h"
#include "season/Season.h"
#include "season/SuperOver.h"
#include "season/TitleRace.h"
#include "session/Journal.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace season {

// One of the player's matches as the save keeps it.
struct PlayerMatch {
  int number = 1;
  std::optional<bool> call;  // the player's toss call (bat), when his side won the toss
  bool simulated = false;    // played out at once from the hub
  session::Journal journal;  // played by hand: everything done to the match
  bool recorded = false;     // the match has gone through Done()
  // Its super overs as far as they went: each ball a press of kSuperOverBall, each die a
  // script queued for them.
  session::Journal superOver;
};

// The inside of a campaign, shared by its steps, its save and its hub.
struct Campaign::State {
  session::Competition competition = session::Competition::IPL;
  int team = 0;
  std::uint64_t seed = 0;
  SeedStreams streams = SeedStreams::WithCompetition;
  CaptainSetting captains;
  Step step = Step::Hub;
  bool keepLog = false;
  std::function<void(const std::string&)> saver;

  std::deque<PlayerMatch> mine;          // in the order played; a deque keeps each journal put
  std::map<int, MatchResult> recorded;   // the player's recorded matches, by number
  std::map<int, MatchResult> simulated;  // every other match once simulated, by number
  session::MatchPlayer player;           // plays the simulated matches
  // The season as the player sees it: as far as his last match, and (once he opens his next
  // one) the matches before it.
  SeasonSoFar soFar;
  SeasonSoFar ahead;  // the season simulated up to the player's next match

  std::optional<MatchResult> current;      // the player's match from its toss to Done()
  std::unique_ptr<session::Session> game;  // the player's match while it is on
  std::unique_ptr<SuperOvers> superOvers;  // its super overs, once it was tied
  std::optional<SuperOverDice> superOverDice;
  SuperOverScene superOverScene;

  std::string change;                  // what the last match of the player's moved
  mutable std::optional<HubView> hub;  // worked out when first asked after a move
  // The title races worked out, by matches played: a season's first matches never change.
  std::map<std::size_t, TitleRace> races;

  SeasonSeed draws() const { return {competition, seed, streams}; }
  // How the matches the player does not play are played: with the season's computer captains.
  SeasonOptions simulation() const;
  // The captains of the player's match `match` (tossed): the player's side his own when he
  // captains, every other side the computer's at the season's level.
  void CaptainsOfMine(MatchResult& match) const;
  // Sets the captains of `match` on `on`, at its mode menu: for a match of the player's
  // played by hand (`byHand`), Captain mode as the season set it; else its computer captains.
  void SetCaptainsOn(session::Session& on, const MatchResult& match, bool byHand) const;
  // Runs the season again as far as the player's next match, simulating what it must, and
  // shows it as far as match `shown` (nothing: all of it).
  void Derive(std::optional<int> shown);
  // The season as far as the player's next match or match `last`, whichever comes first.
  SeasonSoFar RunTo(std::optional<int> last);
  // The fixture the player's next match is; refuses when there is none.
  const Fixture& NextFixture() const;
  void OpenMatch();
  // Whether the player's match is open at its toss (Toss, or Playing with no ball bowled).
  bool MatchUnbegun() const;
  void StartSuperOvers();
  void BowlSuperOverBall();
  void FillSuperOverScene();
  void Record();
  void Moved();  // after every change worth keeping: the hub is stale, the save is due
  void Check(Step expected, const char* action) const;
};

// The super overs' journal's word for a ball bowled.
inline constexpr std::string_view kSuperOverBall = "ball";

// The save's own shape, kept beside the steps that fill it.
std::string SaveText(const Campaign::State& state);
HubView BuildHub(const Campaign::State& state);
// The title race from the races known, and the season's story, as the hub shows them.
HubRace RaceOf(const Campaign::State& state);
HubStory StoryOf(const Campaign::State& state);
// The races the hub shows, by matches played, known or not, in the order they are wanted.
std::vector<std::size_t> RacesShown(const Campaign::State& state);
// "Royals 3rd to 2nd, 10 to 12 points, NRR +0.104 to +0.227", or the play-off step taken.
std::string ChangeLine(const Campaign::State& state, const SeasonSoFar& before,
                       const SeasonSoFar& after, const MatchResult& match);

}  // namespace season
