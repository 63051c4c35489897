#include "platform/Recycler.h"

#include <array>
#include <new>

namespace platform {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;        // blocks up to 1 KiB are kept
constexpr std::size_t kKeptPerClass = 128;  // more than a scene makes of any one size

// The kept blocks of one thread, by size class. Freed when the thread ends; a block freed
// after that goes back to the heap.
class Keeper {
 public:
  ~Keeper() {
    closed_ = true;
    for (std::size_t c = 0; c < kClasses; ++c) {
      for (std::size_t i = 0; i < counts_[c]; ++i) ::operator delete(blocks_[c][i]);
    }
  }
  void* Take(std::size_t c) {
    if (counts_[c] == 0) return nullptr;
    bytes_ -= c * kGrain;
    return blocks_[c][--counts_[c]];
  }
  bool Keep(std::size_t c, void* block) {
    if (closed_ || counts_[c] == kKeptPerClass) return false;
    blocks_[c][counts_[c]++] = block;
    bytes_ += c * kGrain;
    return true;
  }
  std::size_t bytes() const { return bytes_; }
  std::size_t blocks() const {
    std::size_t n = 0;
    for (std::size_t count : counts_) n += count;
    return n;
  }

 private:
  std::array<std::array<void*, kKeptPerClass>, kClasses> blocks_{};
  std::array<std::size_t, kClasses> counts_{};
  std::size_t bytes_ = 0;
  bool closed_ = false;
};

Keeper& ThisThread() {
  thread_local Keeper keeper;
  return keeper;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* RecycledAllocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (kRecycle && c < kClasses) {
    if (void* block = ThisThread().Take(c)) return block;
    return ::operator new(c* kGrain);
  }
  return ::operator new(size);
}

void RecycledFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t c = ClassOf(size);
  if (kRecycle && c < kClasses && ThisThread().Keep(c, block)) return;
  ::operator delete(block);
}

std::size_t RecycledBlocksKept() { return ThisThread().blocks(); }
std::size_t RecycledBytesKept() { return ThisThread().bytes(); }

}  // namespace platform
