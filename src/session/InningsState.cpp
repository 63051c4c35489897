/*
 * Judges from the scorebook whether an innings has ended, taking a later sheet as proof enough and
 * otherwise weighing wickets, balls and the match result.
 */
#include "session/InningsState.h"

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"

namespace session {

namespace {
constexpr int kBallsPerOver = 6;
constexpr int kAllOut = 10;
}  // namespace

bool InningsOver(const cricket::Scorebook& book, int number) {
  const auto sheets = book.innings();
  const cricket::InningsSheet* sheet = cricket::figures::SheetOf(book, number);
  if (sheet == nullptr) return false;
  // Compares addresses, so it relies on innings() viewing the same sheets that SheetOf points
  // into.
  if (sheet != &sheets.back()) return true;
  const int maxOvers = book.info().maxOvers;
  // With 20 overs the limit is 120 balls. Without the maxOvers > 0 test, an unlimited innings
  // would count as over at once, since 0 >= 0.
  return sheet->wickets >= kAllOut || (maxOvers > 0 && sheet->balls >= maxOvers * kBallsPerOver) ||
         cricket::figures::StateOf(book) != cricket::figures::MatchState::InPlay;
}

bool LatestInningsOver(const cricket::Scorebook& book) {
  const auto sheets = book.innings();
  return !sheets.empty() && InningsOver(book, sheets.back().number);
}

}  // namespace session
