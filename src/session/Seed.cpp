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

namespace {

// SplitMix64's output for the state: every bit of the state reaches every bit of the result.
std::uint64_t SplitMix64(std::uint64_t state) {
  std::uint64_t z = state + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t DerivedSeed(std::uint64_t runSeed, std::uint64_t index) {
  return SplitMix64(SplitMix64(runSeed) + index);
}

std::uint64_t FreshSeed() {
  std::random_device device;
  const std::uint64_t high = device();
  return (high << 32 | device()) % kShortSeeds;
}

std::uint64_t NextMatchSeed(std::uint64_t seed) {
  // A generator of its own, apart from the match's dice: "next" in ASCII picks its stream.
  platform::Pcg32 generator(seed, 0x6e657874);
  const std::uint64_t next = generator.Bounded(static_cast<std::uint32_t>(kShortSeeds));
  return next != seed ? next : (next + 1) % kShortSeeds;
}

}  // namespace session
