#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/Fixtures.h"
#include "session/Captains.h"
#include "session/MatchCard.h"

namespace season {

// One ball of a super over.
struct SuperOverBall {
  int batter = 0;  // positions in the side's batting order, from 0
  int nonStriker = 1;
  int runs = 0;
  bool wicket = false;
};

// One side's over in a super over.
struct SuperOverInnings {
  int team = 0;  // team index
  std::array<std::string, 3> batters;
  std::string bowler;
  int runs = 0, wickets = 0;
  std::vector<SuperOverBall> balls;
};

// A pair of super overs: the side that batted second in the match bats first.
using SuperOverPair = std::array<SuperOverInnings, 2>;

// One innings of the match as the table counts it.
struct InningsScore {
  int team = 0;  // team index of the side batting
  int runs = 0, wickets = 0, balls = 0;
};

// A match of the season once played.
struct MatchResult {
  Fixture fixture;
  bool tossWonByHome = true;
  bool tossBat = true;
  int batFirst = 0;  // team index of the side that batted first, the game's first team
  int batSecond = 1;
  std::uint64_t seed = 0;
  // The computer's captain of the side batting first and of the other (dice: none), and
  // whether the player captained his side by hand.
  std::array<session::PolicyName, 2> captains{session::PolicyName::Dice, session::PolicyName::Dice};
  bool playerCaptained = false;
  session::MatchCard card;  // the scorebook's figures, its sides first and second
  std::vector<InningsScore> innings;
  std::vector<SuperOverPair> superOvers;  // in the order played; the last one decided it
  std::optional<int> winner;              // team index; nothing for a tie that stands
  std::string cricsheet;                  // the scorebook's Cricsheet line, when asked for

  int TossWinner() const { return tossWonByHome ? fixture.home : fixture.away; }
  std::optional<int> Loser() const {
    if (!winner) return std::nullopt;
    return *winner == fixture.home ? fixture.away : fixture.home;
  }
  // Whether the scorebook itself names a winner, without super overs.
  bool DecidedInPlay() const { return card.decided; }
};

}  // namespace season
