#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class Platform;
}

namespace headless {

// The state of the game as one JSON value: scene, frame, objects with their components'
// fields, widgets by id, and the given log lines.
nlohmann::ordered_json DumpState(const platform::Platform& platform,
                                 const std::vector<std::string>& logLines);

}  // namespace headless
