#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class ParseError;
}

namespace app {

// What the option parser found wrong, in the program's own words: an option given twice, an
// option without its value, an argument no command takes. Other messages pass unchanged.
std::string InOwnWords(const CLI::ParseError& error);

// The value of a numeric option, in decimal whatever it looks like ("010" is ten), from `least`
// to `most`; nothing, with `error` set to the one-line message, otherwise.
std::optional<long long> ReadCount(const std::string& option, const std::string& word,
                                   long long least, long long most, std::string& error);

// The value of --seed: a whole number from 0 to 2^64-1 in decimal; nothing, with `error` set,
// otherwise.
std::optional<std::uint64_t> ReadSeed(const std::string& word, std::string& error);

}  // namespace app
