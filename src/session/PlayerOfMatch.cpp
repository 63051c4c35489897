/*
 * Adds up each player's runs and wickets over a match and picks the highest points total. A
 * scorebook no longer in play is read into a card, and the card's batting figures, then its
 * bowling figures, are summed into one entry for each side and name. The scan over those entries
 * relies on the order in which they were added to settle level points.
 */
#include "session/PlayerOfMatch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"

namespace session {

namespace {

// A side's players in the order the rule breaks level points by: its batting order, then any
// bowler not in it, each with his figures over the match.
using Side = std::vector<PlayerOfMatch>;

// Finds the side's entry by name or adds one with zero figures, so names must be unique within a
// side. The reference lasts only until the next call for that side, because growing the vector may
// move its entries.
PlayerOfMatch& Entry(Side& side, int sideIndex, const std::string& name) {
  const auto found = std::find_if(side.begin(), side.end(),
                                  [&](const PlayerOfMatch& p) { return p.name == name; });
  if (found != side.end()) return *found;
  return side.emplace_back(PlayerOfMatch{name, sideIndex, 0, 0});
}

int Points(const PlayerOfMatch& player) { return player.runs + kPointsAWicket * player.wickets; }

std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::optional<PlayerOfMatch> PlayerOfMatchOf(const MatchCard& card, std::optional<int> winnerSide) {
  std::array<Side, 2> sides;
  // Every batting order first, so that a bowler who also bats keeps his place in it.
  for (const InningsCard& innings : card.innings) {
    const int batting = innings.battingSide % 2;
    for (const BattingFigures& batter : innings.batting) {
      Entry(sides[batting], batting, batter.name).runs += batter.runs;
    }
  }
  for (const InningsCard& innings : card.innings) {
    const int bowling = (innings.battingSide + 1) % 2;
    for (const BowlingFigures& bowler : innings.bowling) {
      Entry(sides[bowling], bowling, bowler.name).wickets += bowler.wickets;
    }
  }
  const PlayerOfMatch* best = nullptr;
  for (int side = 0; side < 2; ++side) {
    if (winnerSide && *winnerSide != side) continue;
    for (const PlayerOfMatch& player : sides[static_cast<std::size_t>(side)]) {
      // Only strictly more points take the lead, so the earlier entry keeps a tie: 55 runs (55)
      // stays ahead of a later 15 runs and 2 wickets (15 + 40 = 55).
      if (best == nullptr || Points(player) > Points(*best)) best = &player;
    }
  }
  if (best == nullptr) return std::nullopt;
  return *best;
}

std::optional<PlayerOfMatch> PlayerOfMatchOf(const cricket::Scorebook& book) {
  if (cricket::figures::StateOf(book) == cricket::figures::MatchState::InPlay) return std::nullopt;
  const MatchCard card = ReadMatchCard(book);
  // With play over, an undecided card means a tie, and passing no winner opens the choice to both
  // sides.
  return PlayerOfMatchOf(card, card.decided ? std::optional<int>(card.winnerSide) : std::nullopt);
}

std::string PlayerOfMatchFigures(const PlayerOfMatch& player) {
  if (player.wickets == 0) return Counted(player.runs, "run", "runs");
  const std::string wickets = Counted(player.wickets, "wicket", "wickets");
  return player.runs == 0 ? wickets : Counted(player.runs, "run", "runs") + ", " + wickets;
}

std::string PlayerOfMatchText(const PlayerOfMatch& player) {
  return "Player of the match: " + player.name + " (" + PlayerOfMatchFigures(player) + ")";
}

}  // namespace session
