#include "session/Cricsheet.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ShownWord.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/CricsheetInfo.h"
#include "session/PlayerOfMatch.h"
#include "setup/Competition.h"

namespace session {

namespace {

using Json = nlohmann::ordered_json;
namespace figures = cricket::figures;

constexpr std::string_view kDataVersion = "1.1.0";

bool IsT20(cricket::Competition competition) {
  return competition == cricket::Competition::BBL || competition == cricket::Competition::IPL;
}

// The names a side's sheets give, or its roster's before it has batted or bowled.
struct Side {
  std::vector<std::string> batters;
  std::vector<std::string> bowlers;
};

Side SideOf(const cricket::Scorebook& book, int side) {
  const cricket::RosterTexts& roster =
      cricket::RosterTextsOf(cricket::RosterAt(book.info(), book.team(side)));
  Side names{{roster.batters.begin(), roster.batters.end()},
             {roster.bowlers.begin(), roster.bowlers.end()}};
  bool batted = false, bowled = false;
  for (const cricket::InningsSheet& sheet : figures::PlayedInnings(book)) {
    if (sheet.battingSide == side && !batted) {
      names.batters.assign(sheet.batters.begin(), sheet.batters.end());
      batted = true;
    }
    if (sheet.battingSide != side && !bowled) {
      names.bowlers.assign(sheet.bowlers.begin(), sheet.bowlers.end());
      bowled = true;
    }
  }
  return names;
}

// The eleven in batting order, then any bowler who is not among them.
Json PlayersOf(const Side& side) {
  Json players = Json::array();
  for (const std::string& name : side.batters) players.push_back(name);
  for (const std::string& name : side.bowlers) {
    if (std::find(side.batters.begin(), side.batters.end(), name) == side.batters.end()) {
      players.push_back(name);
    }
  }
  return players;
}

Json OutcomeOf(const cricket::Scorebook& book) {
  if (figures::StateOf(book) == figures::MatchState::Tied) return Json{{"result", "tie"}};
  const auto margin = figures::MarginOf(book);
  Json by = Json::object();
  switch (margin->kind) {
    case figures::Margin::Runs:
      by["runs"] = margin->amount;
      break;
    case figures::Margin::Wickets:
      by["wickets"] = margin->amount;
      break;
    case figures::Margin::InningsAndRuns:
      by["innings"] = 1;
      by["runs"] = margin->amount;
      break;
  }
  return Json{{"winner", std::string(book.teamName(margin->winnerSide))}, {"by", std::move(by)}};
}

// Each listed player's identifier, by name; a name that both sides list keeps the first
// side's.
Json RegistryOf(const cricket::Scorebook& book, const Json& players) {
  Json people = Json::object();
  for (const auto& [team, names] : players.items()) {
    for (const Json& name : names) {
      const std::string& text = name.get_ref<const std::string&>();
      if (!people.contains(text)) people[text] = PersonId(book.info().name, team, text);
    }
  }
  return Json{{"people", std::move(people)}};
}

Json InfoOf(const cricket::Scorebook& book, const std::string& date, const Json& dates) {
  const cricket::CompetitionInfo& info = book.info();
  const bool limited = info.maxOvers > 0;
  const HomeGround& ground = HomeGroundOf(info.id, book.team(0));
  Json out = Json::object();
  out["balls_per_over"] = 6;
  out["city"] = std::string(ground.city);
  out["dates"] = dates;
  out["event"] = Json{{"name", std::string(info.name)}};
  out["gender"] = "male";
  out["match_type"] = IsT20(info.id) ? "T20" : std::string(info.name);
  // No match_type_number: that counts a country's matches of a kind over the years, and a
  // match of this game has no place in such a count.
  if (limited) out["overs"] = info.maxOvers;
  out["team_type"] = IsT20(info.id) ? "club" : "international";
  const std::string first(book.teamName(0)), second(book.teamName(1));
  out["teams"] = Json::array({first, second});
  // The first team bats first: in a match of this game it won the toss and chose to.
  out["toss"] = Json{{"winner", first}, {"decision", "bat"}};
  Json players = Json::object();
  players[first] = PlayersOf(SideOf(book, 0));
  // A side playing itself is listed once.
  if (second != first) players[second] = PlayersOf(SideOf(book, 1));
  out["registry"] = RegistryOf(book, players);
  out["players"] = std::move(players);
  out["season"] = date.substr(0, 4);
  out["venue"] = std::string(ground.venue);
  if (figures::StateOf(book) != figures::MatchState::InPlay) out["outcome"] = OutcomeOf(book);
  if (const auto player = PlayerOfMatchOf(book)) {
    out["player_of_match"] = Json::array({player->name});
  }
  return out;
}

// The names of one innings as JSON strings, quoted and escaped once for all its balls.
struct QuotedNames {
  std::array<std::string, 11> batters;
  std::array<std::string, 6> bowlers;

