#pragma once

// The page's build reads <nlohmann/json.hpp> as the browser module's own JSON (LeanJson.h):
// nlohmann::json and nlohmann::ordered_json with the same values, texts and errors, for a
// smaller module.

// A library header like nlohmann's own, found on the page build's include path beside it.
#include <LeanJson.h>

namespace nlohmann {
using json = lean_json::basic_json<true>;
using ordered_json = lean_json::basic_json<false>;
}  // namespace nlohmann
