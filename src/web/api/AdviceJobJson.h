#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "session/Advice.h"
#include "session/AdviceDue.h"

// The advice beside a choice, for the page's worker to work out, as JSON that crosses to it
// and back: the state as a forecast job carries it, the side choosing and the intent and plan
// standing, numbered as the game numbers them (Defend or Contain 0, Normal 1, Attack 2).
//   {"state": {...}, "side", "intent", "plan"}
namespace page {

nlohmann::ordered_json AdviceJobJson(const session::AdviceAsk& ask);

// The ask of the JSON, or nothing with `error` saying what is wrong with it.
std::optional<session::AdviceAsk> ParseAdviceJob(const std::string& text, std::string& error);

// The advice as the page shows it: AdviceJson's fields, each option with the percentage the
// game shows for it, and the game's line of text:
//   {"side", "choice", "options": [{"name", "win", "percent"}, ...], "n", "text"}
nlohmann::ordered_json AdviceAnswerJson(const session::Advice& advice);

}  // namespace page
