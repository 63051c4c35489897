#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "season/CalendarDate.h"
#include "terminal/SeasonStart.h"

namespace terminal {

// Plays the game in the terminal from the mode menu, with dice from the seed, until the
// player quits or a signal ends it; the terminal is restored either way. Returns the exit
// status: 0 when the player quits, 2 when there is no usable terminal (said on `err`).
int RunTerminal(std::uint64_t seed, std::ostream& err);

// The same, opened in the player's season: a new one from `start`, else the saved season is
// offered (and without one, a new one is picked). It is saved in $XDG_DATA_HOME/dicecricket/.
int RunTerminalSeason(const std::optional<NewSeason>& start, std::uint64_t seed, std::ostream& err);

// The match of the day of `date` in the terminal, its streak kept in
// $XDG_DATA_HOME/dicecricket/daily.json; once decided, its share line is printed on `out` as
// the program ends. The share line's link starts with DICECRICKET_PAGE_URL when it is a page's
// address (a bad one is refused on `err` in one line), else the page `make web` serves.
int RunTerminalDaily(const season::CalendarDate& date, std::ostream& out, std::ostream& err);

}  // namespace terminal
