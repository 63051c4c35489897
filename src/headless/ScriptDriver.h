#pragma once

#include <cstdint>
#include <iosfwd>

namespace headless {

inline constexpr int kScriptError = 2;

// Plays a script of frames, presses, selections, dice and dumps against a fresh game that
// starts at the mode menu. Dumps go to `out`; the first bad line is reported on `err` as
// "dicecricket: line N: ..." and ends the run with kScriptError. Returns 0 at the end.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err, std::uint64_t seed);

}  // namespace headless
