#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Memory for scene objects and components. A freed block is kept and handed to the next
// request of its size, so a scene load reuses the blocks of the scene before it instead of
// asking the heap for a hundred new ones. Each thread keeps its own blocks: a game is played
// on one thread, and nothing is shared between games. Under the sanitizers every block goes
// straight to the heap, so that they still see each object's life.
void* RecycledAllocate(std::size_t size);
void RecycledFree(void* block, std::size_t size) noexcept;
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
