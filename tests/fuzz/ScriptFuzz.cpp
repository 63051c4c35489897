// libFuzzer over the scripted driver, the entry point that takes the most from outside: the
// first eight bytes seed the dice, the rest is the script. Any crash, leak or undefined
// behaviour is a fault; a bad line is only an error message.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "headless/ScriptDriver.h"

namespace {

// Frames one input may run, so that a run stays a few milliseconds however large its counts.
constexpr long long kFrameBudget = 300;
// Continuations one input's forecasts may play, a few milliseconds even in a Test.
constexpr long long kContinuationBudget = 200;

// Takes the dumps and error lines and keeps none of them.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t seed = 0;
  const std::size_t seedBytes = size < sizeof seed ? size : sizeof seed;
  std::memcpy(&seed, data, seedBytes);
  std::istringstream script(
      std::string(reinterpret_cast<const char*>(data) + seedBytes, size - seedBytes));
  Discard discard;
  std::ostream out(&discard), err(&discard);
  headless::RunScript(script, out, err, seed,
                      headless::ScriptLimits{kFrameBudget, kContinuationBudget});
  return 0;
}
