/*
 * Turns the ball-by-ball record of a Scorebook into innings figures, the state and margin of a
 * match, and the short texts that show them. Nothing is kept between calls: the figures are
 * counted afresh from the deliveries, so they follow the book as it stands. One judgement, by the
 * limited-overs or the Test rule, underlies the state, the margin and the chase, so these agree
 * with each other. It takes innings 1 and 3 as those of side 0, and innings 2 and 4 as those of
 * side 1.
 */
#include "result/ScoreFigures.h"

#include <algorithm>

namespace cricket::figures {

namespace {
constexpr int kBallsPerOver = 6;
constexpr int kAllOut = 10;

// Null when no sheet has that number, which the result rules read as an innings not yet begun.
const InningsSheet* SheetOf(const Scorebook& book, int number) {
  for (const InningsSheet& sheet : book.innings()) {
    if (sheet.number == number) return &sheet;
  }
  return nullptr;
}

template <std::size_t N>
std::string NameAt(const std::array<std::string, N>& names, int index) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. An index outside the array gives an empty name.
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)]
                                                           : std::string();
}

// "1 run", "2 runs": the count and the word, singular for one.
std::string Counted(int count, std::string_view word) {
  std::string text = std::to_string(count) + " " + std::string(word);
  if (count != 1) text += 's';
  return text;
}

// `numerator` / `denominator` rounded half up to `places` decimals, written out.
std::string Decimal(long long numerator, long long denominator, int places) {
  long long scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // Adding half the divisor before the whole-number division rounds a half up. One run off 16
  // balls is a strike rate of 100 / 16 = 6.25: (2 * 100 * 10 + 16) / 32 = 63, written "6.3".
  const long long scaled = (2 * numerator * scale + denominator) / (2 * denominator);
  std::string fraction = std::to_string(scaled % scale);
  // Restores the zeros the remainder has lost: 105 at two places leaves 5, which must read "1.05"
  // and not "1.5".
  fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
  return std::to_string(scaled / scale) + "." + fraction;
}

// "5.3": the completed overs before a ball and its number in the over.
std::string BallNumber(const Delivery& ball) {
  return std::to_string(ball.over) + "." + std::to_string(ball.ball);
}

int TotalOf(const Scorebook& book, int number) {
  int runs = 0;
  for (const Delivery& ball : book.DeliveriesOf(number)) runs += ball.runs;
  return runs;
}

int WicketsOf(const Scorebook& book, int number) {
  const auto balls = book.DeliveriesOf(number);
  return static_cast<int>(
      std::count_if(balls.begin(), balls.end(), [](const Delivery& ball) { return ball.wicket; }));
}

// In balls, and meaningful only when maxOvers is above 0: 20 overs give 120.
int LimitOf(const Scorebook& book) { return book.info().maxOvers * kBallsPerOver; }

// The innings being played or played last, if any.
const InningsSheet* Latest(const Scorebook& book) {
  return book.innings().empty() ? nullptr : &book.innings().back();
}

// The match as the result rules judge it, with the margin of a win.
struct Judgement {
  MatchState state = MatchState::InPlay;
  Margin margin;
};

// In play until the second innings has a sheet. With 150 to beat, 151 for 6 after 110 of 120 balls
// wins by 4 wickets with 10 balls left, while 140 all out loses by 10 runs.
Judgement JudgeLimitedOvers(const Scorebook& book) {
  if (SheetOf(book, 2) == nullptr) return {};
  const int target = TotalOf(book, 1);
  const int runs = TotalOf(book, 2);
  const int wickets = WicketsOf(book, 2);
  const int balls = static_cast<int>(book.DeliveriesOf(2).size());
  const bool over = wickets == kAllOut || balls >= LimitOf(book);
  // Passing the total ends the match at once, whether or not wickets or balls remain, so this
  // comes before the tests of a finished innings. Level scores are a tie only once the innings is
  // over.
  if (runs > target) {
    return {MatchState::Won, {Margin::Wickets, 1, kAllOut - wickets, LimitOf(book) - balls}};
  }
  if (runs < target && over) return {MatchState::Won, {Margin::Runs, 0, target - runs, {}}};
  if (over) return {MatchState::Tied, {}};
  return {};
}

// Compares the two innings of each side added together, and only once the fourth innings has a
// sheet.
Judgement JudgeTest(const Scorebook& book) {
  if (SheetOf(book, 4) == nullptr) return {};
  const int first = TotalOf(book, 1) + TotalOf(book, 3);
  const int second = TotalOf(book, 2) + TotalOf(book, 4);
  const int wickets = WicketsOf(book, 4);
  if (second > first) {
    // Ahead before batting again: the fourth innings was never needed.
    if (book.DeliveriesOf(4).empty()) {
      // With 150 and 120 against 300, the second side is ahead by 30 with no ball bowled in the
      // fourth innings: it wins by an innings and 30 runs.
      return {MatchState::Won, {Margin::InningsAndRuns, 1, second - first, {}}};
    }
    return {MatchState::Won, {Margin::Wickets, 1, kAllOut - wickets, {}}};
  }
  // Behind or level, the last innings goes on until the tenth wicket; no count of balls ends it.
  if (wickets < kAllOut) return {};
  if (first > second) return {MatchState::Won, {Margin::Runs, 0, first - second, {}}};
  return {MatchState::Tied, {}};
}

