/*
 * Copies a forecast's figures unrounded into a JSON object whose keys keep the order they are
 * assigned in.
 */
#include "session/ForecastJson.h"

namespace session {

nlohmann::ordered_json ForecastJson(const Forecast& forecast) {
  nlohmann::ordered_json json;
  json["n"] = forecast.n;
  json["teams"] = {forecast.teams[0], forecast.teams[1]};
  json["win"] = {forecast.win[0], forecast.win[1]};
  json["tie"] = forecast.tie;
  json["interval"] = forecast.interval;
  return json;
}

}  // namespace session
