#pragma once

#include <iosfwd>

namespace cricket {
class Scorebook;
}

namespace headless {

// Writes the full scorecard of one innings as a scorer reads it: the batting (how out, runs,
// balls, fours, sixes, strike rate), the total with overs and run rate, the bowling (overs,
// maidens, runs, wickets, economy), the fall of wickets and the partnerships. An innings that
// was never played, such as the fourth after a win by an innings, has no card.
void WriteScorecard(const cricket::Scorebook& book, int innings, std::ostream& out);

// The margin line of a decided match ("Sixers won by 4 wickets (9 balls left)"); nothing on a
// tie or while the match is open.
void WriteMargin(const cricket::Scorebook& book, std::ostream& out);

}  // namespace headless
