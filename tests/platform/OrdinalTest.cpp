/*
 * Checks number-to-ordinal text against a table in which the last two digits can overrule the last
 * one: 101 gives "101st" but 111 gives "111th".
 */
#include <gtest/gtest.h>

#include "platform/Ordinal.h"

namespace platform {
namespace {

TEST(Ordinal, WritesTheEnglishSuffixTeensIncluded) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},
      {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
      {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {0, "0th"},
  };
  for (const auto& [number, written] : cases) EXPECT_EQ(Ordinal(number), written) << number;
}

}  // namespace
}  // namespace platform
