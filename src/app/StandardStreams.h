#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <streambuf>

namespace app {

// Bytes read or written at a time.
inline constexpr std::size_t kStreamBuffer = std::size_t{64} * 1024;

// Reads a file descriptor and keeps the error of a failed read, which a stream would only
// show as the end of the data.
class FdReader : public std::streambuf {
 public:
  explicit FdReader(int fd) : fd_(fd) {}
  // The errno of the read that failed; 0 while every read worked.
  int error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  int error_ = 0;
  std::array<char, kStreamBuffer> buffer_{};
};

// Writes to a file descriptor and keeps the error of the first write that failed; what comes
// after it is dropped.
class FdWriter : public std::streambuf {
 public:
  explicit FdWriter(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes out what the buffer holds; false once a write has failed.
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, kStreamBuffer> buffer_{};
};

// Puts std::cout on standard output through an FdWriter for as long as it lives, so that a
// full disk or a closed output is noticed and reported instead of lost.
class CheckedOutput {
 public:
  CheckedOutput();
  ~CheckedOutput();
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Flushes the output and returns the exit status: `status`, or 1 with a one-line message
  // on `err` when the output could not be written.
  int Finish(int status, std::ostream& err);

 private:
  FdWriter writer_;
  std::streambuf* previous_;
};

}  // namespace app
