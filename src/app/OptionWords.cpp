/*
 * Turns a command-line failure into one line of text and option words into numbers. A parser error
 * is tried against the pattern for leftover arguments, then against a small table of patterns, and
 * comes back as it was when none fits. The two readers return an empty optional and fill the
 * caller's error string when a word is refused, and leave that string alone when it is accepted,
 * so one string can serve several reads in a row.
 */
#include "app/OptionWords.h"

#include <array>
#include <regex>
#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/Decimal.h"
#include "platform/ShownWord.h"
#include "session/Seed.h"

namespace app {

namespace {

// The option parser's texts and ours, `$1` being the option or argument it names.
struct Rewording {
  std::regex parsers;
  const char* ours;
};

const std::array<Rewording, 3>& Rewordings() {
  // Built on the first call and kept, so the patterns are compiled once.
  static const std::array<Rewording, 3> rewordings = {{
      {std::regex(R"(^(\S+): At Most \d+ required but received \d+$)"),
       "$1 is given twice; give it once"},
      {std::regex(R"(^(\S+): \d+ required \S+ missing$)"), "$1 needs a value"},
      {std::regex(R"(^Could not convert: (\S+) = (.*)$)"), "$1 cannot be '$2'"},
  }};
  return rewordings;
}

}  // namespace

std::string InOwnWords(const CLI::ParseError& error) {
  std::string message = error.what();
  // The parser lists the arguments left over last one first.
  static const std::regex extras(R"(^The following arguments? (?:was|were) not expected: (.*)$)");
  if (std::smatch found; std::regex_match(message, found, extras)) {
    std::vector<std::string> words;
    std::istringstream list(found[1].str());
    // Putting each word in front undoes the parser's order: "c b a" becomes "a b c".
    for (std::string word; list >> word;) words.insert(words.begin(), word);
    std::string given;
    for (const std::string& word : words) given += (given.empty() ? "" : " ") + word;
    return "unexpected argument: " + given + " (see --help)";
  }
  for (const Rewording& rewording : Rewordings()) {
    // The pattern must cover the whole message, so the replacement leaves none of the parser's
    // wording around it.
    if (std::regex_match(message, rewording.parsers)) {
      return std::regex_replace(message, rewording.parsers, rewording.ours);
    }
  }
  return message;
}

std::optional<long long> ReadCount(const std::string& option, const std::string& word,
                                   long long least, long long most, std::string& error) {
  const std::optional<long long> value = platform::ParseDecimal(word);
  // Emptiness is tested before the value is read; both bounds are allowed values.
  if (!value || *value < least || *value > most) {
    error = option + " must be from " + std::to_string(least) + " to " + std::to_string(most) +
            ", not " + (word.empty() ? "''" : platform::ShownWord(word));
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint64_t> ReadSeed(const std::string& word, std::string& error) {
  const std::optional<std::uint64_t> seed = session::ParseSeed(word);
  if (!seed) {
    error = "--seed: the seed must be a whole number from 0 to 18446744073709551615, not '" +
            platform::ShownWord(word) + "'";
  }
  return seed;
}

}  // namespace app
