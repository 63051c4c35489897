/*
 * Runs platform::PlayShares over small ranges and checks which items were played, in what order
 * and on how many players. The callbacks go through kPlay, which writes each item into the Played
 * of its share; the merged Played is what the tests compare. The later tests wrap kPlay to hold an
 * item back, raise the stop flag or throw, so that progress, stopping and failure show up at a
 * known item.
 */
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ThreadShares.h"

namespace {

// What a thread's share played, in order, and how many players were made for it.
struct Played {
  std::vector<std::uint64_t> items;
  int players = 0;
  // Appends without sorting, so the merged list still shows the order in which shares were joined.
  void Merge(const Played& other) {
    items.insert(items.end(), other.items.begin(), other.items.end());
    players += other.players;
  }
};

struct Player {
  // Set by the first item played on this player, so a player reused for a whole share adds one to
  // the count, not one per item.
  bool counted = false;
};

const auto kPlay = [](Player& player, Played& played, std::uint64_t item) {
  if (!player.counted) ++played.players;
  player.counted = true;
  played.items.push_back(item);
};

TEST(PlayShares, EveryItemOfTheRangeOnceEachThreadInRisingOrderOnAPlayerOfItsOwn) {
  const std::atomic<bool> stop{false};
  for (const int threads : {1, 3, 8}) {
    const Played played =
        platform::PlayShares<Player, Played>({100, 20, threads}, kPlay, stop, nullptr);
    // Merged in thread order: thread t's items are 100 + t, 100 + t + threads, ...
    std::vector<std::uint64_t> expected;
    const int used = platform::kThreadsAvailable ? threads : 1;
    for (int t = 0; t < used; ++t) {
      // With 3 threads, thread 1 is expected to play 101, 104 and so on up to 119.
      for (std::uint64_t i = 100 + static_cast<std::uint64_t>(t); i < 120; i += used) {
        expected.push_back(i);
      }
    }
    EXPECT_EQ(played.items, expected) << threads << " threads";
    EXPECT_EQ(played.players, std::min(used, 20));
  }
}

TEST(PlayShares, ProgressIsToldWhileItemsArePlayedAndOnceAllAreDone) {
  if constexpr (!platform::kThreadsAvailable) GTEST_SKIP() << "no threads in this build";
  const std::atomic<bool> stop{false};
  std::atomic<bool> told{false};
  std::vector<std::uint64_t> seen;
  // The first item waits until the progress has been told once, so the calling thread must
  // tell it while the run is under way.
  const auto play = [&told](Player& player, Played& played, std::uint64_t item) {
    if (item == 0) {
      while (!told.load()) std::this_thread::yield();
    }
    kPlay(player, played, item);
  };
  const Played played =
      platform::PlayShares<Player, Played>({0, 10, 2}, play, stop, [&](std::uint64_t done) {
        seen.push_back(done);
        told.store(true);
      });
  ASSERT_GE(seen.size(), 2u);
  // Item 0 is still waiting at the first call, so at most 9 of the 10 can be done.
  EXPECT_LT(seen.front(), 10u);
  EXPECT_EQ(seen.back(), 10u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(played.items.size(), 10u);
}

TEST(PlayShares, StopsBeforeTheNextItemAndRethrowsAFailure) {
  std::atomic<bool> stop{false};
  const auto stopAtFive = [&stop](Player& player, Played& played, std::uint64_t item) {
    kPlay(player, played, item);
    // Raised while item 5 is being played, after it was recorded, so 5 is in the result and 6 is
    // not. A single thread makes the list exact.
    if (item == 5) stop.store(true);
  };
  const Played stopped =
      platform::PlayShares<Player, Played>({0, 100, 1}, stopAtFive, stop, nullptr);
  EXPECT_EQ(stopped.items, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5}));

  // The flag is shared with the next run; left raised, it would end that run before item 7 could
  // throw.
  stop.store(false);
  const auto failAtSeven = [](Player& player, Played& played, std::uint64_t item) {
    // With 4 threads item 7 is the second of the share 3, 7, 11, 15, 19. EXPECT_THROW sees only
    // what reaches the calling thread, so the failure has to be carried there.
    if (item == 7) throw std::runtime_error("item 7 failed");
    kPlay(player, played, item);
  };
  const auto playAll = [&] {
    platform::PlayShares<Player, Played>({0, 20, 4}, failAtSeven, stop, nullptr);
  };
  EXPECT_THROW(playAll(), std::runtime_error);
}

}  // namespace
