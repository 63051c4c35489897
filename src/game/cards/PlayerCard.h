#pragma once

#include <array>
#include <string_view>

#include "core/FramePhases.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "setup/Rosters.h"

namespace cricket {

class Teams;
class TeamSelection;
class BBLTeamSelect;
class IPLTeamSelect;
class TestTeamSelect;
class ODITeamSelect;

// What batter and bowler cards share: the competition and the selection read from the umpire
// object, which side bats in this scene, and the name looked up in a side's team sheet.
class PlayerCard : public platform::Component {
 public:
  Teams* team = nullptr;
  BBLTeamSelect* teamBBL = nullptr;
  IPLTeamSelect* teamIPL = nullptr;
  TestTeamSelect* teamTest = nullptr;
  ODITeamSelect* teamODI = nullptr;
  bool secondInnings = false;

  platform::FramePhase Phase() const override { return phase::kCards; }

 protected:
  // Reads the competition and selection from the umpire object and `secondInnings` from
  // the controller in charge.
  void ReadMatch();
  // Which side's roster the card reads.
  enum class Side { Batting, Fielding };
  // Looks the name at `position` (from 1) up in the roster of `side`, testing competitions
  // BBL, IPL, Test, ODI and their teams in the cards' order; the last row that matches gives
  // `name` and sets `tagOnMatch`. Returns whether any row matched.
  bool LookUpName(Side side, int position, std::string_view& name, platform::TagId tagOnMatch);
};

}  // namespace cricket
