#include "session/CaptainJson.h"

#include <cctype>
#include <string>

namespace session {

namespace {
std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}
}  // namespace

nlohmann::ordered_json CaptainJson(const CaptainView& view) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["player"] = std::string(NameOf(view.player));
  json["opponent"] = std::string(NameOf(view.opponent));
  json["inPlay"] = view.inPlay;
  json["batting"] = view.batting;
  json["intent"] = Lower(NameOf(view.intent));
  json["plan"] = Lower(NameOf(view.plan));
  json["intentIsPlayers"] = view.intentIsPlayers;
  json["planIsPlayers"] = view.planIsPlayers;
  json["bowlerDue"] = view.bowlerDue;
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < view.mayBowl.size(); ++k) {
    if (view.mayBowl[k]) cards.push_back(k + 1);
  }
  json["mayBowl"] = std::move(cards);
  json["nextBowler"] = view.nextBowler;
  return json;
}

}  // namespace session
