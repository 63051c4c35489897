#include "session/ScriptedRandom.h"

namespace session {

int ScriptedRandom::Range(int min, int max) {
  if (queue_.empty()) return seeded_.Range(min, max);
  const int value = queue_.front();
  queue_.pop_front();
  if (value < min || value >= max) throw DieOutOfRange(value, min, max);
  return value;
}

}  // namespace session
