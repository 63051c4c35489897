#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "session/Captains.h"

namespace cricket {
class Scorebook;
}

namespace headless {

// Writes the captains' choices of innings `innings` under its card, an over a line: the
// batting side's intent and the fielding side's plan as the over started, the bowler a
// captain picked for it, and every change within it after the ball it followed:
//   Choices (Scorchers bat, Sixers field):
//     Over 1: Normal, Contain, J. Ambleside picked
//     Over 2: Attack, Contain; after 1.4: Defend, Contain
void WriteChoices(const cricket::Scorebook& book, int innings,
                  const std::vector<session::ChoiceMade>& choices, std::ostream& out);

}  // namespace headless
