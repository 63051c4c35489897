#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "session/Choices.h"
#include "session/MatchState.h"

// Captain mode's captains: which sides the player captains, and the computer's captains of
// the others, each one object asked what its side does now.
namespace session {

// The sides the player captains: none (the default, and the game as it always was), the
// first team (it bats first), the second, or both.
enum class Captained : std::uint8_t { None, First, Second, Both };
// The computer's captain of a side the player does not captain: Dice changes nothing,
// Steady follows a rule of thumb, Shrewd the game's own advice.
enum class CaptainLevel : std::uint8_t { Dice, Steady, Shrewd };

// "1", "2", "both", "none" in any case; nothing for any other word.
std::optional<Captained> ParseCaptained(std::string_view word);
// "dice", "steady", "shrewd" in any case.
std::optional<CaptainLevel> ParseCaptainLevel(std::string_view word);
std::string_view NameOf(Captained captained);  // "none", "1", "2", "both"
std::string_view NameOf(CaptainLevel level);   // "dice", "steady", "shrewd"
// Those names in the order of the settings, for a reader of saved words.
std::span<const std::string_view> CaptainedNames();
std::span<const std::string_view> CaptainLevelNames();
// Whether the player captains side 0 (the first team) or 1.
bool PlayerCaptains(Captained captained, int side);

// What a computer captain sees when it is asked.
struct CaptainSituation {
  MatchState state;                // the match after its last ball
  int side = 0;                    // the side it captains: 0 the first team, 1 the second
  bool batting = false;            // its side bats now; else it fields
  bool overStart = true;           // an over is about to start; else a wicket has just fallen
  Intent intent = Intent::Normal;  // the batting side's intent standing
  Plan plan = Plan::Normal;        // the fielding side's plan standing
  // By bowler card (1 to 6, from 0 here): whether he may bowl the over about to start, and
  // the balls he has bowled this innings.
  std::array<bool, 6> mayBowl{};
  std::array<int, 6> ballsBowled{};
};

// What it chooses: its intent when its side bats, its plan and, as an over starts, the
// bowler card for it (1 to 6; 0 lets the dice choose) when it fields. What does not apply to
// its side is left as it was.
struct CaptainChoice {
  Intent intent = Intent::Normal;
  Plan plan = Plan::Normal;
  int bowler = 0;
};

// A computer captain: asked as every over starts and after every wicket, from the situation
// and dice of its own (made from the match seed and the state, never the match's dice), so a
// match it captains replays exactly from its seed.
class CaptainPolicy {
 public:
  virtual ~CaptainPolicy() = default;
  virtual CaptainChoice Choose(const CaptainSituation& situation, platform::RandomSource& dice) = 0;
};

// The captains `sim` and `stats` name: dice (no captain: the game as it always was), attack
// and defend (that intent always, Normal plans, the dice's bowlers), steady (the rule of
// thumb below) and shrewd (the game's own advice: session/Shrewd.h).
enum class PolicyName : std::uint8_t { Dice, Attack, Defend, Steady, Shrewd };
std::optional<PolicyName> ParsePolicy(std::string_view word);
std::string_view NameOf(PolicyName name);
// The captain of that name; nothing for dice.
std::unique_ptr<CaptainPolicy> MakePolicy(PolicyName name);
// The captain a level plays as: dice, steady or shrewd.
PolicyName PolicyOf(CaptainLevel level);
// The steady captain's rule of thumb, in words for the help.
std::string SteadyRule();

// Who captains one side: the player, a computer captain, or nobody (the dice).
struct SideCaptain {
  bool player = false;
  std::unique_ptr<CaptainPolicy> computer;
};

// Captain mode as it stands, for a front end to show and offer: the one place that says
// whose choice is due, what it may be and what stands.
struct CaptainView {
  bool on = false;  // some side has a captain; off is the game as it always was
  Captained player = Captained::None;
  CaptainLevel opponent = CaptainLevel::Dice;
  bool inPlay = false;  // an innings is in play and the match undecided: choices count
  int batting = 0;      // the side on the scoreboard batting: 0 the first team, 1 the second
  Intent intent = Intent::Normal;  // the batting side's, for the balls to come
  Plan plan = Plan::Normal;        // the fielding side's
  bool intentIsPlayers = false;    // the player may choose the intent now
  bool planIsPlayers = false;      // the player may choose the plan now
  // The over about to start waits for its bowler and the player captains the field: he may
  // pick one of `mayBowl` (by card 1 to 6, from 0 here) or leave it to the dice.
  bool bowlerDue = false;
  std::array<bool, 6> mayBowl{};
  int nextBowler = 0;  // the card picked for the over about to start; 0: the dice choose
  // While the player captains the field in play: who may bowl the next over, by card, so a
  // front end can offer the pick while this over is bowled and make it at the change (filled
  // whether or not the change is due; `mayBowl` only while it is).
  std::array<bool, 6> mayBowlNextOver{};
};

// A choice as it was made, for the scorecards: in innings `innings`, as over `over` (from 0)
// starts (`ball` 0) or after its ball `ball` (1 to 6), the batting side's intent and the
// fielding side's plan from then on, and the bowler card a captain picked as the over
// started (0: the dice chose, or the over was under way).
struct ChoiceMade {
  int innings = 1;
  int over = 0;
  int ball = 0;
  Intent intent = Intent::Normal;
  Plan plan = Plan::Normal;
  int bowler = 0;
  bool operator==(const ChoiceMade&) const = default;
};

}  // namespace session
