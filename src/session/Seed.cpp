#include "session/Seed.h"

#include <charconv>
#include <random>

namespace session {

std::optional<std::uint64_t> ParseSeed(std::string_view word) {
  std::uint64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, ec] = std::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::uint64_t FreshSeed() {
  std::random_device device;
  const std::uint64_t high = device();
  return high << 32 | device();
}

}  // namespace session
