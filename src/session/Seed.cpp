#include "session/Seed.h"

#include <charconv>
#include <random>

#include "platform/Random.h"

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

std::uint64_t NextMatchSeed(std::uint64_t seed) {
  // A generator of its own, apart from the match's dice: "next" in ASCII picks its stream.
  constexpr std::uint32_t kSeeds = 1'000'000;
  platform::Pcg32 generator(seed, 0x6e657874);
  const std::uint64_t next = generator.Bounded(kSeeds);
  return next != seed ? next : (next + 1) % kSeeds;
}

}  // namespace session
