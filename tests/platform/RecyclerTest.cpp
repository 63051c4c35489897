#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Recycler.h"
#ifdef DICECRICKET_RECYCLER_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

constexpr std::size_t kCard = 48;  // a size class of its own

// Blocks of one size, taken, written over and freed as a scene's objects are.
std::vector<void*> Take(std::size_t count, std::size_t size) {
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < count; ++i) {
    blocks.push_back(RecycledAllocate(size));
    std::memset(blocks.back(), static_cast<int>(i), size);
  }
  return blocks;
}

void Free(const std::vector<void*>& blocks, std::size_t size) {
  for (void* block : blocks) RecycledFree(block, size);
}

// Frees a block so that it is the next one of its size handed out: under the sanitizer it
// waits out the quarantine behind as many blocks of its size freed after it.
void FreeForReuse(void* block, std::size_t size) {
  RecycledFree(block, size);
  Free(Take(recycler::kQuarantine, size), size);
}

#ifdef DICECRICKET_RECYCLER_ASAN
constexpr bool kAsan = true;
bool Poisoned(const void* byte) { return __asan_address_is_poisoned(byte) != 0; }
#else
constexpr bool kAsan = false;
bool Poisoned(const void*) { return false; }
#endif

class RecyclerTest : public ::testing::Test {};

// A second scene of the same shape gets the first one's blocks back (under the sanitizer,
// those past the quarantine), each to one object only, and what the shelves cannot hold goes
// back to the heap.
TEST_F(RecyclerTest, ASceneReusesTheBlocksOfTheSceneBefore) {
  const std::size_t keptBefore = RecycledBlocksKept();
  const std::vector<void*> first = Take(200, kCard);
  Free(first, kCard);
  const std::size_t kept = RecycledBlocksKept() - keptBefore;
  EXPECT_LE(kept, recycler::kKeptPerClass + recycler::kQuarantine);
  EXPECT_GE(kept, 100u);

  const std::vector<void*> second = Take(200, kCard);
  EXPECT_EQ(std::set<void*>(second.begin(), second.end()).size(), second.size());
  const std::set<void*> old(first.begin(), first.end());
  const auto reused = std::count_if(second.begin(), second.end(),
                                    [&](void* block) { return old.count(block) == 1; });
  const std::size_t pastQuarantine =
      kept > recycler::kQuarantine ? kept - recycler::kQuarantine : 0;
  EXPECT_GE(static_cast<std::size_t>(reused), pastQuarantine);
  // Every block still holds what was written into it: no two share memory.
  for (std::size_t i = 0; i < second.size(); ++i) {
    EXPECT_EQ(*static_cast<const unsigned char*>(second[i]), static_cast<unsigned char>(i));
  }
  Free(second, kCard);
}

TEST_F(RecyclerTest, ABlockGoesOnlyToARequestOfItsSize) {
  void* small = RecycledAllocate(kCard);
  FreeForReuse(small, kCard);
  void* large = RecycledAllocate(4 * kCard);
  EXPECT_NE(large, small);
  void* again = RecycledAllocate(kCard);
  EXPECT_EQ(again, small);
  RecycledFree(again, kCard);
  RecycledFree(large, 4 * kCard);
}

// Outside Release builds a block comes filled with the pattern, never with what its last
// object left, so that a member without an initializer shows.
TEST_F(RecyclerTest, ATakenBlockHoldsThePatternNotTheLastObject) {
  void* first = RecycledAllocate(kCard);
  std::memset(first, 7, kCard);
  FreeForReuse(first, kCard);
  const auto* again = static_cast<const unsigned char*>(RecycledAllocate(kCard));
  ASSERT_EQ(again, first);
  if (recycler::kFill) {
    EXPECT_EQ(std::count(again, again + kCard, recycler::kFillByte), kCard);
  }
  RecycledFree(const_cast<unsigned char*>(again), kCard);
}

// Under AddressSanitizer a kept block is poisoned as freed memory is, and so is the rounding
// past the size a block was taken for.
TEST_F(RecyclerTest, KeptBlocksAndTheRoundingArePoisonedUnderTheSanitizer) {
  constexpr std::size_t kAsked = 40;  // rounded up to 48
  auto* block = static_cast<unsigned char*>(RecycledAllocate(kAsked));
  EXPECT_FALSE(Poisoned(block));
  EXPECT_FALSE(Poisoned(block + kAsked - 1));
  EXPECT_EQ(Poisoned(block + kAsked), kAsan);
  FreeForReuse(block, kAsked);
  EXPECT_EQ(Poisoned(block), kAsan);
  EXPECT_EQ(Poisoned(block + kAsked - 1), kAsan);
  void* again = RecycledAllocate(kAsked);
  EXPECT_EQ(again, block);
  EXPECT_FALSE(Poisoned(block));
  RecycledFree(again, kAsked);
}

#ifdef DICECRICKET_RECYCLER_ASAN
TEST(RecyclerDeathTest, ReadingAKeptBlockIsReported) {
  auto* block = static_cast<volatile unsigned char*>(RecycledAllocate(kCard));
  RecycledFree(const_cast<unsigned char*>(block), kCard);
  EXPECT_DEATH((void)block[8], "use-after-poison");
}

// The blocks kept for reuse, on the shelves and waiting out the quarantine, are the
// recycler's, not leaks, whenever the leak checker looks.
TEST(RecyclerLeakTest, KeptBlocksAreNoLeak) {
  Free(Take(3 * recycler::kKeptPerClass, kCard), kCard);
  ASSERT_GT(RecycledBlocksKept(), recycler::kKeptPerClass);
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

// A pointer kept past its object's end still reads as dead once the next scene has made every
// object of that size, as the sanitizer's own heap would report it: the freed block waits.
TEST(RecyclerDeathTest, AStaleReadAfterTheNextObjectsOfItsSizeIsReported) {
  auto* stale = static_cast<volatile unsigned char*>(RecycledAllocate(kCard));
  RecycledFree(const_cast<unsigned char*>(stale), kCard);
  const std::vector<void*> next = Take(recycler::kKeptPerClass, kCard);
  EXPECT_DEATH((void)stale[8], "use-after-poison");
  Free(next, kCard);
}
#endif

// An object deleted through a base gives back a block of its own size.
struct Base : Recycled {
  std::array<char, 16> base{};
};
struct Wide : Base {
  std::array<char, 200> more{};
};
static_assert(std::has_virtual_destructor_v<Recycled>);

TEST_F(RecyclerTest, AnObjectDeletedThroughItsBaseFreesItsOwnSize) {
  Base* object = new Wide();
  void* block = object;
  delete object;
  Free(Take(recycler::kQuarantine, sizeof(Wide)), sizeof(Wide));
  EXPECT_EQ(RecycledAllocate(sizeof(Wide)), block);
  RecycledFree(block, sizeof(Wide));
}

#ifndef __EMSCRIPTEN__  // the browser build runs on one thread
// Each thread keeps its own blocks, and a thread that ends gives its blocks back.
TEST_F(RecyclerTest, EachThreadKeepsItsOwnBlocks) {
  const std::size_t keptHere = RecycledBlocksKept();
  std::size_t keptThere = 0;
  std::size_t keptAtStart = 1;
  std::thread other([&] {
    keptAtStart = RecycledBlocksKept();
    Free(Take(10, kCard), kCard);
    keptThere = RecycledBlocksKept();
  });
  other.join();
  EXPECT_EQ(keptAtStart, 0u);
  EXPECT_EQ(keptThere, 10u);
  EXPECT_EQ(RecycledBlocksKept(), keptHere);
}
#endif

}  // namespace
}  // namespace platform
