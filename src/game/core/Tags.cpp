/*
 * Asks the platform for each game tag by name and throws at the first whose number differs from
 * its fixed id.
 */
#include "core/Tags.h"

#include <stdexcept>
#include <utility>

#include "platform/Platform.h"

namespace cricket {

void NumberTags(platform::Platform& platform) {
  // Rows stay in ascending id order because asking is what numbers a new name: umpire first for 1,
  // CurrentBowler last for 9.
  static constexpr std::array<std::pair<std::string_view, platform::TagId>, 9> kNumbering{{
      {tag::kUmpire, tagid::kUmpire},
      {tag::kScorer, tagid::kScorer},
      {tag::kWinner, tagid::kWinner},
      {tag::kWinningPanel, tagid::kWinningPanel},
      {tag::kBatter, tagid::kBatter},
      {tag::kCurrentBatter, tagid::kCurrentBatter},
      {tag::kOutBatter, tagid::kOutBatter},
      {tag::kBowler, tagid::kBowler},
      {tag::kCurrentBowler, tagid::kCurrentBowler},
  }};
  for (const auto& [name, id] : kNumbering) {
    if (platform.Tag(name) != id) {
      throw std::logic_error("the tag " + std::string(name) + " was numbered before the game's");
    }
  }
}

}  // namespace cricket
