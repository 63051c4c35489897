/*
 * Formats a progress count with its rate and time left, and redraws it in place on one terminal
 * line, timed from the ProgressLine's construction.
 */
#include "platform/ProgressLine.h"

#include <chrono>
#include <ostream>

#include "platform/Format.h"

namespace platform {

std::string ProgressText(std::uint64_t done, std::uint64_t total, std::string_view things,
                         double seconds) {
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
  // The total > done test keeps the unsigned subtraction from wrapping; 50 of 200 in 10 s gives
  // rate 5, left 30.
  const double left = rate > 0 && total > done ? static_cast<double>(total - done) / rate : 0;
  // The closing escape erases what a longer earlier text left behind.
  return Format("\r%llu/%llu %.*s, %.0f a second, %.0f s left\x1b[K",
                static_cast<unsigned long long>(done), static_cast<unsigned long long>(total),
                static_cast<int>(things.size()), things.data(), rate, left);
}

ProgressLine::ProgressLine(std::ostream& err, std::uint64_t total, std::string_view things,
                           Clock clock)
    : err_(err), total_(total), things_(things), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::Show(std::uint64_t done) {
  err_ << ProgressText(done, total_, things_, clock_() - start_) << std::flush;
}

void ProgressLine::Clear() { err_ << "\r\x1b[K" << std::flush; }

double ProgressLine::SteadySeconds() {
  // The epoch is arbitrary, so only differences between readings mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
