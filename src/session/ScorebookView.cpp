#include "session/ScorebookView.h"

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/PlayerOfMatch.h"

namespace session {

namespace {

using Json = nlohmann::ordered_json;
namespace figures = cricket::figures;

ScorecardInnings CardOf(const cricket::Scorebook& book, const figures::InningsFigures& innings) {
  ScorecardInnings card;
  card.team = std::string(book.teamName(innings.battingSide));
  card.totalText = figures::TotalText(innings);
  card.batting.reserve(innings.batting.size());
  for (const auto& line : innings.batting) {
    card.batting.push_back({line.name, line.howOut, line.runs, line.balls, line.fours, line.sixes,
                            line.batted, figures::StrikeRateText(line.runs, line.balls)});
  }
  card.bowling.reserve(innings.bowling.size());
  for (const auto& line : innings.bowling) {
    card.bowling.push_back({line.name, figures::OversText(line.balls), line.balls, line.maidens,
                            line.runs, line.wickets, figures::EconomyText(line.runs, line.balls)});
  }
  card.fallOfWickets.reserve(innings.fallOfWickets.size());
  for (const auto& fall : innings.fallOfWickets) {
    card.fallOfWickets.push_back({fall.wicket, fall.score, fall.batter, fall.over, fall.ball,
                                  figures::FallOfWicketText(fall)});
  }
  card.partnerships.reserve(innings.partnerships.size());
  for (const auto& stand : innings.partnerships) {
    card.partnerships.push_back({stand.wicket, stand.runs, stand.balls, stand.unbroken});
  }
  return card;
}

Json Batting(const ScorecardInnings::Batting& line) {
  return Json{{"name", line.name},     {"howOut", line.howOut},        {"runs", line.runs},
              {"balls", line.balls},   {"fours", line.fours},          {"sixes", line.sixes},
              {"batted", line.batted}, {"strikeRate", line.strikeRate}};
}

Json Bowling(const ScorecardInnings::Bowling& line) {
  return Json{{"name", line.name},       {"overs", line.overs}, {"balls", line.balls},
              {"maidens", line.maidens}, {"runs", line.runs},   {"wickets", line.wickets},
              {"economy", line.economy}};
}

Json Innings(const cricket::Scorebook& book, const figures::InningsFigures& innings) {
  const ScorecardInnings card = CardOf(book, innings);
  Json out = Json::object();
  out["number"] = innings.number;
  out["battingSide"] = innings.battingSide;
  out["team"] = card.team;
  out["bowlingTeam"] = std::string(book.teamName(1 - innings.battingSide));
  out["total"] = Json{{"runs", innings.runs},
                      {"wickets", innings.wickets},
                      {"balls", innings.balls},
                      {"overs", figures::OversText(innings.balls)}};
  out["totalText"] = card.totalText;
  Json& batting = out["batting"] = Json::array();
  for (const auto& line : card.batting) batting.push_back(Batting(line));
  Json& bowling = out["bowling"] = Json::array();
  for (const auto& line : card.bowling) bowling.push_back(Bowling(line));
  Json& falls = out["fallOfWickets"] = Json::array();
  for (const auto& fall : card.fallOfWickets) {
    falls.push_back(Json{{"wicket", fall.wicket},
                         {"score", fall.score},
                         {"batter", fall.batter},
                         {"over", fall.over},
                         {"ball", fall.ball},
                         {"text", fall.text}});
  }
  Json& partnerships = out["partnerships"] = Json::array();
  for (const auto& stand : card.partnerships) {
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
  if (auto margin = MarginTextOf(book)) out["margin"] = std::move(*margin);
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

std::optional<ScorecardInnings> ScorecardOf(const cricket::Scorebook& book, int number) {
  if (figures::SheetOf(book, number) == nullptr || !figures::Played(book, number)) {
    return std::nullopt;
  }
  return CardOf(book, figures::FiguresOf(book, number));
}

std::optional<std::string> MarginTextOf(const cricket::Scorebook& book) {
  const auto margin = figures::MarginOf(book);
  if (!margin) return std::nullopt;
  return figures::MarginText(book, *margin);
}

Json InningsView(const cricket::Scorebook& book, int number) {
  if (figures::SheetOf(book, number) == nullptr || !figures::Played(book, number)) return nullptr;
  return Innings(book, figures::FiguresOf(book, number));
}

}  // namespace session
