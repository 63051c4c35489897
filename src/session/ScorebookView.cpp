/*
 * Builds the JSON and the plain scorecard structs that show a match from its scorebook. CardOf
 * turns the computed figures of one innings into rows with their texts, and Innings writes those
 * rows as JSON, adding totals and overs straight from the figures. ScorebookView does so for the
 * played innings under the match's teams, state and result, while InningsView and ScorecardOf give
 * a single innings as JSON or as a struct. Because both outputs go through CardOf, their rows
 * agree.
 */
#include "session/ScorebookView.h"

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/JsonMembers.h"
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
    // The braces fill the row by position, so this order must follow ScorecardInnings::Batting;
    // swapping two numbers, such as runs and balls, would still compile.
    card.batting.push_back({line.name, line.howOut, line.runs, line.balls, line.fours, line.sixes,
                            line.batted, figures::StrikeRateText(line.runs, line.balls)});
  }
  card.bowling.reserve(innings.bowling.size());
  for (const auto& line : innings.bowling) {
    // Overs go in twice, as text for display and as a ball count that can be calculated with.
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

// ordered_json keeps members in the order they are inserted, so the order of the Put calls is the
// order in the output.
Json Batting(const ScorecardInnings::Batting& line) {
  Json out = Json::object();
  Put(out, "name", line.name);
  Put(out, "howOut", line.howOut);
  Put(out, "runs", line.runs);
  Put(out, "balls", line.balls);
  Put(out, "fours", line.fours);
  Put(out, "sixes", line.sixes);
  Put(out, "batted", line.batted);
  Put(out, "strikeRate", line.strikeRate);
  return out;
}

Json Bowling(const ScorecardInnings::Bowling& line) {
  Json out = Json::object();
  Put(out, "name", line.name);
  Put(out, "overs", line.overs);
  Put(out, "balls", line.balls);
  Put(out, "maidens", line.maidens);
  Put(out, "runs", line.runs);
  Put(out, "wickets", line.wickets);
  Put(out, "economy", line.economy);
  return out;
}

Json Innings(const cricket::Scorebook& book, const figures::InningsFigures& innings) {
  const ScorecardInnings card = CardOf(book, innings);
  Json out = Json::object();
  Put(out, "number", innings.number);
  Put(out, "battingSide", innings.battingSide);
  Put(out, "team", card.team);
  // Sides are numbered 0 and 1, so 1 - battingSide is the other one: 0 gives 1 and 1 gives 0.
  Put(out, "bowlingTeam", std::string(book.teamName(1 - innings.battingSide)));
  Json total = Json::object();
  Put(total, "runs", innings.runs);
  Put(total, "wickets", innings.wickets);
  Put(total, "balls", innings.balls);
  Put(total, "overs", figures::OversText(innings.balls));
  Put(out, "total", std::move(total));
  Put(out, "totalText", card.totalText);
  Json batting = Json::array();
  for (const auto& line : card.batting) batting.push_back(Batting(line));
  Put(out, "batting", std::move(batting));
  Json bowling = Json::array();
  for (const auto& line : card.bowling) bowling.push_back(Bowling(line));
  Put(out, "bowling", std::move(bowling));
  Json falls = Json::array();
  for (const auto& fall : card.fallOfWickets) {
    Json line = Json::object();
    Put(line, "wicket", fall.wicket);
    Put(line, "score", fall.score);
    Put(line, "batter", fall.batter);
    Put(line, "over", fall.over);
    Put(line, "ball", fall.ball);
    Put(line, "text", fall.text);
    falls.push_back(std::move(line));
  }
  Put(out, "fallOfWickets", std::move(falls));
  Json partnerships = Json::array();
  for (const auto& stand : card.partnerships) {
    Json line = Json::object();
    Put(line, "wicket", stand.wicket);
    Put(line, "runs", stand.runs);
    Put(line, "balls", stand.balls);
    Put(line, "unbroken", stand.unbroken);
    partnerships.push_back(std::move(line));
  }
  Put(out, "partnerships", std::move(partnerships));
  Json overs = Json::array();
  // The overs are read from the figures because CardOf puts none in the card.
  for (const auto& over : innings.overs) {
    Json line = Json::object();
    Put(line, "over", over.over);
    Put(line, "runs", over.runs);
    Put(line, "wickets", over.wickets);
    Put(line, "balls", over.balls);
    overs.push_back(std::move(line));
  }
  Put(out, "overs", std::move(overs));
  return out;
}

// Without a default label, a compiler that warns about switches can point out a new state not
// handled here; until it has a case it would read as "inPlay".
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
  Put(out, "competition", std::string(book.info().name));
  Put(out, "teams", Json::array({std::string(book.teamName(0)), std::string(book.teamName(1))}));
  Put(out, "state", std::string(StateName(figures::StateOf(book))));
  // The member is left out when there is no margin, so a reader must test for it rather than
  // expect null.
  if (auto margin = MarginTextOf(book)) Put(out, "margin", *margin);
  // The player is missing while the match is in play, and also when the card has no player. A tie
  // can have a player but no margin, so neither member implies the other.
  if (const auto player = PlayerOfMatchOf(book)) {
    Json line = Json::object();
    Put(line, "name", player->name);
    Put(line, "team", std::string(book.teamName(player->side)));
    Put(line, "runs", player->runs);
    Put(line, "wickets", player->wickets);
    Put(line, "text", PlayerOfMatchText(*player));
    Put(out, "playerOfMatch", std::move(line));
  }
  Json innings = Json::array();
  for (const cricket::InningsSheet& sheet : figures::PlayedInnings(book)) {
    innings.push_back(Innings(book, figures::FiguresOf(book, sheet.number)));
  }
  Put(out, "innings", std::move(innings));
  return out;
}

std::optional<ScorecardInnings> ScorecardOf(const cricket::Scorebook& book, int number) {
  // The null test comes first, so Played is asked only about a number that has a sheet, and
  // FiguresOf is reached only for an innings that was played.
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
  // nullptr converts to a JSON null, not to an empty object, for the same innings that ScorecardOf
  // answers with nothing.
  if (figures::SheetOf(book, number) == nullptr || !figures::Played(book, number)) return nullptr;
  return Innings(book, figures::FiguresOf(book, number));
}

}  // namespace session
