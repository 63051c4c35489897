/*
 * Derives a match's state, margin, chase and innings figures from a Scorebook and words them as
 * short texts. Judge picks the limited-overs or the Test reading of the book and puts its totals
 * to JudgeTotals; StateOf, MarginOf, ChaseOf, InningsOver and PlayedInnings all build on its
 * answer. FiguresOf recounts an innings ball by ball, while the live lines read the running totals
 * kept on the sheet. Nothing is stored here, so an answer is as current as the book, and the
 * sheets and spans returned point into it.
 */
#include "result/ScoreFigures.h"

#include <algorithm>
#include <array>

#include "core/FormatRules.h"
#include "result/ResultRule.h"

namespace cricket::figures {

// Matches the sheet's own number, not its place in the list, and gives null when that innings has
// not been opened.
const InningsSheet* SearchSheet(const Scorebook& book, int number) {
  for (const InningsSheet& sheet : book.innings()) {
    if (sheet.number == number) return &sheet;
  }
  return nullptr;
}

namespace {
constexpr int kAllOut = kWicketsPerInnings;

// An index outside the array gives an empty name. The sign is tested before the cast, which would
// turn a negative index into a huge one. The view points into the array and must not outlive it.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string, N>& names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N
             ? std::string_view(names[static_cast<std::size_t>(index)])
             : std::string_view();
}

// "1 run", "2 runs": the count and the word, singular for one.
ScoreText& AddCounted(ScoreText& text, int count, std::string_view word) {
  // Zero takes the plural: "0 runs".
  text.Int(count).Text(" ").Text(word);
  if (count != 1) text.Text("s");
  return text;
}

// The wicket is tested first, so a wicket ball shows "W" whatever its runs. A dot ball shows "-",
// and runs beyond the table show "?".
std::string_view SymbolOf(const Delivery& ball) {
  static constexpr std::array<std::string_view, 7> kRuns{"-", "1", "2", "3", "4", "5", "6"};
  if (ball.wicket) return "W";
  return ball.runs < kRuns.size() ? kRuns[ball.runs] : "?";
}

// This and the two helpers below read an innings not yet opened as zero, so totals can be added up
// without checking each sheet.
int BallsOf(const Scorebook& book, int number) {
  const InningsSheet* sheet = SheetOf(book, number);
  return sheet != nullptr ? sheet->balls : 0;
}

int TotalOf(const Scorebook& book, int number) {
  const InningsSheet* sheet = SheetOf(book, number);
  return sheet != nullptr ? sheet->runs : 0;
}

int WicketsOf(const Scorebook& book, int number) {
  const InningsSheet* sheet = SheetOf(book, number);
  return sheet != nullptr ? sheet->wickets : 0;
}

// In balls: 20 overs give 120. Without an over limit the result means nothing, so callers check
// maxOvers first.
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

// The verdict of the game's own result rule, with the margin the winner won by: the side
// batting last by `lastSideMargin`, the other by the runs it was ahead.
Judgement Judged(Verdict verdict, const Margin& lastSideMargin, int runsAhead) {
  // Side 1, the second team, bats last, so its margin comes from the caller; side 0 can win only
  // by runs. With no verdict the default Judgement stands: in play.
  switch (verdict) {
    case Verdict::TeamTwo:
      return {MatchState::Won, lastSideMargin};
    case Verdict::TeamOne:
      return {MatchState::Won, {Margin::Runs, 0, runsAhead, {}}};
    case Verdict::Tie:
      return {MatchState::Tied, {}};
    case Verdict::None:
      break;
  }
  return {};
}

Judgement JudgeLimitedOvers(const Scorebook& book) {
  if (SheetOf(book, 2) == nullptr) return {};
  // This is the first side's own total, not one more: reaching it only levels the scores, and
  // JudgeTotals asks for more than it. ChaseOf adds the extra run for display.
  const int target = TotalOf(book, 1);
  const int runs = TotalOf(book, 2);
  const int wickets = WicketsOf(book, 2);
  const int balls = BallsOf(book, 2);
  const bool over = wickets == kAllOut || balls >= LimitOf(book);
  // For example, 150 against 151 for 4 wickets after 110 of 120 balls: the second side has passed
  // the first and wins by kAllOut - 4 wickets with 10 balls left.
  return Judged(JudgeTotals({target, runs, /*finalInnings=*/true, over}),
                {Margin::Wickets, 1, kAllOut - wickets, LimitOf(book) - balls}, target - runs);
}

Judgement JudgeTest(const Scorebook& book) {
  // A Test is judged only once its fourth innings is opened, even if that innings then turns out
  // not to be needed.
  if (SheetOf(book, 4) == nullptr) return {};
  // Each side's two innings are added up. With 300 and 100 against 450, opening the fourth innings
  // already gives 450 to 400: a win by an innings and 50 runs.
  const int first = TotalOf(book, 1) + TotalOf(book, 3);
  const int second = TotalOf(book, 2) + TotalOf(book, 4);
  const int wickets = WicketsOf(book, 4);
  // Ahead before batting again: the fourth innings was never needed.
  const Margin lastSideMargin = BallsOf(book, 4) == 0
                                    ? Margin{Margin::InningsAndRuns, 1, second - first, {}}
                                    : Margin{Margin::Wickets, 1, kAllOut - wickets, {}};
  // No over limit applies here, so short of the second side passing the first, only the last
  // wicket ends the match.
  return Judged(JudgeTotals({first, second, /*finalInnings=*/true, wickets == kAllOut}),
                lastSideMargin, first - second);
}

Judgement Judge(const Scorebook& book) {
  return book.info().maxOvers > 0 ? JudgeLimitedOvers(book) : JudgeTest(book);
}
}  // namespace

