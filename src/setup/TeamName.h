#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace cricket {

class Teams;
class BBLTeamSelect;
class IPLTeamSelect;
class TestTeamSelect;

// Names the batting and the bowling side on the scoreboard. An ODI match has no team display
// names, so there both labels keep the text the scene gave them.
class TeamName : public platform::Component {
 public:
  Teams* team = nullptr;
  platform::Label* battingTeamText = nullptr;
  platform::Label* bowlingTeamText = nullptr;
  bool secondInnings = false;

  void Start() override;
  void Update() override;
  std::string_view ClassName() const override { return "TeamName"; }
  void WriteFields(platform::FieldWriter& out) const override {
    out.Bool("secondInnings", secondInnings);
  }

 private:
  void BattingName();
  void BowlingName();
  // Writes the display name of the first team (or the second) into `label`.
  void WriteSide(platform::Label* label, bool firstTeam);

  BBLTeamSelect* teamBBL = nullptr;
  IPLTeamSelect* teamIPL = nullptr;
  TestTeamSelect* teamTest = nullptr;
};

}  // namespace cricket
