#pragma once

#include <cstddef>
#include <utility>

namespace season {

// Sorts a few items (a table's teams, a group, the titles of a competition) by `before`,
// keeping items level by it in the order they came: a plain insertion, far smaller in the
// page's module than the library's sorts and as quick for a list of eight.
template <class Items, class Before>
void SortFew(Items& items, Before before) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j) {
      std::swap(items[j], items[j - 1]);
    }
  }
}

}  // namespace season
