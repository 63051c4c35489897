#pragma once

#include <array>
#include <string_view>

#include "cards/PlayerCard.h"
#include "core/ShownNumbers.h"
#include "platform/Widgets.h"

namespace cricket {

class InningsCounts;

// A bowler's card: name and figures "2/31 (3.4)". Tagged "Bowler", or "CurrentBowler" while
// it bowls the current over. The innings controllers change its counts only through the calls
// below, each of which wakes the card where it has figures to show; a change of bowler wakes
// it through its tag.
class Bowler : public PlayerCard {
 public:
  platform::Label* figuresText = nullptr;
  platform::Label* nameText = nullptr;

  std::string_view name() const { return bowlerName_; }
  // Bowling position, 1 to 6: what a bowler draw is matched against.
  int position() const { return bowlPos_; }
  int wickets() const { return wickets_; }
  int runsAgainst() const { return runsAgainst_; }
  int oversBowled() const { return oversBowled_; }
  // Balls left in the over this card bowls, as it last showed them; 6 while it does not bowl,
  // and on a board nobody watches, where the card shows nothing.
  int ballsLeft() const { return ballsLeft_; }

  // Where the card bowls, set as the scene is made.
  void SetPosition(int position) {
    bowlPos_ = position;
    Wake();
  }
  // Runs scored off the bowling.
  void Charge(int runs) {
    runsAgainst_ += runs;
    WakeToShow();
  }
  void TakeWicket() {
    ++wickets_;
    WakeToShow();
  }
  // A ball of the current over bowled, before the card next reads the over's count.
  void BallBowled() {
    --ballsLeft_;
    WakeToShow();
  }
  // An over finished by this bowler.
  void OverBowled() {
    ++oversBowled_;
    WakeToShow();
  }

  void Start() override;
  void Update() override;
  // Looks the bowler's name up in the fielding side's roster and tags the card "Bowler".
  void Name();

  std::string_view ClassName() const override { return "Bowler"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  // Wakes the card to show its figures, where it has them to show: a card on a board nobody
  // watches has nothing to show, and wakes only for a new tag.
  void WakeToShow() {
    if (figuresText != nullptr) Wake();
  }
  // The controller whose over count the card shows while it bowls, found when the scene
  // starts: the scorer is made with the cards and lives as long as they do.
  const InningsCounts* controller_ = nullptr;
  std::string_view bowlerName_;  // one of the fixed team sheet texts
  int bowlPos_ = 0;
  int wickets_ = 0;
  int runsAgainst_ = 0;
  int oversBowled_ = 0;
  int ballsLeft_ = 6;
  // Wickets, runs, overs and balls, "2/31 (3.4)".
  ShownNumbers<4, &Scoreline> figures_;
};

}  // namespace cricket
