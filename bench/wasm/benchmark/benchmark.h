#pragma once

// The part of Google Benchmark's interface that the frame benchmark uses, for the WebAssembly
// build, where the library is not packaged. Each benchmark runs its loop with a growing
// iteration count until one run takes half a second, then repeats that run and prints the
// mean, median and standard deviation of the time per iteration, as the library's
// aggregates do.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

class Counter {
 public:
  enum Flags { kDefaults = 0, kAvgIterations = 1 };
  Counter(double value = 0, Flags flags = kDefaults) : value_(value), flags_(flags) {}
  // The counter as reported after a run of `iterations`.
  double Reported(std::int64_t iterations) const {
    return flags_ == kAvgIterations ? value_ / static_cast<double>(iterations) : value_;
  }

 private:
  double value_;
  Flags flags_;
};

class State {
 public:
  explicit State(std::int64_t iterations) : iterations_(iterations) {}

  // Marked so that the loop variable of `for (auto _ : state)` is not an unused variable.
  struct [[maybe_unused]] Value {};
  class Iterator {
   public:
    explicit Iterator(State* state) : state_(state) {}
    Value operator*() const { return {}; }
    Iterator& operator++() {
      --state_->left_;
      return *this;
    }
    bool operator!=(const Iterator&) const { return state_->KeepRunning(); }

   private:
    State* state_;
  };
  Iterator begin() {
    left_ = iterations_;
    start_ = Clock::now();
    return Iterator(this);
  }
  Iterator end() { return Iterator(this); }

  // With manual time, the benchmark tells the time of each iteration itself.
  void SetIterationTime(double seconds) { manual_ += seconds; }
  std::int64_t iterations() const { return iterations_; }
  double manualSeconds() const { return manual_; }
  double wallSeconds() const { return wall_; }

  std::map<std::string, Counter> counters;

 private:
  using Clock = std::chrono::steady_clock;
  bool KeepRunning() {
    if (left_ > 0) return true;
    wall_ = std::chrono::duration<double>(Clock::now() - start_).count();
    return false;
  }

  std::int64_t iterations_;
  std::int64_t left_ = 0;
  Clock::time_point start_;
  double manual_ = 0;
  double wall_ = 0;
};

using Function = void (*)(State&);

class Benchmark {
 public:
  Benchmark(std::string name, Function function) : name_(std::move(name)), function_(function) {}
  Benchmark* UseManualTime() {
    manualTime_ = true;
    return this;
  }
  Benchmark* Repetitions(int repetitions) {
    repetitions_ = repetitions;
    return this;
  }
  // Only the aggregates are ever printed here.
  Benchmark* ReportAggregatesOnly(bool) { return this; }
  // Runs and prints the benchmark's aggregates.
  void Run() const;

 private:
  std::string name_;
  Function function_;
  bool manualTime_ = false;
  int repetitions_ = 1;
};

Benchmark* Register(const char* name, Function function);
// Runs every registered benchmark; returns the exit status.
int RunAll();

}  // namespace benchmark

#define BENCHMARK_JOIN2(a, b) a##b
#define BENCHMARK_JOIN(a, b) BENCHMARK_JOIN2(a, b)
#define BENCHMARK(function)                                                              \
  [[maybe_unused]] static ::benchmark::Benchmark* BENCHMARK_JOIN(benchmark_, __LINE__) = \
      ::benchmark::Register(#function, function)
#define BENCHMARK_MAIN() \
  int main() { return ::benchmark::RunAll(); }
