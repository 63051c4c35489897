#include "platform/Recycler.h"

#ifdef DICECRICKET_RECYCLER_ASAN
// The kept blocks hold the links of their lists, and the blocks are poisoned: the leak checker
// must follow pointers in poisoned memory, or every kept block but the first of each list would
// look lost the moment it checks (as libFuzzer has it check after an input). A block that is
// truly lost is on no list, and is still reported.
extern "C" const char* __lsan_default_options() { return "use_poisoned=1"; }
#endif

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
#ifdef DICECRICKET_RECYCLER_ASAN
    for (Waiting& queue : shelves.waiting) {
      const std::size_t c = static_cast<std::size_t>(&queue - shelves.waiting.data());
      while (void* block = queue.oldest) {
        Unpoison(block, c * kGrain);
        std::memcpy(&queue.oldest, block, sizeof(void*));
        ::operator delete(block);
      }
      queue = Waiting{};
    }
#endif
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

namespace {

// The blocks of class `c` this thread keeps, on its shelf and waiting out the quarantine.
std::size_t KeptOfClass(std::size_t c) {
  std::size_t blocks = recycler::shelves.byClass[c].count;
#ifdef DICECRICKET_RECYCLER_ASAN
  blocks += recycler::shelves.waiting[c].count;
#endif
  return blocks;
}

}  // namespace

std::size_t RecycledBlocksKept() {
  std::size_t blocks = 0;
  for (std::size_t c = 0; c < recycler::kClasses; ++c) blocks += KeptOfClass(c);
  return blocks;
}

std::size_t RecycledBytesKept() {
  std::size_t bytes = 0;
  for (std::size_t c = 0; c < recycler::kClasses; ++c)
    bytes += KeptOfClass(c) * c * recycler::kGrain;
  return bytes;
}

}  // namespace platform
