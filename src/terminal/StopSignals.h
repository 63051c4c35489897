#pragma once

#include <array>
#include <csignal>

namespace terminal {

// Catches SIGINT, SIGTERM and SIGHUP for as long as it lives, so that the game loop ends
// and the terminal is restored; the old handlers come back afterwards.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  int caught() const;

 private:
  static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, 3> old_{};
};

// The signal the StopSignals alive caught since it was made, or 0 (none alive): what a long
// piece of work (a save played again) asks to end early and let the game loop end.
int CaughtStopSignal();

}  // namespace terminal
