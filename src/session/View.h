#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace platform {
class Platform;
}

namespace session {

// What the scene shows, for a front end that draws it itself (the web page):
//   {"scene": "Scoreboard", "frame": 123, "revision": 456, "groups": [NODE, ...]}
// with the shown top-level groups and loose widgets in creation order. A group is
//   {"id", "layout", "tag" (when it has one), "children": [NODE, ...]}
// and a widget {"id", "kind", ...} with a label's "text", a button's "caption" and "key", a
// dropdown's "options" and "selected", an image's "color". Hidden objects are left out.
// While a match is on, "scorebook" holds its record's figures (see ScorebookView.h).
nlohmann::ordered_json ViewOf(const platform::Platform& platform, std::uint64_t revision);

}  // namespace session
