#pragma once

#include <optional>
#include <string>

#include "session/MatchCard.h"

namespace cricket {
class Scorebook;
}

// The player of the match, named by one rule for every front end, `sim` and the Cricsheet
// files, from the match's scorebook alone: of the winning side (of either side in a tie, even
// one a super over then settles), the player with the most runs plus 20 for every wicket he
// took, over every innings of the match played (both innings of a Test; a super over counts for
// nothing). Level points go to the one higher in his side's batting order, and in a tie to the
// first team's player before the second's.
namespace session {

inline constexpr int kPointsAWicket = 20;

struct PlayerOfMatch {
  std::string name;  // as the cards name him: "D. Larkhill"
  int side = 0;      // 0: the first team, 1: the second
  int runs = 0, wickets = 0;
};

// The player of the finished match on `card`, whose winner is side `winnerSide` (nothing: a
// tie); nothing for a card without a player.
std::optional<PlayerOfMatch> PlayerOfMatchOf(const MatchCard& card, std::optional<int> winnerSide);
// The player of the match the scorebook records, won or tied; nothing while it is in play.
std::optional<PlayerOfMatch> PlayerOfMatchOf(const cricket::Scorebook& book);

// What he did, as the result tells it: "55 runs", "12 runs, 3 wickets", "1 wicket".
std::string PlayerOfMatchFigures(const PlayerOfMatch& player);
// The line under the result: "Player of the match: D. Larkhill (55 runs)".
std::string PlayerOfMatchText(const PlayerOfMatch& player);

}  // namespace session
