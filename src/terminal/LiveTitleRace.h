#pragma once

#include <cstddef>
#include <set>

#include "season/Campaign.h"
#include "terminal/ForecastMailbox.h"

namespace terminal {

// The hub's title race, worked out off the frame on the forecast's worker: the races the hub
// shows go to the worker, behind any forecast of a match and a slice at a time, and each one
// back is handed to the campaign, whose hub shows it from then on. The hub never waits.
class LiveTitleRace {
 public:
  explicit LiveTitleRace(ForecastMailbox& mailbox) : mailbox_(mailbox) {}

  // Once a frame: hands the races back to the campaign and queues those its hub still wants.
  // Returns whether the hub changed.
  bool Update(season::Campaign& campaign);
  // Another season: whatever is still to come for the one before is dropped.
  void Restart();

 private:
  ForecastMailbox& mailbox_;
  std::set<std::size_t> queued_;  // by matches played
};

}  // namespace terminal
