/*
 * Writes advice as ordered JSON, so keys keep the order they are inserted in, with the options'
 * display names put in lower case.
 */
#include "session/AdviceJson.h"

#include <cctype>

namespace session {

nlohmann::ordered_json AdviceJson(const Advice& advice) {
  nlohmann::ordered_json options = nlohmann::ordered_json::array();
  // The test comes before the decrement, so the unsigned index runs 2, 1, 0 and stops without
  // wrapping.
  for (std::size_t k = kOptions; k-- > 0;) {
    std::string name(OptionName(advice.choice, k));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    options.push_back({{"name", name}, {"win", advice.win[k]}});
  }
  nlohmann::ordered_json json;
  json["side"] = advice.team;
  json["choice"] = advice.choice == ChoiceKind::Intent ? "intent" : "plan";
  json["options"] = std::move(options);
  json["n"] = advice.n;
  return json;
}

}  // namespace session
