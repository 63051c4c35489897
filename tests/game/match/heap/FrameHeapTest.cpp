// Counts every allocation this program makes, through a global operator new of its own: a
// scoreboard frame, simulated or bowled by hand, must take nothing from the heap once its scene
// has started, on every build (the WebAssembly build's short strings are shorter than native).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "common/Player.h"
#include "platform/Platform.h"

namespace {

std::atomic<long long> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* block = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace {

struct HeapCase {
  const char* competition;
  std::uint64_t seed;
};

class FrameHeap : public ::testing::TestWithParam<HeapCase> {};

// Whole matches of simulate runs and balls bowled by hand, from the first ball to the result:
// every frame after a scoreboard's first, the innings' last balls, the target and the result
// included, allocates nothing.
TEST_P(FrameHeap, AScoreboardFrameAllocatesNothing) {
  const HeapCase& c = GetParam();
  testing_support::Player player(c.seed);
  platform::Platform& platform = player.platform();
  player.StartMatch(c.competition, 2, 5);
  platform.RunFrame();  // the scene's first frame chooses the opening bowler
  long long allocated = 0;
  long long frames = 0;
  for (int frame = 0; !player.Visible("result"); ++frame) {
    ASSERT_LT(frame, 50000) << "the match never ended";
    bool firstFrame = false;
    if (player.Visible("next") && !player.Visible("simulate")) {
      player.Press("next");
      firstFrame = true;
    } else if (frame % 7 < 5) {
      player.Press("simulate");
    } else {
      player.Press("bowl");
    }
    const long long before = allocations.load(std::memory_order_relaxed);
    platform.RunFrame();
    if (!firstFrame) {
      allocated += allocations.load(std::memory_order_relaxed) - before;
      ++frames;
    }
  }
  EXPECT_GT(frames, 100);
  EXPECT_EQ(allocated, 0) << "in " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Competitions, FrameHeap,
                         ::testing::Values(HeapCase{"bbl", 3}, HeapCase{"ipl", 8},
                                           HeapCase{"odi", 4}, HeapCase{"test", 6}),
                         [](const auto& param) { return std::string(param.param.competition); });

}  // namespace
