#pragma once

#include "core/FormatRules.h"
#include "core/FramePhases.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace platform {
class GameObject;
class Platform;
}  // namespace platform

namespace cricket {

// What the rest of the game reads of an innings controller: the counts of the innings in
// play, the scene's buttons and labels it drives, and the rules of the format it plays. The
// scorer of every scoreboard carries the three controllers (T20, Test, ODI); the one for the
// match's competition takes charge when the scene starts, and the cards and the result read
// that one.
class InningsCounts : public platform::Component {
 public:
  int totalRuns = 0;  // the batting side's score this innings
  platform::Label* targetText = nullptr;
  platform::Label* figuresText = nullptr;  // the scoreline
  platform::Button* nextInnings = nullptr;
  platform::Button* bowlButton = nullptr;
  bool secondInnings = false;  // the second team bats in this scene
  int wickets = 0;
  int ballsLeft = 0;  // balls still to come in this over, 6 down to 0
  int oversBowled = 0;
  bool isSimulating = false;

  const FormatRules& rules() const { return rules_; }
  // Whether this controller runs the match in this scene.
  virtual bool InCharge() const = 0;
  // The simulate button of this controller.
  virtual platform::Button* SimulateButton() const = 0;
  // The innings of the match this scene plays, 1 to 4.
  virtual int InningsNumber() const { return secondInnings ? 2 : 1; }
  // Whether the innings waits for its first bowler, or an over has just ended and the next
  // one's bowler is still to come: what a captain's pick of the bowler is for.
  virtual bool OverChangeDue() const = 0;
  // Whether the card at bowling position 1 to 6 may bowl the over about to start: anyone but
  // the bowler of the over just ended, under the format's quota.
  virtual bool MayBowlNext(int position) const = 0;
  // Ten wickets down, or the overs used up.
  bool InningsOver() const { return wickets == kWicketsPerInnings || oversBowled == overLimit_; }

  // Whether the next innings is offered: the innings is over and another follows. A press of
  // the button goes only as far as this, so a journal or a link that presses it while it is
  // hidden cannot start an innings over.
  bool NextInningsOffered() const {
    return nextInnings != nullptr && nextInnings->activeInHierarchy();
  }

  platform::FramePhase Phase() const override { return phase::kInnings; }

 protected:
  explicit InningsCounts(const FormatRules& rules)
      : rules_(rules), overLimit_(rules.maxOvers > 0 ? rules.maxOvers : kNoOverLimit) {}

 private:
  const FormatRules& rules_;
  // The format's overs in an innings, kept beside the counts: asked several times a ball, it
  // then costs no look through the rules. Without a limit it is a count no innings reaches,
  // as the overs bowled only go up from 0.
  static constexpr int kNoOverLimit = -1;
  const int overLimit_;
};

// The controller in charge among the scorer object's, or nothing before the scene has
// started them. The scorer carries innings controllers and nothing else (the scoreboard
// scenes are tested for it).
const InningsCounts* InningsInChargeOn(const platform::GameObject& scorer);
// The same on the scene's scorer; nothing outside a scoreboard.
const InningsCounts* InningsInCharge(const platform::Platform& platform);
// Whether the second team bats in this scene, as the controller in charge says; false
// outside a scoreboard.
bool SecondInningsOnScorer(const platform::Platform& platform);

}  // namespace cricket
