/*
 * Turns a super over scene into the JSON object its readers use, one key per field.
 */
#include "season/SuperOverPlay.h"

namespace season {

nlohmann::ordered_json SuperOverJson(const SuperOverScene& scene) {
  // ordered_json keeps the keys in the order written here. Without a target the key stays, holding
  // null, so readers can rely on its presence.
  return nlohmann::ordered_json{
      {"label", scene.label},
      {"round", scene.round},
      {"battingTeam", scene.battingTeam},
      {"bowlingTeam", scene.bowlingTeam},
      {"striker", scene.striker},
      {"nonStriker", scene.nonStriker},
      {"bowler", scene.bowler},
      {"runs", scene.runs},
      {"wickets", scene.wickets},
      {"balls", scene.balls},
      {"target", scene.target ? nlohmann::ordered_json(*scene.target) : nullptr},
      {"lastBalls", scene.lastBalls},
      {"overs", scene.overs},
      {"over", scene.over},
      {"result", scene.result},
  };
}

}  // namespace season