  explicit QuotedNames(const cricket::InningsSheet& sheet) {
    for (std::size_t i = 0; i < batters.size(); ++i) batters[i] = Json(sheet.batters[i]).dump();
    for (std::size_t i = 0; i < bowlers.size(); ++i) bowlers[i] = Json(sheet.bowlers[i]).dump();
  }
  const std::string& Batter(std::size_t i) const {
    return batters[std::min(i, batters.size() - 1)];
  }
  const std::string& Bowler(std::size_t i) const {
    return bowlers[std::min(i, bowlers.size() - 1)];
  }
};

void AppendDelivery(std::string& text, const cricket::Delivery& ball, const QuotedNames& names) {
  const std::string runs = std::to_string(ball.runs);
  text += "{\"batter\":";
  text += names.Batter(ball.striker);
  text += ",\"bowler\":";
  text += names.Bowler(ball.bowler);
  text += ",\"non_striker\":";
  text += names.Batter(ball.nonStriker);
  text += ",\"runs\":{\"batter\":" + runs + ",\"extras\":0,\"total\":" + runs + "}";
  if (ball.wicket) {
    text += ",\"wickets\":[{\"player_out\":";
    text += names.Batter(ball.striker);
    text += ",\"kind\":\"bowled\"}]";
  }
  text += '}';
}

// One innings: the side, its overs from 0 with their deliveries, and in a limited-overs chase
// the target. The deliveries, thousands in a Test, are written straight out as text, the
// names quoted by the JSON library; the rest is built as JSON.
void AppendInnings(std::string& text, const cricket::Scorebook& book,
                   const cricket::InningsSheet& sheet) {
  const QuotedNames names(sheet);
  text +=
      "{\"team\":" + Json(std::string(book.teamName(sheet.battingSide))).dump() + ",\"overs\":[";
  int over = -1;
  for (const cricket::Delivery& ball : book.DeliveriesOf(sheet.number)) {
    if (ball.over != over) {
      if (over >= 0) text += "]},";
      over = ball.over;
      text += "{\"over\":" + std::to_string(over) + ",\"deliveries\":[";
    } else {
      text += ',';
    }
    AppendDelivery(text, ball, names);
  }
  if (over >= 0) text += "]}";
  text += ']';
  if (book.info().maxOvers > 0 && sheet.number == 2) {
    const Json target{{"runs", figures::FiguresOf(book, 1).runs + 1},
                      {"overs", book.info().maxOvers}};
    text += ",\"target\":" + target.dump();
  }
  text += '}';
}

std::string DateOf(std::chrono::sys_seconds when) {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(when)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// The days a match takes from `first` ("2025-12-23"): one for limited overs, and for a Test
// one for every 90 overs bowled or begun.
Json DatesOf(const cricket::Scorebook& book, const std::string& first) {
  Json dates = Json::array({first});
  if (book.info().maxOvers > 0) return dates;
  int balls = 0;
  for (const cricket::InningsSheet& sheet : figures::PlayedInnings(book)) balls += sheet.balls;
  constexpr int kBallsADay = 90 * 6;
  const int days = (balls + kBallsADay - 1) / kBallsADay;
  // Read with from_chars rather than sscanf, which would bring all of scanf into the browser
  // module for this one date.
  int year = 0;
  unsigned month = 0, day = 0;
  const char* const end = first.data() + first.size();
  const auto [afterYear, yearError] = std::from_chars(first.data(), end, year);
  if (yearError != std::errc() || afterYear == end || *afterYear != '-') return dates;
  const auto [afterMonth, monthError] = std::from_chars(afterYear + 1, end, month);
  if (monthError != std::errc() || afterMonth == end || *afterMonth != '-') return dates;
  if (std::from_chars(afterMonth + 1, end, day).ec != std::errc()) return dates;
  const std::chrono::year_month_day start{std::chrono::year{year}, std::chrono::month{month},
                                          std::chrono::day{day}};
  if (!start.ok()) return dates;
  for (int d = 1; d < days; ++d) {
    dates.push_back(DateOf(std::chrono::sys_days{start} + std::chrono::days{d}));
  }
  return dates;
}

}  // namespace

std::string CricsheetText(const cricket::Scorebook& book, const std::string& date) {
  Json head = Json::object();
  head["meta"] = Json{{"data_version", kDataVersion}, {"created", date}, {"revision", 1}};
  head["info"] = InfoOf(book, date, DatesOf(book, date));
  std::string text = head.dump();
  text.pop_back();  // the innings follow inside the same object
  text.reserve(text.size() + 128 * book.deliveries().size() + 256);
  text += ",\"innings\":[";
  // Only innings with a ball in them: an export's every innings has overs.
  bool any = false;
  for (const cricket::InningsSheet& sheet : figures::PlayedInnings(book)) {
    if (sheet.balls == 0) continue;
    if (any) text += ',';
    any = true;
    AppendInnings(text, book, sheet);
  }
  text += "]}";
  return text;
}

std::optional<std::string> ExportDate(std::string& error) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr) {
    return DateOf(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  }
  const std::string_view word(epoch);
  long long seconds = 0;
  const auto [stop, ec] = std::from_chars(word.data(), word.data() + word.size(), seconds);
  // Up to the year 9999, so that the date keeps its four digits.
  constexpr long long kLastSecond = 253402300799;
  if (word.empty() || ec != std::errc() || stop != word.data() + word.size() || seconds < 0 ||
      seconds > kLastSecond) {
    error = "SOURCE_DATE_EPOCH must be a whole number of seconds, not '" +
            platform::ShownWord(word) + "'";
    return std::nullopt;
  }
  return DateOf(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

}  // namespace session
