#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Whether this build can start threads: the WebAssembly build plays on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// The items [first, first + count) of a long run, shared out over threads.
struct Shares {
  std::uint64_t first = 0;
  std::uint64_t count = 0;
  int threads = 1;
};

// How often the calling thread tells a run's progress.
inline constexpr auto kProgressEvery = std::chrono::milliseconds(200);

// Plays every item of `shares` and adds up what they make. Thread t plays items first + t,
// first + t + threads, ... in rising order, each with `play(player, tally, item)` on a Player
// and into a Tally of its own, both made on that thread, so nothing is shared while items are
// played; the tallies are merged in thread order. Every thread stops before its next item once
// `stop` is set. `progress`, when given, is told the items done on the calling thread five
// times a second and once at the end. The first failure is rethrown once every thread is done.
template <class Player, class Tally, class Play>
Tally PlayShares(const Shares& shares, Play play, const std::atomic<bool>& stop,
                 const std::function<void(std::uint64_t done)>& progress) {
  // What one thread owns, a cache line apart from the others.
  struct alignas(64) Worker {
    Tally tally;
    std::atomic<std::uint64_t> done{0};
    std::exception_ptr failure;
  };
  const int threads = kThreadsAvailable ? std::max(shares.threads, 1) : 1;
  const auto playShare = [&](int t, Worker& worker) {
    try {
      Player player;
      const auto step = static_cast<std::uint64_t>(threads);
      const std::uint64_t end = shares.first + shares.count;
      for (std::uint64_t i = shares.first + static_cast<std::uint64_t>(t); i < end; i += step) {
        if (stop.load(std::memory_order_relaxed)) return;
        play(player, worker.tally, i);
        worker.done.fetch_add(1, std::memory_order_relaxed);
      }
    } catch (...) {
      worker.failure = std::current_exception();
    }
  };
  std::vector<std::unique_ptr<Worker>> workers;
  for (int t = 0; t < threads; ++t) workers.push_back(std::make_unique<Worker>());
  const auto done = [&workers] {
    std::uint64_t n = 0;
    for (const auto& worker : workers) n += worker->done.load(std::memory_order_relaxed);
    return n;
  };
  if constexpr (!kThreadsAvailable) {
    playShare(0, *workers[0]);
  } else {
    std::mutex mutex;
    std::condition_variable allDone;
    int running = threads;
    std::vector<std::thread> started;
    for (int t = 0; t < threads; ++t) {
      started.emplace_back([&, t] {
        playShare(t, *workers[static_cast<std::size_t>(t)]);
        const std::lock_guard lock(mutex);
        if (--running == 0) allDone.notify_one();
      });
    }
    if (progress) {
      std::unique_lock lock(mutex);
      while (!allDone.wait_for(lock, kProgressEvery, [&running] { return running == 0; })) {
        lock.unlock();
        progress(done());
        lock.lock();
      }
    }
    for (std::thread& thread : started) thread.join();
  }
  if (progress) progress(done());
  Tally total;
  for (const auto& worker : workers) {
    if (worker->failure) std::rethrow_exception(worker->failure);
    total.Merge(worker->tally);
  }
  return total;
}

}  // namespace platform
