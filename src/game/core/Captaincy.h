#pragma once

#include <array>
#include <cstdint>

#include "core/Choices.h"
#include "core/FormatRules.h"

namespace cricket {

// When a captain may choose in the middle of an innings: as an over is about to start (the
// first of the innings too), and after a wicket.
enum class CaptainMoment : std::uint8_t { OverStart, AfterWicket };

// The choices the captains of a match have made, which the innings controllers play by. Off,
// as a game starts, it changes nothing and asks no one: the game as it always was.
struct Captaincy {
  // Whoever makes the computer's choices, told at every moment a captain may choose, inside
  // the frame and before the ball or the over the choice is for.
  class Captains {
   public:
    virtual ~Captains() = default;
    virtual void Choose(Captaincy& captaincy, CaptainMoment moment) = 0;
  };

  bool on = false;  // some side has a captain
  // By side, the first team (it bats first) then the second: the intent it bats with and the
  // plan it fields with.
  std::array<Intent, 2> intents{Intent::Normal, Intent::Normal};
  std::array<Plan, 2> plans{Plan::Normal, Plan::Normal};
  // The bowler card (1 to 6) the fielding side's captain has picked for the next over; 0
  // lets the dice choose.
  int nextBowler = 0;
  Captains* captains = nullptr;  // nothing when no computer captains
  std::uint32_t match = 0;       // counts the matches begun, so a record of choices knows its own

  // The dice of a ball with the side `batting` (0 or 1) in: the format's own while off.
  const Dice& DiceFor(const FormatRules& rules, int batting) const {
    if (!on) return rules.dice;
    return kChoiceDice.Of(rules.format, intents[static_cast<std::size_t>(batting)],
                          plans[static_cast<std::size_t>(1 - batting)]);
  }
  // Lets the computer's captains choose, when there are any.
  void Ask(CaptainMoment moment) {
    if (on && captains != nullptr) captains->Choose(*this, moment);
  }
  // Back to no choices at all, keeping whether it is on and who chooses: a new match.
  void NewMatch() {
    ++match;
    intents = {Intent::Normal, Intent::Normal};
    plans = {Plan::Normal, Plan::Normal};
    nextBowler = 0;
  }
};

}  // namespace cricket
