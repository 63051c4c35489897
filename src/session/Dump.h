#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class Platform;
}

namespace session {

// The state of the game as one JSON value: scene, frame, objects with their components'
// fields, widgets by id, the given log lines and how many lines the log dropped before them.
nlohmann::ordered_json DumpState(const platform::Platform& platform,
                                 const std::vector<std::string>& logLines,
                                 std::size_t logDropped = 0);

}  // namespace session
