// Replaces the global operator new and delete so that the benchmarks can see the heap.
#include "HeapCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

// Atomic because some benchmarks allocate from many threads at once. Relaxed order is enough,
// since each total only has to add up by itself and guards no other data. The zero values are set
// at compile time, so allocations made while other statics are being built are counted too.
std::atomic<long long> liveBytes{0};
std::atomic<long long> liveBlocks{0};
std::atomic<long long> allocations{0};

// Passes a null block through uncounted, so a failed allocation leaves the totals as they were and
// the caller decides whether to throw or return null.
void* Counted(void* block) {
  if (block != nullptr) {
    // Counts the usable size, not the size asked for: Release gets only a pointer and must
    // subtract exactly what was added here.
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(block)),
                        std::memory_order_relaxed);
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
  }
  return block;
}

// No new-handler loop: a benchmark that runs out of memory may as well stop.
void* TryAllocate(std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }

// Rounds up to whole alignment units: 100 bytes at alignment 64 become (100 + 63) / 64 * 64 = 128.
// A size of 0 rounds to 0, so one full unit is requested instead.
void* TryAllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  return Counted(std::aligned_alloc(align, rounded == 0 ? align : rounded));
}

// The throwing forms of new may not return null, so failure becomes bad_alloc here.
void* Allocate(std::size_t size) {
  void* block = TryAllocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  void* block = TryAllocateAligned(size, alignment);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  // The size has to be read before the free, after which the block may no longer be queried. The
  // allocations total is left alone, as it only grows.
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

namespace bench {

// Three separate loads, so while other threads allocate the fields may belong to slightly
// different moments.
HeapUse CurrentHeap() {
  return {liveBytes.load(std::memory_order_relaxed), liveBlocks.load(std::memory_order_relaxed),
          allocations.load(std::memory_order_relaxed)};
}

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TryAllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TryAllocateAligned(size, alignment);
}

// Every form of delete can share Release, sizes and alignments ignored, because both malloc and
// aligned_alloc blocks go back through free.
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(block);
}
