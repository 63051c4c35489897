#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>

namespace headless {

inline constexpr int kScriptError = 2;

// How much one run may do. The driver itself has no budget; a fuzzer gives one so that a run
// stays fast: past it, `frame` commands are still read and checked but run no more frames,
// `forecast` commands are checked but play and print nothing, and the title races of `season
// hub` and `season dump` that the continuations left do not reach are printed as not worked out.
struct ScriptLimits {
  long long frameBudget = std::numeric_limits<long long>::max();
  long long continuationBudget = std::numeric_limits<long long>::max();
};

// Plays a script of frames, presses, selections, dice and dumps against a fresh game that
// starts at the mode menu. Dumps go to `out`; the first bad line is reported on `err` as
// "dicecricket: line N: ..." and ends the run with kScriptError. Returns 0 at the end.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err, std::uint64_t seed,
              const ScriptLimits& limits = {});

}  // namespace headless