Judgement Judge(const Scorebook& book) {
  return book.info().maxOvers > 0 ? JudgeLimitedOvers(book) : JudgeTest(book);
}
}  // namespace

// Builds all the figures in one pass over the deliveries, which must be in the order bowled:
// overs, partnerships and scores at the fall of a wicket are running counts. An unknown innings
// returns with only its number set.
InningsFigures FiguresOf(const Scorebook& book, int inningsNumber) {
  InningsFigures figures;
  figures.number = inningsNumber;
  const InningsSheet* sheet = SheetOf(book, inningsNumber);
  if (sheet == nullptr) return figures;
  figures.battingSide = sheet->battingSide;
  figures.batting.resize(sheet->batters.size());
  for (std::size_t i = 0; i < sheet->batters.size(); ++i) {
    figures.batting[i].name = sheet->batters[i];
  }
  std::array<BowlingLine, 6> bowlers{};
  Partnership pair{1, 0, 0, true};
  for (const Delivery& ball : book.DeliveriesOf(inningsNumber)) {
    ++figures.balls;
    figures.runs += ball.runs;
    // A ball whose striker is not on the sheet still counts for the innings, the over and the
    // partnership.
    if (ball.striker < figures.batting.size()) {
      BattingLine& striker = figures.batting[ball.striker];
      ++striker.balls;
      striker.runs += ball.runs;
      if (ball.runs == 4) ++striker.fours;
      if (ball.runs == 6) ++striker.sixes;
    }
    if (ball.bowler < bowlers.size()) {
      BowlingLine& bowler = bowlers[ball.bowler];
      ++bowler.balls;
      bowler.runs += ball.runs;
      if (ball.wicket) ++bowler.wickets;
    }
    // A new summary starts when the over number differs from that of the ball before.
    if (figures.overs.empty() || figures.overs.back().over != ball.over) {
      figures.overs.push_back({ball.over, 0, 0, 0});
    }
    OverSummary& over = figures.overs.back();
    ++over.balls;
    over.runs += ball.runs;
    ++pair.balls;
    pair.runs += ball.runs;
    if (ball.wicket) {
      ++over.wickets;
      // Raised before the fall and the next pair are recorded, as both use the new count: the
      // third wicket is logged as 3 and opens partnership 4. The runs of the wicket ball are
      // already in the score.
      ++figures.wickets;
      if (ball.striker < figures.batting.size()) {
        figures.batting[ball.striker].howOut = "b " + NameAt(sheet->bowlers, ball.bowler);
      }
      figures.fallOfWickets.push_back({figures.wickets, figures.runs,
                                       NameAt(sheet->batters, ball.striker), ball.over, ball.ball});
      pair.unbroken = false;
      figures.partnerships.push_back(pair);
      pair = {figures.wickets + 1, 0, 0, true};
    }
    // A six-ball over by one bowler without a run is a maiden.
    if (ball.ball == kBallsPerOver && over.balls == kBallsPerOver && over.runs == 0 &&
        ball.bowler < bowlers.size()) {
      ++bowlers[ball.bowler].maidens;
    }
  }
  // Below ten wickets the last entry is thus an unbroken pair, even before its first ball;
  // PartnershipText() relies on that.
  if (figures.wickets < kAllOut) figures.partnerships.push_back(pair);
  // The openers are in from the start, and each wicket brings the next batter in.
  const int in = std::min(static_cast<int>(figures.batting.size()), figures.wickets + 2);
  for (int i = 0; i < static_cast<int>(figures.batting.size()); ++i) {
    BattingLine& line = figures.batting[static_cast<std::size_t>(i)];
    // Having faced a ball also counts as batting, whatever the place in the list.
    line.batted = i < in || line.balls > 0;
    if (line.howOut.empty()) line.howOut = line.batted ? "not out" : "did not bat";
  }
  for (std::size_t i = 0; i < bowlers.size(); ++i) {
    // Who has not bowled is left out; the others keep the order of the sheet.
    if (bowlers[i].balls == 0) continue;
    bowlers[i].name = sheet->bowlers[i];
    figures.bowling.push_back(bowlers[i]);
  }
  return figures;
}

MatchState StateOf(const Scorebook& book) { return Judge(book).state; }

// Empty for a tie as well as for a match in play.
std::optional<Margin> MarginOf(const Scorebook& book) {
  const Judgement judgement = Judge(book);
  if (judgement.state != MatchState::Won) return std::nullopt;
  return judgement.margin;
}

