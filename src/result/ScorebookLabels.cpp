/*
 * Keeps a set of optional labels in step with the match's scorebook. Start looks the book up and
 * writes the sides once; from then on Update compares the book's revision and the result message's
 * visibility with what was last drawn, and calls Draw only on a difference. A text that comes back
 * empty hides its label.
 */
#include "result/ScorebookLabels.h"

#include "platform/Platform.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"

namespace cricket {

namespace {
// Shows the label with the text, or hides it when the text is empty.
void Show(platform::Label* label, std::string_view text) {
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
         {teams, chase, rates, thisOver, partnership, commentary, margin}) {
      if (label != nullptr) label->SetActive(false);
    }
    return;
  }
  const bool resultShown = result != nullptr && result->activeInHierarchy();
  // A book still at revision 0 with no result showing matches the values the fields start with, so
  // drawnOnce_ is what lets the first draw through.
  if (drawnOnce_ && book_->revision() == drawnRevision_ && resultShown == drawnResult_) return;
  drawnOnce_ = true;
  drawnRevision_ = book_->revision();
  drawnResult_ = resultShown;
  Draw();
}

void ScorebookLabels::Draw() {
  const std::optional<figures::Chase> now = figures::ChaseOf(*book_);
  Show(chase, now ? figures::ChaseLine(*now).view() : std::string_view());
  Show(rates, figures::RatesLine(*book_, now).view());
  Show(thisOver, figures::ThisOverLine(*book_).view());
  Show(partnership, figures::PartnershipLine(*book_).view());
  Show(commentary, figures::CommentaryLine(*book_).view());
  DrawMargin();
}

void ScorebookLabels::DrawMargin() {
  // The margin goes with the result message, and a tie has none.
  if (margin == nullptr) return;
  // Reads the flag Update stored just before calling Draw, so the margin agrees with the state
  // remembered as drawn.
  const std::optional<figures::Margin> won =
      drawnResult_ ? figures::MarginOf(*book_) : std::nullopt;
  Show(margin, won ? figures::MarginLine(*book_, *won).view() : std::string_view());
}

void ScorebookLabels::WriteFields(platform::FieldWriter& out) const {
  out.Int("drawnRevision", static_cast<int>(drawnRevision_));
  out.Bool("drawnResult", drawnResult_);
}

}  // namespace cricket