// Recounts the innings from its deliveries in one pass, taking only names, the batting side and
// the card's size from the sheet. An innings not opened gives figures with nothing but its number
// set.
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
  // The stand for the first wicket, with no runs or balls yet and unbroken. Later stands are
  // numbered one above the wickets down.
  Partnership pair{1, 0, 0, true};
  for (const Delivery& ball : book.DeliveriesOf(inningsNumber)) {
    ++figures.balls;
    figures.runs += ball.runs;
    // A ball whose striker or bowler index is out of range still counts towards the innings, over
    // and stand totals; only the personal line is skipped.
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
    // Deliveries come in order, so a changed over number is enough to open a new summary.
    if (figures.overs.empty() || figures.overs.back().over != ball.over) {
      figures.overs.push_back({ball.over, 0, 0, 0});
    }
    OverSummary& over = figures.overs.back();
    ++over.balls;
    over.runs += ball.runs;
    ++pair.balls;
    pair.runs += ball.runs;
    // Handled after the ball's runs are added, so the score at the fall and the broken stand both
    // include this ball.
    if (ball.wicket) {
      ++over.wickets;
      ++figures.wickets;
      if (ball.striker < figures.batting.size()) {
        figures.batting[ball.striker].howOut =
            "b " + std::string(NameAt(sheet->bowlers, ball.bowler));
      }
      // The wicket count has already gone up, so the first to fall is numbered 1.
      figures.fallOfWickets.push_back({figures.wickets, figures.runs,
                                       std::string(NameAt(sheet->batters, ball.striker)), ball.over,
                                       ball.ball});
      pair.unbroken = false;
      // The finished stand is stored before the next one replaces it.
      figures.partnerships.push_back(pair);
      pair = {figures.wickets + 1, 0, 0, true};
    }
    // A six-ball over by one bowler without a run is a maiden.
    if (ball.ball == kBallsPerOver && over.balls == kBallsPerOver && over.runs == 0 &&
        ball.bowler < bowlers.size()) {
      ++bowlers[ball.bowler].maidens;
    }
  }
  // Two batters at the crease make an unbroken stand; none is left after the last wicket,
  // nor after a wicket off the innings' last ball.
  const int battersIn = BattersIn(book, *sheet);
  // With three wickets down and play going on, five batters are in and the current stand is added,
  // even at 0 runs off 0 balls. If the third wicket ended the innings, only four are in and it is
  // left out.
  if (battersIn == figures.wickets + 2) figures.partnerships.push_back(pair);
  for (int i = 0; i < static_cast<int>(figures.batting.size()); ++i) {
    BattingLine& line = figures.batting[static_cast<std::size_t>(i)];
    line.batted = Batted(i, battersIn, line.balls);
    // Only the dismissed have this text by now, so an empty one means the batter survived or never
    // went in.
    if (line.howOut.empty()) line.howOut = line.batted ? "not out" : "did not bat";
  }
  // Bowlers keep the sheet's order, and those who have not bowled a ball are left out.
  for (std::size_t i = 0; i < bowlers.size(); ++i) {
    if (bowlers[i].balls == 0) continue;
    bowlers[i].name = sheet->bowlers[i];
    figures.bowling.push_back(bowlers[i]);
  }
  return figures;
}

