#pragma once

namespace cricket {
class Scorebook;
}

namespace session {

// Whether innings `number` (from 1) is over: all out, its overs bowled, the match decided, or
// a later innings begun. An innings not yet begun is not over.
bool InningsOver(const cricket::Scorebook& book, int number);

// Whether the latest innings is over, so that no striker or bowler waits for another ball;
// false before the first innings.
bool LatestInningsOver(const cricket::Scorebook& book);

}  // namespace session