std::optional<Chase> ChaseOf(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  // While the match is in play the batting side is at most level, so the runs needed are at least
  // 1.
  if (latest == nullptr || StateOf(book) != MatchState::InPlay) return std::nullopt;
  const int runs = TotalOf(book, latest->number);
  if (book.info().maxOvers > 0) {
    if (latest->number != 2) return std::nullopt;
    // One more than the first total, since drawing level only ties.
    const int target = TotalOf(book, 1) + 1;
    const int balls = static_cast<int>(book.DeliveriesOf(2).size());
    return Chase{target, target - runs, LimitOf(book) - balls};
  }
  if (latest->number != 4) return std::nullopt;
  // After 200, 250 and 180 the target is 200 + 180 - 250 + 1 = 131; at 50 runs, 81 are needed.
  const int target = TotalOf(book, 1) + TotalOf(book, 3) - TotalOf(book, 2) + 1;
  return Chase{target, target - runs, std::nullopt};
}

std::string OversText(int balls) {
  // The part after the point counts balls, not tenths: 33 balls are "5.3".
  return std::to_string(balls / kBallsPerOver) + "." + std::to_string(balls % kBallsPerOver);
}

std::string StrikeRateText(int runs, int balls) {
  return balls > 0 ? Decimal(100LL * runs, balls, 1) : "-";
}

std::string EconomyText(int runs, int balls) {
  // Runs per six balls, which RatesText() also uses for the required rate: 30 needed from 18 balls
  // is "10.00".
  return balls > 0 ? Decimal(static_cast<long long>(kBallsPerOver) * runs, balls, 2) : "-";
}

std::string FallOfWicketText(const FallOfWicket& fall) {
  return std::to_string(fall.wicket) + "-" + std::to_string(fall.score) + " (" + fall.batter +
         ", " + std::to_string(fall.over) + "." + std::to_string(fall.ball) + " ov)";
}

std::string MarginText(const Scorebook& book, const Margin& margin) {
  std::string text = std::string(book.teamName(margin.winnerSide)) + " won by ";
  switch (margin.kind) {
    case Margin::Runs:
      return text + Counted(margin.amount, "run");
    case Margin::InningsAndRuns:
      return text + "an innings and " + Counted(margin.amount, "run");
    case Margin::Wickets:
      text += Counted(margin.amount, "wicket");
      // Tests whether the count is present, not whether it is above zero: a win on the last ball
      // reads "(0 balls left)".
      if (margin.ballsLeft) text += " (" + Counted(*margin.ballsLeft, "ball") + " left)";
      return text;
  }
  return text;
}

std::string TeamsText(const Scorebook& book) {
  return std::string(book.teamName(0)) + " v " + std::string(book.teamName(1));
}

std::string ChaseText(const Chase& chase) {
  std::string text =
      "Target " + std::to_string(chase.target) + ": need " + Counted(chase.needed, "run");
  if (chase.ballsLeft) text += " from " + Counted(*chase.ballsLeft, "ball");
  return text;
}

std::string RatesText(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  if (latest == nullptr) return {};
  const int balls = static_cast<int>(book.DeliveriesOf(latest->number).size());
  if (balls == 0) return {};
  std::string text = "CRR " + EconomyText(TotalOf(book, latest->number), balls);
  const std::optional<Chase> chase = ChaseOf(book);
  if (chase && chase->ballsLeft && *chase->ballsLeft > 0) {
    text += "  RRR " + EconomyText(chase->needed, *chase->ballsLeft);
  }
  return text;
}

std::string ThisOverText(const Scorebook& book) {
  std::string text = "This over:";
  const InningsSheet* latest = Latest(book);
  if (latest == nullptr) return text;
  const auto balls = book.DeliveriesOf(latest->number);
  if (balls.empty()) return text;
  // The over of the latest ball, so a finished over stays on show until the next one begins.
  const int over = balls.back().over;
  for (const Delivery& ball : balls) {
    if (ball.over == over) text += " " + BallSymbol(ball);
  }
  return text;
}

std::string PartnershipText(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  Partnership pair;
  if (latest != nullptr) {
    const InningsFigures figures = FiguresOf(book, latest->number);
    // All out leaves no pair at the crease.
    if (!figures.partnerships.empty() && figures.partnerships.back().unbroken) {
      pair = figures.partnerships.back();
    }
  }
  return "Partnership " + std::to_string(pair.runs) + " (" + std::to_string(pair.balls) + ")";
}

std::string CommentaryText(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  if (latest == nullptr) return {};
  const auto balls = book.DeliveriesOf(latest->number);
  if (balls.empty()) return {};
  const Delivery& ball = balls.back();
  std::string text = BallNumber(ball) + " " + NameAt(latest->bowlers, ball.bowler) + " to " +
                     NameAt(latest->batters, ball.striker) + ", ";
  // Tested before the runs, so a wicket hides any runs of the same ball, as in BallSymbol().
  if (ball.wicket) return text + "OUT, bowled";
  switch (ball.runs) {
    case 0:
      return text + "no run";
    case 4:
      return text + "FOUR";
    case 6:
      return text + "SIX";
    default:
      return text + Counted(ball.runs, "run");
  }
}

std::string BallSymbol(const Delivery& ball) {
  if (ball.wicket) return "W";
  return ball.runs == 0 ? "-" : std::to_string(ball.runs);
}

}  // namespace cricket::figures
