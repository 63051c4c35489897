#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug log: plain lines, no levels, no time stamps.
class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void Write(std::string_view line) = 0;
  // Whether the lines go anywhere: a line that takes work to make up can be left unmade.
  bool keeps() const { return keeps_; }

 protected:
  explicit DebugLog(bool keeps = true) : keeps_(keeps) {}

 private:
  bool keeps_;
};

// Keeps the lines in memory until taken. Past the cap the oldest untaken lines are dropped
// (and counted), so a game left running for hours cannot fill the memory. A finished match
// logs its result every frame, so the default cap is about half an hour of frames: a few MB.
class MemoryLog : public DebugLog {
 public:
  static constexpr std::size_t kDefaultCap = 100'000;

  explicit MemoryLog(std::size_t cap = kDefaultCap) : cap_(cap) {}
  void Write(std::string_view line) override;
  // Hands over the lines written since the last call, oldest first.
  std::vector<std::string> Take();
  // The lines dropped since the last call, so that whoever takes the log can say so.
  std::size_t TakeDropped();
  // The lines dropped since the start.
  std::size_t dropped() const { return dropped_; }

 private:
  std::size_t cap_;
  std::size_t dropped_ = 0;
  std::size_t droppedUntaken_ = 0;
  std::vector<std::string> lines_;
  std::size_t head_ = 0;  // index of the oldest line still kept
};

// Discards every line; for benchmarks and front ends that show no log.
class NullLog : public DebugLog {
 public:
  NullLog() : DebugLog(false) {}
  void Write(std::string_view) override {}
};

}  // namespace platform
