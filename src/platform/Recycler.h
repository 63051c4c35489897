#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

// AddressSanitizer, as GCC and clang each say it is on.
#if defined(__SANITIZE_ADDRESS__)
#define DICECRICKET_RECYCLER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DICECRICKET_RECYCLER_ASAN 1
#endif
#endif
#ifdef DICECRICKET_RECYCLER_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

namespace recycler {

#ifdef DICECRICKET_FILL_RECYCLED
inline constexpr bool kFill = true;
#else
inline constexpr bool kFill = false;
#endif
// What a taken block holds before its object is made, where blocks are filled.
inline constexpr unsigned char kFillByte = 0xA5;
inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kClasses = 64;          // blocks up to 1 KiB are kept
inline constexpr std::uint32_t kKeptPerClass = 128;  // more than a scene makes of any one size
// Under AddressSanitizer a freed block waits, poisoned, until this many later blocks of its
// size have been freed before it goes on its shelf, as the sanitizer's own heap holds freed
// memory back: a read through a pointer to an object of the scene before is reported even once
// the next scene has made its objects of that size. Elsewhere a freed block goes on its shelf
// at once, for the very next request of its size.
#ifdef DICECRICKET_RECYCLER_ASAN
inline constexpr std::uint32_t kQuarantine = kKeptPerClass;
#else
inline constexpr std::uint32_t kQuarantine = 0;
#endif

// The kept blocks of one size class, each holding the address of the next.
struct Shelf {
  void* top = nullptr;
  std::uint32_t count = 0;
};

// The freed blocks of one size class waiting out the quarantine, oldest first, each holding
// the address of the next.
struct Waiting {
  void* oldest = nullptr;
  void* newest = nullptr;
  std::uint32_t count = 0;
};

// One thread's shelves. Plain data that is there before the thread runs, so that reaching it
// checks nothing: every block a scene makes or frees passes through here, inline.
struct Shelves {
  std::array<Shelf, kClasses> byClass{};
#ifdef DICECRICKET_RECYCLER_ASAN
  std::array<Waiting, kClasses> waiting{};
#endif
  bool closing = false;  // the thread is ending: blocks go back to the heap
  bool minded = false;   // the thread will give its kept blocks back when it ends
};
inline thread_local constinit Shelves shelves{};

// Arranges for this thread's kept blocks to go back to the heap when the thread ends.
void MindShelves();

inline std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

// Under AddressSanitizer a kept block is out of bounds, as freed memory is, and so is the
// rounding past the size asked for: a read or write of a dead object is reported.
inline void Poison(void* block, std::size_t size) {
#ifdef DICECRICKET_RECYCLER_ASAN
  __asan_poison_memory_region(block, size);
#else
  (void)block, (void)size;
#endif
}
inline void Unpoison(void* block, std::size_t size) {
#ifdef DICECRICKET_RECYCLER_ASAN
  __asan_unpoison_memory_region(block, size);
#else
  (void)block, (void)size;
#endif
}

// A block of class `c` handed out for `size` bytes.
inline void* HandOut(void* block, std::size_t c, std::size_t size) {
  Poison(static_cast<unsigned char*>(block) + size, c * kGrain - size);
  if constexpr (kFill) std::memset(block, kFillByte, size);
  return block;
}

#ifdef DICECRICKET_RECYCLER_ASAN
// Puts a freed block of class `c` (unpoisoned) at the back of its class's quarantine,
// poisoned. Returns the block at the front, unpoisoned, once more than kQuarantine wait; else
// nothing.
inline void* WaitOut(void* block, std::size_t c) {
  Waiting& queue = shelves.waiting[c];
  void* const none = nullptr;
  std::memcpy(block, &none, sizeof(void*));
  Poison(block, c * kGrain);
  if (queue.newest == nullptr) {
    queue.oldest = block;
  } else {
    Unpoison(queue.newest, sizeof(void*));
    std::memcpy(queue.newest, &block, sizeof(void*));
    Poison(queue.newest, sizeof(void*));
  }
  queue.newest = block;
  if (++queue.count <= kQuarantine) return nullptr;
  void* const waited = queue.oldest;
  Unpoison(waited, c * kGrain);
  std::memcpy(&queue.oldest, waited, sizeof(void*));
  if (queue.oldest == nullptr) queue.newest = nullptr;
  --queue.count;
  return waited;
}
#endif

}  // namespace recycler

// Memory for scene objects and components. A freed block is kept and handed to the next
// request of its size, so a scene load reuses the blocks of the scene before it instead of
// asking the heap for a hundred new ones. Each thread keeps its own blocks: a game is played
// on one thread, and nothing is shared between games.
inline void* RecycledAllocate(std::size_t size) {
  const std::size_t c = recycler::ClassOf(size);
  if (c == 0 || c >= recycler::kClasses) return ::operator new(size);
  recycler::Shelf& shelf = recycler::shelves.byClass[c];
  void* block = shelf.top;
  if (block == nullptr) return recycler::HandOut(::operator new(c* recycler::kGrain), c, size);
  recycler::Unpoison(block, c * recycler::kGrain);
  std::memcpy(&shelf.top, block, sizeof(void*));
  --shelf.count;
  return recycler::HandOut(block, c, size);
}

inline void RecycledFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t c = recycler::ClassOf(size);
  if (c == 0 || c >= recycler::kClasses) {
    ::operator delete(block);
    return;
  }
  recycler::Unpoison(block, c * recycler::kGrain);
  if (!recycler::shelves.closing) {
    if (!recycler::shelves.minded) recycler::MindShelves();
#ifdef DICECRICKET_RECYCLER_ASAN
    block = recycler::WaitOut(block, c);
    if (block == nullptr) return;
#endif
    recycler::Shelf& shelf = recycler::shelves.byClass[c];
    if (shelf.count < recycler::kKeptPerClass) {
      std::memcpy(block, &shelf.top, sizeof(void*));
      recycler::Poison(block, c * recycler::kGrain);
      shelf.top = block;
      ++shelf.count;
      return;
    }
  }
  ::operator delete(block);
}

// The blocks this thread keeps for reuse (those waiting out the quarantine included), and their
// bytes: heap held that holds no object.
std::size_t RecycledBlocksKept();
std::size_t RecycledBytesKept();

// Gives a class (and the classes below it) recycled memory. The destructor is virtual, so that
// an object deleted through any base frees the size of the object it is.
class Recycled {
 public:
  virtual ~Recycled() = default;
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
