#pragma once

#include <cstdint>

namespace platform {

// A proportion with its 95 % Wilson score interval.
struct Proportion {
  double share = 0;  // from 0 to 1
  double low = 0;
  double high = 0;
};
Proportion Wilson(std::uint64_t hits, std::uint64_t trials);

}  // namespace platform
