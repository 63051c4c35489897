/*
 * Refreshes the labels beside the scoreboard when the scorebook's revision or the visibility of
 * the result message changes. Start looks the book up and writes the team names once; Update
 * compares both values with those last drawn and calls Draw. Draw hands most lines only their
 * numbers, and the Write functions turn them into text later, so those numbers must still hold by
 * then. The margin is the exception and is written at once.
 */
#include "result/ScorebookLabels.h"

#include "platform/Platform.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"

namespace cricket {

namespace {
// Shows the label with the text, or hides it when the text is empty.
void ShowNow(platform::Label* label, std::string_view text) {
  if (label == nullptr) return;
  label->SetActive(!text.empty());
  if (!text.empty()) label->SetText(text);
}
}  // namespace

void ScorebookLabels::Start() {
  book_ = FindScorebook(platform());
  if (teams != nullptr && book_ != nullptr) teams->SetText(figures::TeamsText(*book_));
  Update();
}

void ScorebookLabels::Update() {
  if (book_ == nullptr) {
    for (platform::Label* label :
         {teams, chase, rates, thisOver, partnership, commentary, dice, margin}) {
      if (label != nullptr) label->SetActive(false);
    }
    return;
  }
  const bool resultShown = result != nullptr && result->activeInHierarchy();
  // A fresh book has revision 0 and no result, just like the initial drawn values; without
  // drawnOnce_ the first draw would be skipped.
  if (drawnOnce_ && book_->revision() == drawnRevision_ && resultShown == drawnResult_) return;
  drawnOnce_ = true;
  drawnRevision_ = book_->revision();
  drawnResult_ = resultShown;
  Draw();
}

template <class Feed, class Numbers>
void ScorebookLabels::Show(platform::Label* label, bool shown, Feed& line, const Numbers& numbers) {
  if (label == nullptr) return;
  label->SetActive(shown);
  if (!shown) return;
  line.Feed(*label, numbers);
}

void ScorebookLabels::Draw() {
  const std::optional<figures::Chase> now = figures::ChaseOf(*book_);
  const auto& sheets = book_->innings();
  const InningsSheet* latest = sheets.empty() ? nullptr : &sheets.back();
  // False also when a new innings is open but has no ball yet; it guards both the null sheet and
  // the `last - 1` below.
  const bool bowled = latest != nullptr && latest->balls > 0;
  const std::size_t last = book_->deliveries().size();
  const std::span<const Delivery> over = figures::OverInProgress(*book_);
  Show(chase, now.has_value(), chaseLine_, now.value_or(figures::Chase{}));
  Show(rates, bowled, ratesLine_,
       RatesNumbers{bowled ? latest->runs : 0, bowled ? latest->balls : 0, now});
  // The over is the tail of the record: with 20 balls recorded and 2 in this over, it starts at
  // index 18. Indexes are kept rather than the span, because the list may move as it grows.
  Show(thisOver, true, thisOverLine_, BallsNumbers{book_, 0, last - over.size(), over.size()});
  Show(partnership, true, partnershipLine_,
       latest != nullptr ? PartnershipNumbers{latest->pairRuns, latest->pairBalls}
                         : PartnershipNumbers{});
  if (bowled) {
    // The record's last ball belongs to the last sheet once that sheet has a ball, so the two
    // indexes match.
    Show(commentary, true, commentaryLine_, BallsNumbers{book_, sheets.size() - 1, last - 1, 1});
  } else {
    Show(commentary, false, commentaryLine_, BallsNumbers{});
  }
  // The dice go with the ball the commentary describes.
  Show(dice, bowled && book_->lastDice().count > 0, diceLine_, book_->lastDice());
  DrawMargin();
}

ScoreText ScorebookLabels::WriteChase(const figures::Chase& chase) {
  return figures::ChaseLine(chase);
}

ScoreText ScorebookLabels::WriteRates(const RatesNumbers& rates) {
  return figures::RatesLine(rates.runs, rates.balls, rates.chase);
}

ScoreText ScorebookLabels::WriteThisOver(const BallsNumbers& over) {
  return figures::ThisOverLine(over.book->deliveries().subspan(over.first, over.count));
}

ScoreText ScorebookLabels::WritePartnership(const PartnershipNumbers& pair) {
  return figures::PartnershipLine(pair.runs, pair.balls);
}

ScoreText ScorebookLabels::WriteCommentary(const BallsNumbers& ball) {
  // `innings` here is an index from 0 into the sheets, not the innings number.
  return figures::CommentaryLine(ball.book->innings()[ball.innings],
                                 ball.book->deliveries()[ball.first]);
}

ScoreText ScorebookLabels::WriteDice(const DiceThrow& thrown) {
  ScoreText text;
  text.Text("Dice:");
  for (std::size_t i = 0; i < thrown.count; ++i) text.Text(" ").Int(thrown.values[i]);
  return text;
}

void ScorebookLabels::DrawMargin() {
  // The margin goes with the result message, and a tie has none.
  if (margin == nullptr) return;
  // Update sets drawnResult_ before Draw, so this is the current frame's state.
  const std::optional<figures::Margin> won =
      drawnResult_ ? figures::MarginOf(*book_) : std::nullopt;
  // The view is of a temporary that lasts until ShowNow returns, so the text must be used within
  // the call.
  ShowNow(margin, won ? figures::MarginLine(*book_, *won).view() : std::string_view());
}

void ScorebookLabels::WriteFields(platform::FieldWriter& out) const {
  out.Int("drawnRevision", static_cast<int>(drawnRevision_));
  out.Bool("drawnResult", drawnResult_);
}

}  // namespace cricket
