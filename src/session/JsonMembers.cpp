#include "session/JsonMembers.h"

#include <utility>

namespace session {

// Out of line on purpose: each member is then a call, not a pair of values built in place.
[[gnu::noinline]] void Put(nlohmann::ordered_json& object, const char* key,
                           nlohmann::ordered_json&& value) {
  object[key] = std::move(value);
}
[[gnu::noinline]] void Put(nlohmann::ordered_json& object, const char* key, int value) {
  object[key] = value;
}
[[gnu::noinline]] void Put(nlohmann::ordered_json& object, const char* key, bool value) {
  object[key] = value;
}
[[gnu::noinline]] void Put(nlohmann::ordered_json& object, const char* key,
                           const std::string& value) {
  object[key] = value;
}

}  // namespace session
