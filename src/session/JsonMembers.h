#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace session {

// Members added to a JSON object one call each, in the order they are written: the game's
// views, files and screens build many objects of many members, and a braced list builds each
// member inline as a pair of values, where one call out of line costs a few bytes of the
// page's module. A text is a std::string: a bare `"..."` or a number of another type does
// not pick an overload, so it cannot turn into another kind of value unseen.
void Put(nlohmann::ordered_json& object, const char* key, nlohmann::ordered_json&& value);
void Put(nlohmann::ordered_json& object, const char* key, int value);
void Put(nlohmann::ordered_json& object, const char* key, bool value);
void Put(nlohmann::ordered_json& object, const char* key, const std::string& value);

}  // namespace session
