#include "headless/StatsRun.h"

#include <chrono>
#include <csignal>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "session/MatchPlayer.h"

namespace headless {

namespace {

// What one thread owns: its tally, the count it shows the progress line, whether it has
// finished, and any failure. Kept a cache line apart so that threads never share a line.
struct alignas(64) Worker {
  Tally tally;
  std::atomic<std::uint64_t> done{0};
  std::atomic<bool> finished{false};
  std::exception_ptr failure;
};

MatchRecord PlayOne(session::MatchPlayer& player, const QuickMatch& fixture) {
  MatchRecord record;
  const session::PlayedMatch played =
      player.Play(fixture, [&record](const session::InningsEnd& end) { record.AddInnings(end); });
  record.Finish(played.result != "no result");
  return record;
}

void Play(const StatsRun& run, int first, const std::atomic<bool>& stop, Worker& worker) {
  try {
    session::MatchPlayer player;  // this thread's game, played match after match
    QuickMatch match = run.fixture;
    const auto step = static_cast<std::uint64_t>(run.threads);
    for (auto i = static_cast<std::uint64_t>(first); i < run.matches; i += step) {
      if (stop.load(std::memory_order_relaxed)) return;
      match.seed = DerivedSeed(run.fixture.seed, i);
      worker.tally.Add(PlayOne(player, match), i);
      worker.done.fetch_add(1, std::memory_order_relaxed);
      // The same path as a Ctrl-C from the keyboard, at a known point.
      if (run.interruptAfter && i + 1 == *run.interruptAfter) std::raise(SIGINT);
    }
  } catch (...) {
    worker.failure = std::current_exception();
  }
}

void PlayAndFinish(const StatsRun& run, int first, const std::atomic<bool>& stop, Worker& worker) {
  Play(run, first, stop, worker);
  worker.finished.store(true, std::memory_order_release);
}

}  // namespace

Tally PlayMatches(const StatsRun& run, const std::atomic<bool>& stop,
                  const std::function<void(std::uint64_t done)>& progress) {
  if constexpr (!kThreadsAvailable) {
    // One worker, on this thread, with the progress told once at the end.
    Worker worker;
    Play(run, 0, stop, worker);
    if (worker.failure) std::rethrow_exception(worker.failure);
    if (progress) progress(worker.done.load());
    return worker.tally;
  }
  const auto count = static_cast<std::size_t>(run.threads);
  std::vector<std::unique_ptr<Worker>> workers;
  for (std::size_t t = 0; t < count; ++t) workers.push_back(std::make_unique<Worker>());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < count; ++t) {
    threads.emplace_back(PlayAndFinish, std::cref(run), static_cast<int>(t), std::cref(stop),
                         std::ref(*workers[t]));
  }
  if (progress) {
    const auto done = [&workers] {
      std::uint64_t n = 0;
      for (const auto& worker : workers) n += worker->done.load(std::memory_order_relaxed);
      return n;
    };
    const auto allFinished = [&workers] {
      for (const auto& worker : workers) {
        if (!worker->finished.load(std::memory_order_acquire)) return false;
      }
      return true;
    };
    while (!allFinished()) {
      progress(done());
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    progress(done());
  }
  for (std::thread& thread : threads) thread.join();
  Tally total;
  for (const auto& worker : workers) {
    if (worker->failure) std::rethrow_exception(worker->failure);
    total.Merge(worker->tally);
  }
  return total;
}

}  // namespace headless
