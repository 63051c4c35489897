#include "terminal/StopSignals.h"

namespace terminal {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

// Notes the signal for the game loop, which ends at its next turn.
extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a signal cuts the wait for input short
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &old_[i]);
}

StopSignals::~StopSignals() {
  stopSignal = 0;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &old_[i], nullptr);
}

int StopSignals::caught() const { return stopSignal; }

int CaughtStopSignal() { return stopSignal; }

}  // namespace terminal
