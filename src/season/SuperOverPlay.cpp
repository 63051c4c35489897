/*
 * Recasts a super over on view as JSON for display and as a match state that a forecast can play
 * on from. Both conversions only read the scene. The target tells the two overs of a pair apart:
 * without one the batting side opens the pair, with one it is chasing.
 */
#include "season/SuperOverPlay.h"

#include "season/SeasonText.h"

namespace season {

nlohmann::ordered_json SuperOverJson(const SuperOverScene& scene) {
  nlohmann::ordered_json batters = nlohmann::ordered_json::array();
  for (const SuperOverBatter& batter : scene.batters) {
    batters.push_back({{"name", batter.name},
                       {"howOut", batter.howOut},
                       {"runs", batter.runs},
                       {"balls", batter.balls},
                       {"striker", batter.striker}});
  }
  // Keys come out in the order written here, as ordered_json keeps insertion order.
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
      {"score", scene.score},
      {"target", scene.target ? nlohmann::ordered_json(*scene.target) : nullptr},
      {"batters", std::move(batters)},
      {"bowlerFigures", scene.bowlerFigures},
      {"lastBalls", scene.lastBalls},
      {"overs", scene.overs},
      {"over", scene.over},
      {"result", scene.result},
      {"forecast", scene.forecast},
  };
}

session::MatchState ForecastState(const SuperOverScene& scene, session::Competition competition) {
  session::MatchState state;
  state.competition =
      competition == session::Competition::Test ? session::Competition::ODI : competition;
  state.oversPerInnings = 1;
  state.wicketsPerInnings = 2;
  state.inningsPerSide = 1;
  const session::InningsScore now{scene.runs, scene.wickets, scene.balls};
  if (scene.target) {
    // The chasing over: the first over's runs are the target less one, its over done.
    state.innings = 2;
    // Teams go in batting order, so the side now bowling comes first and a FirstSide verdict means
    // that side.
    state.teams = {scene.bowlingTeam, scene.battingTeam};
    // Only the runs follow from the target: 12 to win means 11 scored. The six balls and no
    // wickets are entered whatever the over's real course.
    state.scores[0] = {*scene.target - 1, 0, 6};
    state.scores[1] = now;
    if (scene.over) {
      state.verdict =
          scene.runs >= *scene.target ? session::Verdict::SecondSide : session::Verdict::FirstSide;
    }
  } else {
    state.innings = 1;
    state.teams = {scene.battingTeam, scene.bowlingTeam};
    state.scores[0] = now;
  }
  return state;
}

// Only the names are set; the blank scene's zero score and missing target take ForecastState down
// its first-over branch.
session::MatchState SuperOversAhead(const MatchResult& match, session::Competition competition) {
  SuperOverScene start;
  start.battingTeam = TeamName(competition, match.batSecond);
  start.bowlingTeam = TeamName(competition, match.batFirst);
  return ForecastState(start, competition);
}

}  // namespace season
