#include "session/ScorebookView.h"

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/PlayerOfMatch.h"

namespace session {

namespace {

using Json = nlohmann::ordered_json;
namespace figures = cricket::figures;

Json Batting(const figures::BattingLine& line) {
  return Json{
      {"name", line.name},     {"howOut", line.howOut},
      {"runs", line.runs},     {"balls", line.balls},
      {"fours", line.fours},   {"sixes", line.sixes},
      {"batted", line.batted}, {"strikeRate", figures::StrikeRateText(line.runs, line.balls)}};
}

Json Bowling(const figures::BowlingLine& line) {
  return Json{{"name", line.name},
              {"overs", figures::OversText(line.balls)},
              {"balls", line.balls},
              {"maidens", line.maidens},
              {"runs", line.runs},
              {"wickets", line.wickets},
              {"economy", figures::EconomyText(line.runs, line.balls)}};
}

Json Innings(const cricket::Scorebook& book, const figures::InningsFigures& innings) {
  Json out = Json::object();
  out["number"] = innings.number;
  out["battingSide"] = innings.battingSide;
  out["team"] = std::string(book.teamName(innings.battingSide));
  out["bowlingTeam"] = std::string(book.teamName(1 - innings.battingSide));
  out["total"] = Json{{"runs", innings.runs},
                      {"wickets", innings.wickets},
                      {"balls", innings.balls},
                      {"overs", figures::OversText(innings.balls)}};
  out["totalText"] = figures::TotalText(innings);
  Json& batting = out["batting"] = Json::array();
  for (const auto& line : innings.batting) batting.push_back(Batting(line));
  Json& bowling = out["bowling"] = Json::array();
  for (const auto& line : innings.bowling) bowling.push_back(Bowling(line));
  Json& falls = out["fallOfWickets"] = Json::array();
  for (const auto& fall : innings.fallOfWickets) {
    falls.push_back(Json{{"wicket", fall.wicket},
                         {"score", fall.score},
                         {"batter", fall.batter},
                         {"over", fall.over},
                         {"ball", fall.ball},
                         {"text", figures::FallOfWicketText(fall)}});
  }
  Json& partnerships = out["partnerships"] = Json::array();
  for (const auto& stand : innings.partnerships) {
    partnerships.push_back(Json{{"wicket", stand.wicket},
                                {"runs", stand.runs},
                                {"balls", stand.balls},
                                {"unbroken", stand.unbroken}});
  }
  Json& overs = out["overs"] = Json::array();
  for (const auto& over : innings.overs) {
    overs.push_back(Json{{"over", over.over},
                         {"runs", over.runs},
                         {"wickets", over.wickets},
                         {"balls", over.balls}});
  }
  return out;
}

const char* StateName(figures::MatchState state) {
  switch (state) {
    case figures::MatchState::Won:
      return "won";
    case figures::MatchState::Tied:
      return "tied";
    case figures::MatchState::InPlay:
      break;
  }
  return "inPlay";
}

}  // namespace

Json ScorebookView(const cricket::Scorebook& book) {
  Json out = Json::object();
  out["competition"] = std::string(book.info().name);
  out["teams"] = Json::array({std::string(book.teamName(0)), std::string(book.teamName(1))});
  out["state"] = StateName(figures::StateOf(book));
  if (const auto margin = figures::MarginOf(book))
    out["margin"] = figures::MarginText(book, *margin);
  if (const auto player = PlayerOfMatchOf(book)) {
    out["playerOfMatch"] = Json{{"name", player->name},
                                {"team", std::string(book.teamName(player->side))},
                                {"runs", player->runs},
                                {"wickets", player->wickets},
                                {"text", PlayerOfMatchText(*player)}};
  }
  Json& innings = out["innings"] = Json::array();
  for (const cricket::InningsSheet& sheet : figures::PlayedInnings(book)) {
    innings.push_back(Innings(book, figures::FiguresOf(book, sheet.number)));
  }
  return out;
}

Json InningsView(const cricket::Scorebook& book, int number) {
  if (figures::SheetOf(book, number) == nullptr || !figures::Played(book, number)) return nullptr;
  return Innings(book, figures::FiguresOf(book, number));
}

}  // namespace session
