/*
 * Plays a share of a run by giving PlayShares a function that plays one match and adds its record
 * to the tally passed in.
 */
#include "headless/StatsRun.h"

#include <csignal>

#include "session/MatchPlayer.h"

namespace headless {

namespace {

MatchRecord PlayOne(session::MatchPlayer& player, const QuickMatch& fixture) {
  MatchRecord record;
  // Each innings is recorded through the callback as it ends, and Finish comes after the last,
  // when the result is known.
  const session::PlayedMatch played =
      player.Play(fixture, [&record](const session::InningsEnd& end) { record.AddInnings(end); });
  record.Finish(played.result != "no result");
  return record;
}

}  // namespace

Tally PlayMatches(const StatsRun& run, const std::atomic<bool>& stop,
                  const std::function<void(std::uint64_t done)>& progress) {
  const auto play = [&run](session::MatchPlayer& player, Tally& tally, std::uint64_t i) {
    // The copy leaves the run's own seed untouched, since every match's seed is derived from it.
    QuickMatch match = run.fixture;
    match.seed = DerivedSeed(run.fixture.seed, i);
    tally.Add(PlayOne(player, match), i);
    // The same path as a Ctrl-C from the keyboard, at a known point.
    if (run.interruptAfter && i - run.first + 1 == *run.interruptAfter) std::raise(SIGINT);
  };
  return platform::PlayShares<session::MatchPlayer, Tally>({run.first, run.matches, run.threads},
                                                           play, stop, progress);
}

}  // namespace headless
