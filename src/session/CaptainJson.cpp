/*
 * Writes a captain view as an ordered JSON object, whose keys keep the order in which they are set
 * here.
 */
#include "session/CaptainJson.h"

#include <string>

namespace session {

nlohmann::ordered_json CaptainJson(const CaptainView& view) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["player"] = std::string(NameOf(view.player));
  json["opponent"] = std::string(NameOf(view.opponent));
  json["inPlay"] = view.inPlay;
  json["batting"] = view.batting;
  json["intent"] = std::string(WordOf(view.intent));
  json["plan"] = std::string(WordOf(view.plan));
  json["intentIsPlayers"] = view.intentIsPlayers;
  json["planIsPlayers"] = view.planIsPlayers;
  json["bowlerDue"] = view.bowlerDue;
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  // Cards count from 1 but the array from 0, so true at indexes 1 and 2 alone gives [2, 3].
  for (std::size_t k = 0; k < view.mayBowl.size(); ++k) {
    if (view.mayBowl[k]) cards.push_back(k + 1);
  }
  json["mayBowl"] = std::move(cards);
  json["nextBowler"] = view.nextBowler;
  return json;
}

}  // namespace session
