/*
 * Rolls single balls by choosing a set of dice for the competition and handing it to RollWith,
 * which reduces the ball to runs and a wicket. The random source is the caller's, and nothing is
 * kept here between calls.
 */
#include "session/LooseBall.h"

#include "core/Choices.h"
#include "core/FormatRules.h"
#include "setup/Competition.h"

namespace session {

namespace {
LooseBall RollWith(const cricket::Dice& dice, platform::RandomSource& random) {
  const cricket::Ball& ball = cricket::RollLooseDice(dice, random);
  switch (ball.kind) {
    case cricket::Ball::Runs:
      return {ball.runs, false};
    case cricket::Ball::Wicket:
      return {0, true};
    default:
      // A ball of another kind counts as no runs and no wicket.
      return {};
  }
}
}  // namespace

LooseBall RollInningsBall(session::Competition competition, platform::RandomSource& random) {
  // The cast goes by number, so both Competition enums must give a competition the same value.
  return RollWith(cricket::InfoOf(static_cast<cricket::Competition>(competition)).rules.dice,
                  random);
}

LooseBall RollChoiceBall(session::Competition competition, Intent intent, Plan plan,
                         platform::RandomSource& random) {
  const cricket::Format format =
      cricket::InfoOf(static_cast<cricket::Competition>(competition)).rules.format;
  // Intent and Plan are cast by number too and need matching values.
  return RollWith(cricket::kChoiceDice.Of(format, static_cast<cricket::Intent>(intent),
                                          static_cast<cricket::Plan>(plan)),
                  random);
}

LooseBall RollLooseBall(session::Competition competition, platform::RandomSource& random) {
  const bool test = competition == session::Competition::Test;
  return RollInningsBall(test ? session::Competition::ODI : competition, random);
}

}  // namespace session