// An innings that is open but has no balls yet still counts while the match is in play. After a
// win by an innings, the empty fourth is dropped and three remain.
std::span<const InningsSheet> PlayedInnings(const Scorebook& book) {
  const auto sheets = book.innings();
  // A match is decided within its latest innings, so only an innings opened after that, the
  // last, can be unplayed.
  if (!sheets.empty() && sheets.back().balls == 0 && StateOf(book) != MatchState::InPlay) {
    return sheets.first(sheets.size() - 1);
  }
  return sheets;
}

bool Played(const Scorebook& book, int number) {
  for (const InningsSheet& sheet : PlayedInnings(book)) {
    if (sheet.number == number) return true;
  }
  return false;
}

bool InningsOver(const Scorebook& book, const InningsSheet& sheet) {
  const bool limited = book.info().maxOvers > 0;
  if (sheet.wickets >= kAllOut || (limited && sheet.balls >= LimitOf(book))) return true;
  // Compares addresses, so the sheet must be the book's own element: a copy would pass for an
  // earlier innings, and those are all over.
  return &sheet != Latest(book) || StateOf(book) != MatchState::InPlay;
}

int BattersIn(const Scorebook& book, const InningsSheet& sheet) {
  // Two openers and one more for each wicket, up to the whole side: three wickets down means five
  // batters.
  const int openersAndReplacements = std::min(sheet.wickets + 2, kAllOut + 1);
  const auto balls = book.DeliveriesOf(sheet.number);
  const bool endedOnWicket = !balls.empty() && balls.back().wicket && InningsOver(book, sheet);
  // A wicket that ends the innings brings nobody in, so one is taken off: three down gives four.
  // When all are out the cap has already left out the missing replacement.
  return endedOnWicket && sheet.wickets < kAllOut ? openersAndReplacements - 1
                                                  : openersAndReplacements;
}

MatchState StateOf(const Scorebook& book) { return Judge(book).state; }

std::optional<Margin> MarginOf(const Scorebook& book) {
  const Judgement judgement = Judge(book);
  // Neither a tie nor a match in play has a margin.
  if (judgement.state != MatchState::Won) return std::nullopt;
  return judgement.margin;
}

std::optional<Chase> ChaseOf(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  const bool limited = book.info().maxOvers > 0;
  // Only the last innings has a chase; the result is judged only then.
  if (latest == nullptr || latest->number != (limited ? 2 : 4)) return std::nullopt;
  // While in play the chasing side has not passed the other, so the runs needed below are at least
  // 1, and in a limited match so are the balls left.
  if (StateOf(book) != MatchState::InPlay) return std::nullopt;
  const int runs = TotalOf(book, latest->number);
  if (limited) {
    // One more than the first total: after 150 the target is 151, and at 105 off 90 of 120 balls
    // the side needs 46 from 30.
    const int target = TotalOf(book, 1) + 1;
    const int balls = BallsOf(book, 2);
    return Chase{target, target - runs, LimitOf(book) - balls};
  }
  // The first side's lead over the second side's earlier innings, plus one: 300 + 200 - 350 + 1 =
  // 151. A Test chase has no ball limit, so no balls left are given.
  const int target = TotalOf(book, 1) + TotalOf(book, 3) - TotalOf(book, 2) + 1;
  return Chase{target, target - runs, std::nullopt};
}

