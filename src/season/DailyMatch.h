#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "season/CalendarDate.h"
#include "session/Competitions.h"
#include "session/Journal.h"
#include "session/MatchState.h"
#include "session/PackedActions.h"
#include "session/Session.h"

namespace season {

// A match of the day that cannot be opened or played again as asked: one line, said as it is.
struct DailyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The overs of the chase the player captains: the last four, in a T20 and an ODI alike.
inline constexpr int kDailyOvers = 4;
// The seeds of a date tried in turn for a chase still open, and close, at the handover.
inline constexpr int kDailyAttempts = 256;
// The chasing side's chance at the handover, by the game's own advice with Normal choices on
// both sides, that makes a match of the day: from 15% to 85%, whole percentages as shown.
inline constexpr int kCloseLow = 15;
inline constexpr int kCloseHigh = 85;

// What the date makes, before a ball is bowled: the same for everyone, on every build.
//
// The date's day number d (days since 1970-01-01) seeds everything: S = DerivedSeed(0x6461696c79,
// d), the stream "daily" in ASCII. A PCG32 of S on the stream "pick" draws the competition (the
// BBL, the IPL or the ODI, each a third), then the side batting first, then the chasing side
// from the seven others. Attempt k (from 0) plays the match of seed DerivedSeed(S, k): the side
// batting first captained by the computer (Shrewd), the chasing side's choices left Normal and
// its bowlers to the dice, the first innings by simulate runs and the chase ball by ball up to
// the handover, as the chase's last four overs begin. The first attempt whose chase is still
// open there with the chasing side's chance from kCloseLow% to kCloseHigh% is the match of the
// day; failing all kDailyAttempts, the first one open there; failing that (never seen), attempt
// 0 handed over as the chase begins, when it is always open.
struct DailySetup {
  CalendarDate date;
  session::Competition competition = session::Competition::BBL;
  // By team index: the computer's side, which bats first, and the player's, which chases.
  std::array<int, 2> teams{0, 1};
  int attempt = 0;
  std::uint64_t seed = 0;  // the match's: every die after the handover comes from it too
  int handoverBall = 0;    // the balls of the chase bowled when the player takes over
};
// `attempts` is kDailyAttempts but for tests of what happens when none is found.
DailySetup DailySetupFor(const CalendarDate& date, int attempts = kDailyAttempts);

// The chase as the player takes it over.
struct Handover {
  session::InningsScore first;  // the first innings, as it ended
  int target = 0;               // the runs the chase needs in all: the first innings' and one
  int runs = 0;
  int wickets = 0;
  int balls = 0;
  int ballsLeft = 0;
  int wicketsLeft = 0;
  int need() const { return target - runs; }
};

// How the match of the day ended, for the player: his side chased.
enum class DailyOutcome { InPlay, Won, Lost, Tied };
std::string_view NameOf(DailyOutcome outcome);  // "inPlay", "won", "lost", "tied"

// The address of the page a share link opens, as `make web` serves it.
inline constexpr std::string_view kDefaultPageAddress = "http://127.0.0.1:8000/";
// Whether a word can start a share link: http:// or https://, then at most 200 printable
// characters in all, with no space, '?', '#' or '&' (the link's own come after it).
bool IsPageAddress(std::string_view word);
// The address for the share links of a launch: DICECRICKET_PAGE_URL when it is one, else
// kDefaultPageAddress; a bad one is ignored with a one-line warning on `warnings`.
std::string DailyPageAddress(std::ostream& warnings);

// What a share link names: the date and the packed actions ("" for none).
struct DailyLink {
  CalendarDate date;
  std::string actions;
};
// The date and actions of a link "...?daily=2025-06-01&m=ACTIONS" (its address any, the
// actions optional); DailyError with one line for anything else.
DailyLink ParseDailyLink(std::string_view link);

// The match of the day in a session of its own, opened at the handover: the first innings and
// the chase up to its last four overs played by the game's own dice (the computer's side at
// Shrewd), then the player captains the chasing side in Captain mode, the computer's side
// Shrewd. Everything done to the match from the handover on is journalled, so that its share
// link plays it again exactly.
class DailyMatch {
 public:
  explicit DailyMatch(const CalendarDate& date,
                      session::Session::Log log = session::Session::Log::Dropped);
  ~DailyMatch();
  DailyMatch(const DailyMatch&) = delete;
  DailyMatch& operator=(const DailyMatch&) = delete;

  // The date's match with the actions of a link (session/PackedActions.h) played again on it;
  // DailyError with one line when they cannot be read or do not replay.
  static std::unique_ptr<DailyMatch> Replayed(
      const CalendarDate& date, std::string_view packed,
      session::Session::Log log = session::Session::Log::Dropped,
      session::Journal::Budget budget = {});

  const DailySetup& setup() const { return setup_; }
  const Handover& handover() const { return handover_; }
  // The match: its scenes, presses, frames and the player's choices, as every match's.
  session::Session& game() { return *game_; }
  const session::Session& game() const { return *game_; }
  // What was done to it from the handover on.
  const session::Journal& journal() const { return journal_; }
  // Called after every action other than frames (a press, a choice), as a save listens.
  void OnAction(std::function<void()> listener);

  std::array<std::string, 2> teams() const;  // the computer's side first, then the player's
  DailyOutcome outcome() const;
  // The result in the game's words once decided ("Sixers won by 2 wickets (3 balls left)",
  // "Match Tied"), else "".
  std::string ResultText() const;

  // "Sixers need 38 runs from 24 balls with 6 wickets in hand".
  std::string HandoverText() const;
  // "BBL: Scorchers 9/144 (20.0 ov) v Sixers 4/107 (16.0 ov)": both innings at the handover.
  std::string SituationText() const;
  // What the player does from the handover, and who captains the other side.
  std::string CaptainingText() const;
  // Every ball bowled since the handover, one character each: '.' a dot, '1' '2' '3' the runs,
  // '4' and '6' the boundaries, 'W' a wicket; a space between overs.
  std::string BallsText() const;
  // The actions since the handover, packed for a link.
  std::string PackedActions() const { return session::PackActions(journal_); }
  // "ADDRESS?daily=2025-06-01&m=ACTIONS": the page's link that plays the match again.
  std::string Link(std::string_view pageAddress) const;
  // The line a fan shares once the match is decided: "Dice Cricket, match of the day
  // 2025-06-01 (BBL): Scorchers v Sixers, 38 to win from 24 balls. Sixers won by 2 wickets (3
  // balls left) [1.4.W2 6..1.. 4] LINK"; "" while it is in play.
  std::string ShareLine(std::string_view pageAddress) const;

  // The match of the day as one JSON object, for the driver and the page: {"date",
  // "competition", "teams", "you", "seed", "handover": {"first": {"runs", "wickets", "balls"},
  // "target", "runs", "wickets", "balls", "ballsLeft", "text"}, "state", "result", "balls",
  // "actions", "link", "share"}.
  nlohmann::ordered_json Json(std::string_view pageAddress) const;

 private:
  struct Made {};  // the match of a setup worked out already
  DailyMatch(Made, const DailySetup& setup, session::Session::Log log);

  DailySetup setup_;
  std::unique_ptr<session::Session> game_;
  session::Journal journal_;
  Handover handover_;
};

}  // namespace season
