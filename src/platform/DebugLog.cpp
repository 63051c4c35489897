#include "platform/DebugLog.h"

namespace platform {

void MemoryLog::Write(std::string_view line) {
  if (lines_.size() - head_ >= cap_) {
    ++head_;
    ++dropped_;
    ++droppedUntaken_;
    // Compact now and then so dropped lines do not pile up at the front.
    if (head_ >= cap_) {
      lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
  }
  lines_.emplace_back(line);
}

std::vector<std::string> MemoryLog::Take() {
  std::vector<std::string> taken(lines_.begin() + static_cast<std::ptrdiff_t>(head_), lines_.end());
  lines_.clear();
  head_ = 0;
  return taken;
}

std::size_t MemoryLog::TakeDropped() {
  const std::size_t taken = droppedUntaken_;
  droppedUntaken_ = 0;
  return taken;
}

}  // namespace platform
