/*
 * Draws take the queued dice in order and turn to the seeded generator once none is left; a
 * refused die has already left the queue.
 */
#include "session/ScriptedRandom.h"

namespace session {

int TakeQueued(std::deque<int>& queue, int min, int max) {
  const int value = queue.front();
  queue.pop_front();
  if (value < min || value >= max) throw DieOutOfRange(value, min, max);
  return value;
}

int ScriptedRandom::Range(int min, int max) {
  if (queue_.empty()) [[likely]]
    return seeded_.Range(min, max);
  return TakeScripted(min, max);
}

int ScriptedRandom::TakeScripted(int min, int max) { return TakeQueued(queue_, min, max); }

}  // namespace session
