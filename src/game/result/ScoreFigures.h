#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Scoreline.h"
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
// The sheet of innings `number` (from 1), or nothing before it has begun. Asked several times
// a ball by the labels and the result rules: innings are opened in order, so innings n is
// found at once as the n-th sheet, and only a book opened out of order is searched.
const InningsSheet* SearchSheet(const Scorebook& book, int number);
inline const InningsSheet* SheetOf(const Scorebook& book, int number) {
  const auto sheets = book.innings();
  const auto at = static_cast<std::size_t>(number) - 1;
  if (number >= 1 && at < sheets.size() && sheets[at].number == number) return &sheets[at];
  return SearchSheet(book, number);
}

// The innings of the match as it is recorded: every innings opened, less a last one that the
// match was decided before it began. A Test won by an innings still opens the fourth innings'
// scoreboard, but that innings is never played, so no card, export or tally shows it.
std::span<const InningsSheet> PlayedInnings(const Scorebook& book);
// Whether innings `number` (from 1) is among the played innings.
bool Played(const Scorebook& book, int number);

// Whether the innings is over: all out, its overs bowled, a later innings opened, or the match
// decided.
bool InningsOver(const Scorebook& book, const InningsSheet& sheet);
// How many of the batting order have come to the crease: the openers, and one more for each
// wicket, except the wicket off the last ball of an innings that is over, after which nobody
// came in.
int BattersIn(const Scorebook& book, const InningsSheet& sheet);

// Whether the batter at `position` in the order (from 0) has batted when `battersIn` of the
// order have come to the crease; anyone who has faced a ball has batted.
inline bool Batted(int position, int battersIn, int ballsFaced) {
  return position < battersIn || ballsFaced > 0;
}

// How a decided match was won; nothing for a tie or an undecided match.
struct Margin {
  enum Kind { Runs, Wickets, InningsAndRuns } kind = Runs;
  int winnerSide = 0;
  int amount = 0;                // runs or wickets
  std::optional<int> ballsLeft;  // limited overs, won by wickets
};

// Where the match stands under the result rules, read off the record alone.
enum class MatchState { InPlay, Won, Tied };
MatchState StateOf(const Scorebook& book);
// The margin of a won match; nothing while in play or on a tie.
std::optional<Margin> MarginOf(const Scorebook& book);

// What the side batting last still needs: in a T20 or ODI second innings or a Test fourth
// innings while the match is in play.
struct Chase {
  int target = 0;                // runs to reach
  int needed = 0;                // runs still to score
  std::optional<int> ballsLeft;  // limited overs only
};
std::optional<Chase> ChaseOf(const Scorebook& book);

// Texts, exactly as the scoreboard shows them.
std::string OversText(int balls);                        // "12.3"
std::string StrikeRateText(int runs, int balls);         // "133.3", "-" for no ball faced
std::string EconomyText(int runs, int balls);            // "7.40"
std::string TotalText(const InningsFigures& innings);    // "10/130 (15.5 ov, RR 8.21)"
std::string FallOfWicketText(const FallOfWicket& fall);  // "1-12 (J. Tallowby, 2.3 ov)"
std::string MarginText(const Scorebook& book,
                       const Margin& margin);  // "Sixers won by 4 wickets (9 balls left)"
std::string TeamsText(const Scorebook& book);  // "India v Pakistan"
std::string ChaseText(const Chase& chase);     // "Target 125: need 23 runs from 17 balls"
// "CRR 7.40", with "  RRR 8.12" in a limited-overs chase; empty before the innings' first ball.
std::string RatesText(const Scorebook& book);
std::string ThisOverText(const Scorebook& book);     // "This over: 1 4 - W"
std::string PartnershipText(const Scorebook& book);  // "Partnership 34 (25)"
// "5.3 H. Dowerin to C. Kilbride, FOUR"; empty before the innings' first ball.
std::string CommentaryText(const Scorebook& book);
// The timeline's symbol of a ball: "-", "W" or the runs.
std::string BallSymbol(const Delivery& ball);

// The same scoreboard texts built without touching the heap, for the labels redrawn with every
// ball.
ScoreText RateLine(int runs, int balls);  // "7.40"; empty for no ball
ScoreText ChaseLine(const Chase& chase);
ScoreText RatesLine(const Scorebook& book);
ScoreText RatesLine(const Scorebook& book, const std::optional<Chase>& chase);  // chase known
ScoreText ThisOverLine(const Scorebook& book);
ScoreText MarginLine(const Scorebook& book, const Margin& margin);
ScoreText PartnershipLine(const Scorebook& book);
ScoreText CommentaryLine(const Scorebook& book);

// The same lines from the numbers they are made of, for labels that are written out only when
// someone reads them.
ScoreText RatesLine(int runs, int balls, const std::optional<Chase>& chase);  // empty, no ball
ScoreText ThisOverLine(std::span<const Delivery> over);  // the over's balls, oldest first
ScoreText PartnershipLine(int runs, int balls);
ScoreText CommentaryLine(const InningsSheet& sheet, const Delivery& ball);
// The balls of the latest innings' last over, in progress or just finished; none before the
// innings' first ball.
std::span<const Delivery> OverInProgress(const Scorebook& book);

}  // namespace cricket::figures
