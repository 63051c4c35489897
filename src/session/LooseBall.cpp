#include "session/LooseBall.h"

#include "innings/ODIScoring.h"
#include "innings/Scoring.h"

namespace session {

LooseBall RollLooseBall(session::Competition competition, platform::RandomSource& random) {
  const bool t20 =
      competition == session::Competition::BBL || competition == session::Competition::IPL;
  const cricket::Ball ball =
      t20 ? cricket::Scoring::RollLooseBall(random) : cricket::ODIScoring::RollLooseBall(random);
  switch (ball.kind) {
    case cricket::Ball::Runs:
      return {ball.runs, false};
    case cricket::Ball::Wicket:
      return {0, true};
    default:
      return {};
  }
}

}  // namespace session
