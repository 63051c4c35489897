#include "session/Seed.h"

#include <charconv>
#include <stdexcept>

#include <unistd.h>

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
  // The system's own random bytes (crypto.getRandomValues in the browser), read directly rather
  // than through std::random_device, whose way of reporting a failure brings the C library's
  // table of error texts into the browser module.
  std::uint64_t bytes = 0;
  if (::getentropy(&bytes, sizeof bytes) != 0) {
    throw std::runtime_error("the system gives no random bytes for a fresh seed");
  }
  return bytes % kShortSeeds;
}

std::uint64_t NextMatchSeed(std::uint64_t seed) {
  // A generator of its own, apart from the match's dice: "next" in ASCII picks its stream.
  platform::Pcg32 generator(seed, 0x6e657874);
  const std::uint64_t next = generator.Bounded(static_cast<std::uint32_t>(kShortSeeds));
  return next != seed ? next : (next + 1) % kShortSeeds;
}

}  // namespace session
