#pragma once

#include <cstdint>
#include <iosfwd>

namespace terminal {

// Plays the game in the terminal from the mode menu, with dice from the seed, until the
// player quits or a signal ends it; the terminal is restored either way. Returns the exit
// status: 0 when the player quits, 2 when there is no usable terminal (said on `err`).
int RunTerminal(std::uint64_t seed, std::ostream& err);

}  // namespace terminal
