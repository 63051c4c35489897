#pragma once

#include <optional>
#include <string>
#include <vector>

#include "result/Scorebook.h"

// What a follower reads off a match, worked out from the scorebook alone. Pure functions of
// the record; the texts are the game's own.
namespace cricket::figures {

struct BattingLine {
  std::string name;
  std::string howOut;  // "b F. Elsmore", "not out", "did not bat"
  int runs = 0, balls = 0, fours = 0, sixes = 0;
  bool batted = false;
};
struct BowlingLine {
  std::string name;
  int balls = 0, maidens = 0, runs = 0, wickets = 0;
};
struct FallOfWicket {
  int wicket = 0, score = 0;  // 1-12: the first wicket fell at 12
  std::string batter;
  int over = 0, ball = 0;  // "2.3 ov"
};
struct Partnership {
  int wicket = 0;  // the partnership for this wicket, from 1
  int runs = 0, balls = 0;
  bool unbroken = false;
};
struct OverSummary {
  int over = 0;  // from 0
  int runs = 0, wickets = 0, balls = 0;
};
struct InningsFigures {
  int number = 0, battingSide = 0;
  int runs = 0, wickets = 0, balls = 0;
  std::vector<BattingLine> batting;
  std::vector<BowlingLine> bowling;  // bowlers who bowled, in bowling position order
  std::vector<FallOfWicket> fallOfWickets;
  std::vector<Partnership> partnerships;
  std::vector<OverSummary> overs;
};

InningsFigures FiguresOf(const Scorebook& book, int inningsNumber);

// How a decided match was won; nothing for a tie or an undecided match.
struct Margin {
  enum Kind { Runs, Wickets, InningsAndRuns } kind = Runs;
  int winnerSide = 0;
  int amount = 0;                // runs or wickets
  std::optional<int> ballsLeft;  // limited overs, won by wickets
};

// Texts, exactly as the scoreboard shows them.
std::string OversText(int balls);                        // "12.3"
std::string StrikeRateText(int runs, int balls);         // "133.3", "-" for no ball faced
std::string EconomyText(int runs, int balls);            // "7.40"
std::string FallOfWicketText(const FallOfWicket& fall);  // "1-12 (J. Tallowby, 2.3 ov)"
std::string MarginText(const Scorebook& book,
                       const Margin& margin);  // "Sixers won by 4 wickets (9 balls left)"

}  // namespace cricket::figures
