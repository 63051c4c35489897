/*
 * Stream buffers over file descriptors that remember the errno of a failed call, and the guard
 * that routes std::cout through one of them. Output gathers in the buffer until it is full or
 * flushed, and Drain then writes it out. The first write error sticks, so a single check in Finish
 * after the last flush covers the whole run.
 */
#include "app/StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

namespace app {

FdReader::int_type FdReader::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // A failed read is not tried again; the end of the data is not remembered, so a later call reads
  // once more.
  if (error_ != 0) return traits_type::eof();
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  if (got <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(*gptr());
}

bool FdWriter::Drain() {
  const char* from = pbase();
  // A write may take only part: of 65536 bytes, 4096 taken leaves 61440 for the next round.
  while (error_ == 0 && from < pptr()) {
    const ssize_t put = ::write(fd_, from, static_cast<std::size_t>(pptr() - from));
    if (put >= 0) {
      from += put;
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  // The buffer is emptied even after a failure, so later output still finds room and is dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

FdWriter::int_type FdWriter::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // Drain has just made room, so this sputc cannot come back into overflow.
  if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

int FdWriter::sync() { return Drain() ? 0 : -1; }

CheckedOutput::CheckedOutput() : writer_(STDOUT_FILENO), previous_(std::cout.rdbuf(&writer_)) {}

CheckedOutput::~CheckedOutput() {
  // Flush while std::cout still points at writer_, which has no destructor of its own to write out
  // what is left.
  std::cout.flush();
  std::cout.rdbuf(previous_);
}

int CheckedOutput::Finish(int status, std::ostream& err) {
  std::cout.flush();
  if (writer_.error() == 0) return status;
  err << "dicecricket: cannot write the output: " << std::strerror(writer_.error()) << '\n';
  // A command's own failure wins: 0 becomes 1, but 2 stays 2.
  return status == 0 ? 1 : status;
}

}  // namespace app
