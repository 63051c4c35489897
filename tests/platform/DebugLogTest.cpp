/*
 * Checks that a memory log gives up its lines when they are taken, and that one with a cap sheds
 * the oldest and counts them.
 */
#include <gtest/gtest.h>

#include "platform/DebugLog.h"

namespace platform {
namespace {

TEST(MemoryLog, HandsOverLinesOnceOldestFirst) {
  MemoryLog log;
  log.Write("1");
  log.Write("Team One Wins");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"1", "Team One Wins"}));
  EXPECT_TRUE(log.Take().empty());
}

TEST(MemoryLog, KeepsOnlyTheNewestLinesPastItsCap) {
  MemoryLog log(3);
  for (int i = 0; i < 10; ++i) log.Write(std::to_string(i));
  EXPECT_EQ(log.dropped(), 7u);
  EXPECT_EQ(log.TakeDropped(), 7u);
  EXPECT_EQ(log.TakeDropped(), 0u) << "each drop is handed over once";
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"7", "8", "9"}));
  for (int i = 10; i < 15; ++i) log.Write(std::to_string(i));
  // The take above emptied the log, so five new lines overflow the cap of 3 by two; dropped()
  // still keeps the running total, 7 + 2 = 9.
  EXPECT_EQ(log.TakeDropped(), 2u);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"12", "13", "14"}));
  EXPECT_EQ(log.dropped(), 9u);
}

}  // namespace
}  // namespace platform
