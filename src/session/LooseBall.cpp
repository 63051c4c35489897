/*
 * Rolls single balls outside the scenes by choosing a competition's dice and reducing the result
 * to runs and a wicket flag.
 */
#include "session/LooseBall.h"

#include "innings/ODIScoring.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"

namespace session {

namespace {
// ODI leaves the switch for the final return, so a value outside the enum also gets the one-day
// dice.
const cricket::Ball& RollWithDiceOf(session::Competition competition,
                                    platform::RandomSource& random) {
  switch (competition) {
    case session::Competition::BBL:
    case session::Competition::IPL:
      return cricket::Scoring::RollLooseBall(random);
    case session::Competition::Test:
      return cricket::TestScoring::RollLooseBall(random);
    case session::Competition::ODI:
      break;
  }
  return cricket::ODIScoring::RollLooseBall(random);
}
}  // namespace

LooseBall RollInningsBall(session::Competition competition, platform::RandomSource& random) {
  const cricket::Ball& ball = RollWithDiceOf(competition, random);
  switch (ball.kind) {
    case cricket::Ball::Runs:
      return {ball.runs, false};
    // A wicket ball scores nothing, whatever its runs field holds.
    case cricket::Ball::Wicket:
      return {0, true};
    // Any other kind comes back as a ball with no run and no wicket, which AddBall still counts as
    // bowled.
    default:
      return {};
  }
}

LooseBall RollLooseBall(session::Competition competition, platform::RandomSource& random) {
  const bool test = competition == session::Competition::Test;
  return RollInningsBall(test ? session::Competition::ODI : competition, random);
}

}  // namespace session
