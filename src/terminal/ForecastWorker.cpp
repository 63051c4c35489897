#include "terminal/ForecastWorker.h"

#include <csignal>
#include <functional>
#include <system_error>

#include <pthread.h>

namespace terminal {

namespace {

void Work(ForecastMailbox& mailbox) {
  while (auto job = mailbox.WaitForJob()) mailbox.Work(*job);
}

}  // namespace

ForecastWorker::ForecastWorker(ForecastMailbox& mailbox) : mailbox_(mailbox) {
  // The new thread starts with the signal mask of this one: every signal blocked.
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  try {
    thread_ = std::thread(Work, std::ref(mailbox_));
  } catch (const std::system_error&) {
    // No thread to be had: the game plays on without forecasts.
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

ForecastWorker::~ForecastWorker() {
  mailbox_.Close();
  if (thread_.joinable()) thread_.join();
}

}  // namespace terminal
