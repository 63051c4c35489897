/*
 * Shows a bowler's name once at the start and brings the card's figures up to date on each Update.
 * Only the card tagged as the current bowler asks the scorer for the balls left in the over; any
 * other card counts as having none bowled in a part over.
 */
#include "cards/Bowler.h"

#include "innings/ODIScoring.h"
#include "innings/Scoreline.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"
#include "match/Tags.h"
#include "match/Teams.h"
#include "platform/Platform.h"

namespace cricket {

void Bowler::Start() {
  ReadMatch();
  Name();
  if (nameText != nullptr) nameText->SetText(bowlerName);
}

void Bowler::Name() { LookUpName(Side::Fielding, bowlPos, bowlerName, tagid::kBowler); }

void Bowler::Update() {
  // Six left means no balls of an over bowled, which stands when no controller is found below.
  ballsLeft = 6;
  if (gameObject().tagId() == tagid::kCurrentBowler && team != nullptr) {
    if (const auto* scorer = platform().FindWithTag(tagid::kScorer)) {
      // Each format keeps its innings in a different component, so the team's flags choose which
      // one to ask. If several flags were set, the last match would count.
      const InningsController* controller = nullptr;
      if (team->bbl || team->ipl) controller = scorer->GetComponent<Scoring>();
      if (team->odi) controller = scorer->GetComponent<ODIScoring>();
      if (team->test) controller = scorer->GetComponent<TestScoring>();
      if (controller != nullptr) ballsLeft = controller->ballsLeft;
    }
  }
  if (figuresText != nullptr) {
    // The last number is the balls bowled in this over: with 4 left, 6 - 4 gives 2.
    figuresText->SetText(Scoreline(wickets, runsAgainst, oversBowled, 6 - ballsLeft).view());
  }
}

// Writes the stored values without refreshing them, so ballsLeft is as fresh as the last Update.
void Bowler::WriteFields(platform::FieldWriter& out) const {
  out.Text("bowlerName", bowlerName);
  out.Int("bowlPos", bowlPos);
  out.Bool("secondInnings", secondInnings);
  out.Int("wickets", wickets);
  out.Int("runsAgainst", runsAgainst);
  out.Int("oversBowled", oversBowled);
  out.Int("ballsLeft", ballsLeft);
}

}  // namespace cricket
