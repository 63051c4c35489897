#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "headless/QuickMatch.h"
#include "headless/StatsTally.h"
#include "platform/ThreadShares.h"
#include "session/Seed.h"

namespace headless {

// Match `index` of a run plays on the seed the session derives from the run's seed.
using session::DerivedSeed;

// Whether this build can start threads: the WebAssembly build plays on the calling thread.
using platform::kThreadsAvailable;

// A run of many matches of one fixture, or the share of one that starts at match `first`.
struct StatsRun {
  QuickMatch fixture;  // the competition and teams; its seed is the run's seed
  std::uint64_t matches = 0;
  int threads = 1;
  // Raises SIGINT, as a Ctrl-C does, once the match of this number (from 1, counted from
  // `first`) is played; for tests that stop a run early at a known point.
  std::optional<std::uint64_t> interruptAfter;
  std::uint64_t first = 0;  // matches first to first + matches - 1 of the run (from 0)
};

// Plays the run's matches on its threads, each with its own game and dice: thread t plays
// matches first + t, first + t + threads, ... and keeps its own tally, so nothing is shared
// while matches are played. Every thread stops before its next match once `stop` is set.
// `progress`, when given, is called on the calling thread five times a second with the
// matches done. Returns the merged tally, the same for any number of threads.
Tally PlayMatches(const StatsRun& run, const std::atomic<bool>& stop,
                  const std::function<void(std::uint64_t done)>& progress);

}  // namespace headless
