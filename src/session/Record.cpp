/*
 * Copies the scorebook's records into small plain structs, so that callers need not know its
 * types. Innings totals and player numbers are summed afresh from the deliveries at each call,
 * while the margin and whether a batter batted are left to the figures functions.
 */
#include "session/Record.h"

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"

namespace session {

namespace figures = cricket::figures;

// NumbersOf copies names by index up to the size of its own arrays, so the sheet's arrays must
// have the same sizes.
static_assert(std::tuple_size_v<decltype(cricket::InningsSheet::batters)> ==
                  std::tuple_size_v<decltype(InningsNumbers::batters)> &&
              std::tuple_size_v<decltype(cricket::InningsSheet::bowlers)> ==
                  std::tuple_size_v<decltype(InningsNumbers::bowlers)>);

const cricket::Scorebook* RecordOf(const platform::Platform& scene) {
  return cricket::FindScorebook(scene);
}

std::optional<InningsNumbers> NumbersOf(const cricket::Scorebook& book, int number) {
  const cricket::InningsSheet* sheet = figures::SheetOf(book, number);
  if (sheet == nullptr || !figures::Played(book, number)) return std::nullopt;
  InningsNumbers numbers;
  numbers.battingSide = sheet->battingSide;
  auto& batters = numbers.batters;
  auto& bowlers = numbers.bowlers;
  for (const cricket::Delivery& ball : book.DeliveriesOf(number)) {
    ++numbers.balls;
    numbers.runs += ball.runs;
    if (ball.wicket) ++numbers.wickets;
    // The innings totals above count every ball; a striker or bowler index outside the arrays only
    // leaves that player's numbers out.
    if (ball.striker < batters.size()) {
      ++batters[ball.striker].balls;
      batters[ball.striker].runs += ball.runs;
    }
    if (ball.bowler < bowlers.size()) {
      PlayerNumbers& bowler = bowlers[ball.bowler];
      ++bowler.balls;
      bowler.runs += ball.runs;
      if (ball.wicket) ++bowler.wickets;
    }
  }
  // This comes after the ball loop because Batted is given each batter's final ball count.
  const int battersIn = figures::BattersIn(book, *sheet);
  for (std::size_t i = 0; i < batters.size(); ++i) {
    batters[i].name = sheet->batters[i];
    batters[i].batted = figures::Batted(static_cast<int>(i), battersIn, batters[i].balls);
  }
  for (std::size_t i = 0; i < bowlers.size(); ++i) bowlers[i].name = sheet->bowlers[i];
  return numbers;
}

std::optional<Win> WinOf(const cricket::Scorebook& book) {
  const auto margin = figures::MarginOf(book);
  if (!margin) return std::nullopt;
  // Whatever is neither Runs nor Wickets becomes ByInnings, so a new kind of margin needs its own
  // case here.
  const Win::Kind kind = margin->kind == figures::Margin::Runs      ? Win::ByRuns
                         : margin->kind == figures::Margin::Wickets ? Win::ByWickets
                                                                    : Win::ByInnings;
  return Win{kind, margin->winnerSide, margin->amount};
}

std::vector<BallScored> BallsOf(const cricket::Scorebook& book, int number) {
  std::vector<BallScored> balls;
  for (const cricket::Delivery& ball : book.DeliveriesOf(number)) {
    balls.push_back({ball.runs, ball.wicket});
  }
  return balls;
}

std::string_view TeamNameOf(const cricket::Scorebook& book, int side) {
  return book.teamName(side);
}

}  // namespace session
