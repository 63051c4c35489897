#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace platform {

namespace recycler {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kRecycle = false;
#else
inline constexpr bool kRecycle = true;
#endif
inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kClasses = 64;          // blocks up to 1 KiB are kept
inline constexpr std::uint32_t kKeptPerClass = 128;  // more than a scene makes of any one size

// The kept blocks of one size class, each holding the address of the next.
struct Shelf {
  void* top = nullptr;
  std::uint32_t count = 0;
};

// One thread's shelves. Plain data that is there before the thread runs, so that reaching it
// checks nothing: every block a scene makes or frees passes through here, inline.
struct Shelves {
  std::array<Shelf, kClasses> byClass{};
  bool closing = false;  // the thread is ending: blocks go back to the heap
  bool minded = false;   // the thread will give its kept blocks back when it ends
};
inline thread_local constinit Shelves shelves{};

// Arranges for this thread's kept blocks to go back to the heap when the thread ends.
void MindShelves();

inline std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace recycler

// Memory for scene objects and components. A freed block is kept and handed to the next
// request of its size, so a scene load reuses the blocks of the scene before it instead of
// asking the heap for a hundred new ones. Each thread keeps its own blocks: a game is played
// on one thread, and nothing is shared between games. Under the sanitizers every block goes
// straight to the heap, so that they still see each object's life.
inline void* RecycledAllocate(std::size_t size) {
  const std::size_t c = recycler::ClassOf(size);
  if (!recycler::kRecycle || c == 0 || c >= recycler::kClasses) return ::operator new(size);
  recycler::Shelf& shelf = recycler::shelves.byClass[c];
  void* block = shelf.top;
  if (block == nullptr) return ::operator new(c* recycler::kGrain);
  std::memcpy(&shelf.top, block, sizeof(void*));
  --shelf.count;
  return block;
}

inline void RecycledFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t c = recycler::ClassOf(size);
  if (recycler::kRecycle && c != 0 && c < recycler::kClasses && !recycler::shelves.closing) {
    recycler::Shelf& shelf = recycler::shelves.byClass[c];
    if (shelf.count < recycler::kKeptPerClass) {
      if (!recycler::shelves.minded) recycler::MindShelves();
      std::memcpy(block, &shelf.top, sizeof(void*));
      shelf.top = block;
      ++shelf.count;
      return;
    }
  }
  ::operator delete(block);
}

// The blocks this thread keeps for reuse, and their bytes: heap held that holds no object.
std::size_t RecycledBlocksKept();
std::size_t RecycledBytesKept();

// Gives a class (and the classes below it) recycled memory; its destructor must be virtual
// where it is deleted through a base, so that the size freed is the object's own.
class Recycled {
 public:
  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { RecycledFree(block, size); }
};

// The same memory for the small lists an object keeps (its children, its components), so
// that a scene's lists reuse the lists of the scene before it.
template <class T>
struct RecycledAllocator {
  using value_type = T;
  RecycledAllocator() = default;
  template <class U>
  explicit RecycledAllocator(const RecycledAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(RecycledAllocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { RecycledFree(block, n * sizeof(T)); }
  friend bool operator==(const RecycledAllocator&, const RecycledAllocator&) { return true; }
};

template <class T>
using RecycledVector = std::vector<T, RecycledAllocator<T>>;

}  // namespace platform
