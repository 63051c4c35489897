/*
 * Writes an advice ask as JSON, reads it back with its numbers checked, and writes the finished
 * advice for the page. The state goes through the forecast job's own functions both ways, so the
 * two jobs share one form.
 */
#include "web/api/AdviceJobJson.h"

#include "session/AdviceJson.h"
#include "web/api/ForecastJobJson.h"

namespace page {

nlohmann::ordered_json AdviceJobJson(const session::AdviceAsk& ask) {
  return {{"state", StateJson(ask.state)},
          {"side", ask.side},
          {"intent", static_cast<int>(ask.intent)},
          {"plan", static_cast<int>(ask.plan)}};
}

std::optional<session::AdviceAsk> ParseAdviceJob(const std::string& text, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, caught by the next test.
  const ReadJson json = ReadJson::parse(std::string_view(text), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "an advice job is a JSON object";
    return std::nullopt;
  }
  try {
    // One bound serves intent and plan alike; both are checked against it before the cast to an
    // enum.
    constexpr int kLast = static_cast<int>(session::kOptions) - 1;
    session::AdviceAsk ask;
    ask.state = StateOf(json.at("state"));
    ask.side = WholeIn(json, "side", 0, 1);
    ask.intent = static_cast<session::Intent>(WholeIn(json, "intent", 0, kLast));
    ask.plan = static_cast<session::Plan>(WholeIn(json, "plan", 0, kLast));
    return ask;
  } catch (const std::exception& e) {
    error = std::string("bad advice job: ") + e.what();
    return std::nullopt;
  }
}

nlohmann::ordered_json AdviceAnswerJson(const session::Advice& advice) {
  nlohmann::ordered_json json = session::AdviceJson(advice);
  for (nlohmann::ordered_json& option : json["options"]) {
    // Worked out from the option's own "win", so the two can't disagree.
    option["percent"] = session::AdvicePercent(option["win"].get<double>());
  }
  json["text"] = session::AdviceText(advice);
  return json;
}

}  // namespace page
