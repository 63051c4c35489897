/*
 * Plays one fixture many times over on several threads and writes the combined figures as a
 * report, a tally or both. RunStats settles the words, limits, tally options and seed before any
 * match starts, then hands the run to PlayMatches while InterruptCatcher turns Ctrl-C into a
 * shared stop flag. What was played decides the rest: a shortened run still gets its report but no
 * tally, and the exit code tells the outcomes apart.
 */
#include "headless/Stats.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include "headless/StatsReport.h"
#include "headless/StatsRun.h"
#include "headless/StatsTallyFile.h"
#include "platform/ProgressLine.h"
#include "session/MatchPlayer.h"
#include "session/TallyOutput.h"

namespace headless {

namespace {

// Set by Ctrl-C; the threads finish the match they are playing and stop.
std::atomic<bool> stopRequested{false};
// An atomic built on a lock could deadlock if the signal arrived while the interrupted thread held
// that lock.
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch this");

extern "C" void OnInterrupt(int) {
  // Relaxed order is enough because the flag carries no other data with it.
  stopRequested.store(true, std::memory_order_relaxed);
  // A second Ctrl-C ends the program at once.
  std::signal(SIGINT, SIG_DFL);
}

// Catches Ctrl-C for as long as it lives.
class InterruptCatcher {
 public:
  InterruptCatcher() {
    // Clears a stop left by an earlier run. This comes before the handler is installed, or a
    // Ctrl-C arriving in between would be wiped out.
    stopRequested.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  // Puts back the action found at the start, even if OnInterrupt has since switched to the
  // default.
  ~InterruptCatcher() { sigaction(SIGINT, &previous_, nullptr); }
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

 private:
  struct sigaction previous_ {};
};

// The test hook DICECRICKET_STATS_INTERRUPT_AFTER=K: Ctrl-C once the K-th match is played.
std::optional<std::uint64_t> InterruptAfter() {
  const char* value = std::getenv("DICECRICKET_STATS_INTERRUPT_AFTER");
  if (value == nullptr) return std::nullopt;
  char* end = nullptr;
  const unsigned long long k = std::strtoull(value, &end, 10);
  // The whole value must be a number: "12" gives 12, while "12x" and an empty value give nothing.
  if (end == value || *end != '\0') return std::nullopt;
  return k;
}

}  // namespace

int RunStats(std::string_view competition, std::string_view team1, std::string_view team2,
             const StatsOptions& options, std::ostream& out, std::ostream& err,
             bool errIsTerminal) {
  std::optional<QuickMatch> fixture = ReadMatchWords(competition, team1, team2, err);
  if (!fixture) return 2;
  fixture->captains = options.captains;
  if (options.matches < 1 || options.matches > kMostStatsMatches) {
    err << "dicecricket: --matches must be from 1 to " << kMostStatsMatches << ", not "
        << options.matches << '\n';
    return 2;
  }
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int most = kThreadsAvailable ? kMostStatsThreads : 1;
  // Only the default is cut down to the limit; a count the user gave is refused below if it is out
  // of range.
  const int threads = options.threads.value_or(std::min(cores, most));
  if (threads < 1 || threads > most) {
    err << "dicecricket: --threads must be from 1 to " << most << ", not " << threads << '\n';
    return 2;
  }
  session::TallyOutput tallyOut(options.tally);
  if (const std::string refusal =
          tallyOut.Refusal("stats", options.first, static_cast<std::uint64_t>(options.matches));
      !refusal.empty()) {
    err << "dicecricket: " << refusal << '\n';
    return 2;
  }
  if (options.seed) {
    fixture->seed = *options.seed;
  } else {
    std::random_device device;
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    fixture->seed = (static_cast<std::uint64_t>(device()) << 32) | device();
    if (!options.json && !tallyOut.replacesReport())
      out << "Seed " << fixture->seed << " (--seed repeats this run)\n" << std::flush;
  }

  StatsRun run{*fixture, static_cast<std::uint64_t>(options.matches), threads, InterruptAfter(),
               options.first};
  StatsReport report{*fixture, run.matches, false, {}, run.first};
  {
    // The block ends the catcher's life before the report is written, so Ctrl-C then acts as it
    // did before the run.
    InterruptCatcher catcher;
    platform::ProgressLine progress(err, run.matches, "matches");
    try {
      report.tally = PlayMatches(
          run, stopRequested,
          errIsTerminal
              ? std::function<void(std::uint64_t)>([&](std::uint64_t done) { progress.Show(done); })
              : nullptr);
    } catch (const session::MatchError& e) {
      // Cleared first so that the error does not run on from the progress line.
      if (errIsTerminal) progress.Clear();
      err << "dicecricket: " << e.what() << '\n';
      return 1;
    }
    if (errIsTerminal) progress.Clear();
  }
  // Judged by the count, not the flag: a Ctrl-C that costs no match leaves the run complete.
  report.stoppedEarly = report.tally.matches < run.matches;
  // A shortened run prints its report even where the tally would have replaced it, since otherwise
  // nothing would show for the matches played.
  if (report.stoppedEarly || !tallyOut.replacesReport()) {
    if (options.json) {
      WriteJson(report, out);
    } else {
      WriteText(report, out);
    }
  }
  if (report.stoppedEarly) {
    if (options.tally) {
      err << "dicecricket: stopped early, so no tally is written: a tally holds every match of "
             "its range\n";
    }
    return kStoppedEarly;
  }
  // A run without --tally writes no tally, so none is worked out: only the report's output is
  // checked.
  if (!options.tally) {
    // Flushing first brings out a failed write that buffering would hide from the check.
    out.flush();
    return out ? 0 : 1;
  }
  // The seed stamped is the one used, whether given or drawn.
  const session::ShardStamp stamp{"stats",
                                  options.build,
                                  fixture->competition,
                                  {fixture->team1, fixture->team2},
                                  {std::string(session::NameOf(fixture->captains[0])),
                                   std::string(session::NameOf(fixture->captains[1]))},
                                  fixture->seed,
                                  run.first,
                                  run.matches};
  return tallyOut.Finish(stamp, TallyJson(report.tally), out, err);
}

}  // namespace headless