// Whole overs, then the odd balls, not a decimal fraction: 33 balls read "5.3".
std::string OversText(int balls) {
  return std::to_string(balls / kBallsPerOver) + "." + std::to_string(balls % kBallsPerOver);
}

std::string StrikeRateText(int runs, int balls) {
  // Runs per hundred balls, so 45 off 30 is 150.0. A batter who has faced nothing gets "-", which
  // also keeps zero from being the divisor.
  return balls > 0 ? std::string(ScoreText().Fixed(100LL * runs, balls, 1).view()) : "-";
}

std::string EconomyText(int runs, int balls) {
  return balls > 0 ? std::string(RateLine(runs, balls).view()) : "-";
}

// Wickets come before runs: 150 for 3 off 120 balls reads "3/150 (20.0 ov, RR 7.50)".
std::string TotalText(const InningsFigures& innings) {
  return std::to_string(innings.wickets) + "/" + std::to_string(innings.runs) + " (" +
         OversText(innings.balls) + " ov, RR " + EconomyText(innings.runs, innings.balls) + ")";
}

std::string FallOfWicketText(const FallOfWicket& fall) {
  return std::to_string(fall.wicket) + "-" + std::to_string(fall.score) + " (" + fall.batter +
         ", " + std::to_string(fall.over) + "." + std::to_string(fall.ball) + " ov)";
}

std::string MarginText(const Scorebook& book, const Margin& margin) {
  return std::string(MarginLine(book, margin).view());
}

ScoreText MarginLine(const Scorebook& book, const Margin& margin) {
  ScoreText text;
  text.Text(book.teamName(margin.winnerSide)).Text(" won by ");
  switch (margin.kind) {
    case Margin::Runs:
      AddCounted(text, margin.amount, "run");
      break;
    case Margin::InningsAndRuns:
      AddCounted(text.Text("an innings and "), margin.amount, "run");
      break;
    case Margin::Wickets:
      AddCounted(text, margin.amount, "wicket");
      // Only a limited-overs win carries the balls left, so a Test win by wickets ends at the
      // count.
      if (margin.ballsLeft) AddCounted(text.Text(" ("), *margin.ballsLeft, "ball").Text(" left)");
      break;
  }
  return text;
}

std::string TeamsText(const Scorebook& book) {
  return std::string(book.teamName(0)) + " v " + std::string(book.teamName(1));
}

std::string ChaseText(const Chase& chase) { return std::string(ChaseLine(chase).view()); }
std::string RatesText(const Scorebook& book) { return std::string(RatesLine(book).view()); }
std::string ThisOverText(const Scorebook& book) { return std::string(ThisOverLine(book).view()); }
std::string PartnershipText(const Scorebook& book) {
  return std::string(PartnershipLine(book).view());
}
std::string CommentaryText(const Scorebook& book) {
  return std::string(CommentaryLine(book).view());
}

std::string BallSymbol(const Delivery& ball) { return std::string(SymbolOf(ball)); }

// Runs per six-ball over. The balls must be above zero; EconomyText checks this before calling.
ScoreText RateLine(int runs, int balls) {
  return ScoreText().Fixed(static_cast<long long>(kBallsPerOver) * runs, balls, 2);
}

ScoreText ChaseLine(const Chase& chase) {
  ScoreText text;
  text.Text("Target ").Int(chase.target).Text(": need ");
  AddCounted(text, chase.needed, "run");
  if (chase.ballsLeft) AddCounted(text.Text(" from "), *chase.ballsLeft, "ball");
  return text;
}

