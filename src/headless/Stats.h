#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "session/Captains.h"
#include "session/ShardStamp.h"

namespace headless {

inline constexpr long long kMostStatsMatches = 10'000'000;
inline constexpr int kMostStatsThreads = 256;
// The exit status of a run stopped by Ctrl-C, as a shell reports a program it interrupted.
inline constexpr int kStoppedEarly = 130;

// The options of `dicecricket stats` beyond the fixture.
struct StatsOptions {
  long long matches = 10'000;
  std::optional<std::uint64_t> seed;  // nothing: a fresh seed, printed first
  std::optional<int> threads;         // nothing: one for every core
  bool json = false;
  std::uint64_t first = 0;  // the run's first match played, from 0
  // Where the tally is written ("-": printed instead of the report), stamped with `build`.
  std::optional<std::string> tally;
  session::BuildStamp build;
  // The computer's captain of each side; the dice, as the game always was, by default.
  std::array<session::PolicyName, 2> captains{session::PolicyName::Dice, session::PolicyName::Dice};
};

// The `stats` command: plays many whole matches of the fixture as `sim` plays one and prints
// who wins and how, as text or JSON. A one-line error and 2 for words or options it cannot
// use; after Ctrl-C it prints what has been played, writes no tally (a tally holds its whole
// range) and returns kStoppedEarly. A progress line goes to `err` only when `errIsTerminal`.
int RunStats(std::string_view competition, std::string_view team1, std::string_view team2,
             const StatsOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal);

}  // namespace headless
