#include "session/LooseBall.h"

#include "core/FormatRules.h"
#include "setup/Competition.h"

namespace session {

LooseBall RollInningsBall(session::Competition competition, platform::RandomSource& random) {
  const cricket::FormatRules& rules =
      cricket::InfoOf(static_cast<cricket::Competition>(competition)).rules;
  const cricket::Ball& ball = cricket::RollLooseDice(rules.dice, random);
  switch (ball.kind) {
    case cricket::Ball::Runs:
      return {ball.runs, false};
    case cricket::Ball::Wicket:
      return {0, true};
    default:
      return {};
  }
}

LooseBall RollLooseBall(session::Competition competition, platform::RandomSource& random) {
  const bool test = competition == session::Competition::Test;
  return RollInningsBall(test ? session::Competition::ODI : competition, random);
}

}  // namespace session
