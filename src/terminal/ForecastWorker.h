#pragma once

#include <thread>

#include "terminal/ForecastMailbox.h"

namespace terminal {

// A thread of its own that works out the mailbox's forecasts one after another, for as long as
// this lives: going away closes the mailbox and waits for the forecast in hand to finish. The
// stop signals are blocked on it, so that they always reach the game's own thread.
class ForecastWorker {
 public:
  explicit ForecastWorker(ForecastMailbox& mailbox);
  ~ForecastWorker();
  ForecastWorker(const ForecastWorker&) = delete;
  ForecastWorker& operator=(const ForecastWorker&) = delete;

 private:
  ForecastMailbox& mailbox_;
  std::thread thread_;
};

}  // namespace terminal
