/*
 * A small benchmark runner that keeps a registry of functions, times each one and prints its mean,
 * median and standard deviation in nanoseconds. Register adds to the registry and RunAll goes
 * through it in order of registration. Run first settles on an iteration count, then repeats the
 * measurement with that count and averages the counters over the repetitions.
 */
#include "benchmark/benchmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace benchmark {

namespace {

constexpr double kMinSeconds = 0.5;

// Built on first use, so registering works even during static initialization, whatever the order
// of the source files. Holding pointers keeps the address Register returns valid as the vector
// grows.
std::vector<std::unique_ptr<Benchmark>>& Registry() {
  static std::vector<std::unique_ptr<Benchmark>> registry;
  return registry;
}

struct Sample {
  double secondsPerIteration = 0;
  std::map<std::string, double> counters;
};

}  // namespace

Benchmark* Register(const char* name, Function function) {
  Registry().push_back(std::make_unique<Benchmark>(name, function));
  return Registry().back().get();
}

void Benchmark::Run() const {
  // Each call runs the whole function on a fresh State, so counters never leak from one run to the
  // next.
  const auto measure = [this](std::int64_t iterations) {
    State state(iterations);
    function_(state);
    Sample sample;
    const double seconds = manualTime_ ? state.manualSeconds() : state.wallSeconds();
    sample.secondsPerIteration = seconds / static_cast<double>(iterations);
    for (const auto& [name, counter] : state.counters) {
      sample.counters[name] = counter.Reported(iterations);
    }
    return std::pair{sample, seconds};
  };
  // The iteration count that fills the minimum time, as the library finds it.
  std::int64_t iterations = 1;
  for (;;) {
    const double seconds = measure(iterations).second;
    if (seconds >= kMinSeconds || iterations >= 1'000'000'000) break;
    const double grow = seconds <= 0 ? 10 : std::min(10.0, 1.4 * kMinSeconds / seconds);
    iterations = static_cast<std::int64_t>(static_cast<double>(iterations) * std::max(grow, 1.1));
  }
  // The runs that looked for the count are thrown away; only these enter the results.
  std::vector<Sample> samples;
  for (int i = 0; i < repetitions_; ++i) samples.push_back(measure(iterations).first);

  std::vector<double> times;
  for (const Sample& s : samples) times.push_back(s.secondsPerIteration * 1e9);
  double mean = 0;
  for (double t : times) mean += t;
  mean /= static_cast<double>(times.size());
  double variance = 0;
  for (double t : times) variance += (t - mean) * (t - mean);
  // Divides by n - 1: times of 10, 12 and 14 give sqrt(8 / 2) = 2. A single repetition has no
  // spread and reports 0.
  const double stddev =
      times.size() > 1 ? std::sqrt(variance / static_cast<double>(times.size() - 1)) : 0;
  std::sort(times.begin(), times.end());
  const std::size_t mid = times.size() / 2;
  // An even count takes the mean of the middle two, so sorted times 10, 12, 14, 20 give 13.
  const double median = times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2;

  std::string counters;
  for (const auto& [name, value] : samples.front().counters) {
    double sum = 0;
    // Names come from the first sample, so every repetition must set the same counters or at()
    // fails.
    for (const Sample& s : samples) sum += s.counters.at(name);
    char text[64];
    std::snprintf(text, sizeof text, " %s=%.4g", name.c_str(),
                  sum / static_cast<double>(samples.size()));
    counters += text;
  }
  const char* manual = manualTime_ ? "/manual_time" : "";
  std::printf("%s%s_mean   %10.1f ns %12lld iterations%s\n", name_.c_str(), manual, mean,
              static_cast<long long>(iterations), counters.c_str());
  std::printf("%s%s_median %10.1f ns\n", name_.c_str(), manual, median);
  std::printf("%s%s_stddev %10.1f ns\n", name_.c_str(), manual, stddev);
}

int RunAll() {
  for (const auto& benchmark : Registry()) benchmark->Run();
  return 0;
}

}  // namespace benchmark