ScoreText RatesLine(const Scorebook& book) { return RatesLine(book, ChaseOf(book)); }

// Takes a chase the caller has already worked out, so that the match is not judged a second time.
ScoreText RatesLine(const Scorebook& book, const std::optional<Chase>& chase) {
  const InningsSheet* latest = Latest(book);
  return latest != nullptr ? RatesLine(latest->runs, latest->balls, chase) : ScoreText();
}

ScoreText RatesLine(int runs, int balls, const std::optional<Chase>& chase) {
  ScoreText text;
  // No rate exists before the first ball, so the line stays empty.
  if (balls == 0) return text;
  text.Text("CRR ").Fixed(static_cast<long long>(kBallsPerOver) * runs, balls, 2);
  // The required rate needs a ball limit, so a Test never shows it. At 105 off 90 with 46 needed
  // from 30, the line reads "CRR 7.00  RRR 9.20".
  if (chase && chase->ballsLeft && *chase->ballsLeft > 0) {
    text.Text("  RRR ").Fixed(static_cast<long long>(kBallsPerOver) * chase->needed,
                              *chase->ballsLeft, 2);
  }
  return text;
}

// After a fourth ball this is the last four deliveries. A completed over is still returned in full
// until the next over's first ball. The span views the book's record rather than copying it.
std::span<const Delivery> OverInProgress(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  if (latest == nullptr) return {};
  // The latest innings' balls are the last in the record.
  const auto balls = book.deliveries().subspan(latest->firstDelivery);
  if (balls.empty()) return {};
  // Every ball counts (there are no extras), so the newest ball's number in its over is how
  // many balls of that over have been bowled: read every ball, without walking back.
  return balls.last(std::min<std::size_t>(balls.back().ball, balls.size()));
}

ScoreText ThisOverLine(const Scorebook& book) { return ThisOverLine(OverInProgress(book)); }

ScoreText ThisOverLine(std::span<const Delivery> over) {
  ScoreText text;
  text.Text("This over:");
  for (const Delivery& ball : over) text.Text(" ").Text(SymbolOf(ball));
  return text;
}

// The sheet keeps the current stand's runs and balls, so no deliveries are walked.
ScoreText PartnershipLine(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  return latest != nullptr ? PartnershipLine(latest->pairRuns, latest->pairBalls)
                           : PartnershipLine(0, 0);
}

ScoreText PartnershipLine(int runs, int balls) {
  ScoreText text;
  text.Text("Partnership ").Int(runs).Text(" (").Int(balls).Text(")");
  return text;
}

// Empty until the latest innings has its first ball; it does not fall back to the innings before.
ScoreText CommentaryLine(const Scorebook& book) {
  const InningsSheet* latest = Latest(book);
  if (latest == nullptr) return {};
  const auto balls = book.DeliveriesOf(latest->number);
  return balls.empty() ? ScoreText() : CommentaryLine(*latest, balls.back());
}

// The ball must belong to the sheet's innings, as its bowler and striker are indexes into that
// sheet's names.
ScoreText CommentaryLine(const InningsSheet& sheet, const Delivery& ball) {
  ScoreText text;
  // Prints the ball's own number, so the last ball of an over ends in ".6", where OversText would
  // move on to the next whole over.
  text.Int(ball.over).Text(".").Int(ball.ball).Text(" ");
  text.Text(NameAt(sheet.bowlers, ball.bowler)).Text(" to ");
  text.Text(NameAt(sheet.batters, ball.striker)).Text(", ");
  if (ball.wicket) {
    text.Text("OUT, bowled");
    return text;
  }
  switch (ball.runs) {
    case 0:
      text.Text("no run");
      break;
    case 4:
      text.Text("FOUR");
      break;
    case 6:
      text.Text("SIX");
      break;
    default:
      AddCounted(text, ball.runs, "run");
      break;
  }
  return text;
}

}  // namespace cricket::figures
