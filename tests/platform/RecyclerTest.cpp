#include <algorithm>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Recycler.h"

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

class RecyclerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!recycler::kRecycle) GTEST_SKIP() << "the sanitizers see every block go to the heap";
  }
};

// A second scene of the same shape gets the first one's blocks back, each to one object
// only, and what the shelves cannot hold goes back to the heap.
TEST_F(RecyclerTest, ASceneReusesTheBlocksOfTheSceneBefore) {
  const std::size_t keptBefore = RecycledBlocksKept();
  const std::vector<void*> first = Take(200, kCard);
  Free(first, kCard);
  const std::size_t kept = RecycledBlocksKept() - keptBefore;
  EXPECT_LE(kept, 128u);
  EXPECT_GE(kept, 100u);

  const std::vector<void*> second = Take(200, kCard);
  EXPECT_EQ(std::set<void*>(second.begin(), second.end()).size(), second.size());
  const std::set<void*> old(first.begin(), first.end());
  const auto reused = std::count_if(second.begin(), second.end(),
                                    [&](void* block) { return old.count(block) == 1; });
  EXPECT_GE(static_cast<std::size_t>(reused), kept);
  // Every block still holds what was written into it: no two share memory.
  for (std::size_t i = 0; i < second.size(); ++i) {
    EXPECT_EQ(*static_cast<const unsigned char*>(second[i]), static_cast<unsigned char>(i));
  }
  Free(second, kCard);
}

TEST_F(RecyclerTest, ABlockGoesOnlyToARequestOfItsSize) {
  void* small = RecycledAllocate(kCard);
  RecycledFree(small, kCard);
  void* large = RecycledAllocate(4 * kCard);
  EXPECT_NE(large, small);
  void* again = RecycledAllocate(kCard);
  EXPECT_EQ(again, small);
  RecycledFree(again, kCard);
  RecycledFree(large, 4 * kCard);
}

// Each thread keeps its own blocks, and a thread that ends gives its blocks back.
TEST_F(RecyclerTest, EachThreadKeepsItsOwnBlocks) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build runs on one thread";
#endif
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

}  // namespace
}  // namespace platform
