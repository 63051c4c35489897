#include "platform/Recycler.h"

namespace platform {
namespace recycler {

namespace {

// Gives the thread's kept blocks back to the heap when the thread ends; a block freed after
// that goes straight back too.
class Closer {
 public:
  Closer() { shelves.minded = true; }
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  ~Closer() {
    shelves.closing = true;
    for (Shelf& shelf : shelves.byClass) {
      const std::size_t c = static_cast<std::size_t>(&shelf - shelves.byClass.data());
      while (void* block = shelf.top) {
        Unpoison(block, c * kGrain);
        std::memcpy(&shelf.top, block, sizeof(void*));
        ::operator delete(block);
      }
      shelf.count = 0;
    }
  }
};

}  // namespace

void MindShelves() {
  thread_local Closer closer;
  (void)closer;
}

}  // namespace recycler

std::size_t RecycledBlocksKept() {
  std::size_t blocks = 0;
  for (const recycler::Shelf& shelf : recycler::shelves.byClass) blocks += shelf.count;
  return blocks;
}

std::size_t RecycledBytesKept() {
  std::size_t bytes = 0;
  for (std::size_t c = 0; c < recycler::kClasses; ++c) {
    bytes += recycler::shelves.byClass[c].count * c * recycler::kGrain;
  }
  return bytes;
}

}  // namespace platform
