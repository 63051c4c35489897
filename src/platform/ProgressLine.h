#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {

// "\r1234/10000 matches, 8123 a second, 1 s left" and the end-of-line clear: `done` of
// `total` `things` after `seconds`, the time left at the rate so far.
std::string ProgressText(std::uint64_t done, std::uint64_t total, std::string_view things,
                         double seconds);

// A long run's progress, redrawn in place on a terminal's standard error.
class ProgressLine {
 public:
  // Seconds since some fixed moment; the steady clock unless a test gives its own.
  using Clock = std::function<double()>;

  ProgressLine(std::ostream& err, std::uint64_t total, std::string_view things,
               Clock clock = SteadySeconds);

  // Redraws the line with `done` things finished.
  void Show(std::uint64_t done);
  // Clears the line, so what is printed next starts on a clean screen.
  void Clear();

  static double SteadySeconds();

 private:
  std::ostream& err_;
  std::uint64_t total_;
  std::string things_;
  Clock clock_;
  double start_;
};

}  // namespace platform
