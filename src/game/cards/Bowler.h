#pragma once

#include <array>
#include <string>

#include "cards/PlayerCard.h"
#include "innings/ShownNumbers.h"
#include "platform/Widgets.h"

namespace cricket {

class InningsController;

// A bowler's card: name and figures "2/31 (3.4)". Tagged "Bowler", or "CurrentBowler" while
// it bowls the current over. The innings controllers keep its counts and wake the card when a
// ball is bowled; a change of bowler wakes it through its tag.
class Bowler : public PlayerCard {
 public:
  std::string bowlerName;
  int bowlPos = 0;  // bowling position, 1 to 6: what a bowler draw is matched against
  int wickets = 0;
  int runsAgainst = 0;
  int oversBowled = 0;
  int ballsLeft = 6;  // balls left in the over this card bowls; 6 while it does not bowl
  platform::Label* figuresText = nullptr;
  platform::Label* nameText = nullptr;

  void Start() override;
  void Update() override;
  // Looks the bowler's name up in the fielding side's roster and tags the card "Bowler".
  void Name();

  std::string_view ClassName() const override { return "Bowler"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  // The controller whose over count the card shows while it bowls, found when the scene
  // starts: the scorer is made with the cards and lives as long as they do.
  const InningsController* controller_ = nullptr;
  // Wickets, runs, overs and balls, "2/31 (3.4)".
  ShownNumbers<4, &Scoreline> figures_;
};

}  // namespace cricket
