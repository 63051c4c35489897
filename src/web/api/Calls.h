#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "season/Campaign.h"
#include "session/Refusal.h"
#include "session/Seed.h"

// What every call of the page's C interface shares: its status codes, refusals turned into
// their message, and the seed read off the page's word.
namespace web {

inline constexpr int kDone = 0;
inline constexpr int kFault = 1;
inline constexpr int kRefused = 2;

// Runs `run(request)` as Guarded says; the one place that catches for every call.
int GuardedRun(std::string& error, void (*run)(void* request), void* request);

// Runs `request`: kDone, or kRefused with the game's one line in `error`, or kFault for a
// fault of the game itself.
template <class Request>
int Guarded(std::string& error, Request&& request) {
  return GuardedRun(
      error, [](void* call) { (*static_cast<std::remove_reference_t<Request>*>(call))(); },
      &request);
}

// The seed the page names: a fresh one for '', nothing (with `error` set) for a bad word.
inline std::optional<std::uint64_t> SeedOf(const char* seed, std::string& error) {
  const std::string word = seed != nullptr ? seed : "";
  if (word.empty()) return session::FreshSeed();
  if (const std::optional<std::uint64_t> parsed = session::ParseSeed(word)) return parsed;
  error = "the seed must be a whole number from 0 to 18446744073709551615, not '" + word + "'";
  return std::nullopt;
}

}  // namespace web
