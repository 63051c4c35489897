#include "session/Journal.h"

#include <stdexcept>

#include "session/Session.h"

namespace session {

void Journal::AddFrames(long long count) {
  if (!entries_.empty() && entries_.back().kind == Entry::Kind::Frames) {
    entries_.back().count += count;
  } else {
    entries_.push_back({Entry::Kind::Frames, {}, count});
  }
}

void Journal::Add(Entry::Kind kind, std::string_view id, long long count) {
  entries_.push_back({kind, std::string(id), count});
  if (onPress_) onPress_();
}

nlohmann::json Journal::ToJson() const { return nlohmann::json::array(); }

Journal Journal::FromJson(const nlohmann::json&) { return {}; }

void Journal::ReplayOn(Session&) const {}

}  // namespace session
