#pragma once

#include <optional>
#include <string_view>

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
  // The display name of the first team (or the second), or nothing where the competition
  // names no sides; the picks are made before the scoreboard, so it is read when it starts.
  std::optional<std::string_view> SideName(bool firstTeam) const;
  static void Write(platform::Label* label, const std::optional<std::string_view>& name);

  BBLTeamSelect* teamBBL = nullptr;
  IPLTeamSelect* teamIPL = nullptr;
  TestTeamSelect* teamTest = nullptr;
  std::optional<std::string_view> firstTeamName_;
  std::optional<std::string_view> secondTeamName_;
};

}  // namespace cricket
