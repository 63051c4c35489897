#include "cards/Bowler.h"

#include "core/InningsCounts.h"
#include "core/Scoreline.h"
#include "core/Tags.h"
#include "platform/Platform.h"

namespace cricket {

void Bowler::Start() {
  ReadMatch();
  Name();
  if (nameText != nullptr) nameText->SetText(bowlerName_);
  // Only the figures read the controller's over.
  controller_ = team != nullptr && figuresText != nullptr ? InningsInCharge(platform()) : nullptr;
}

void Bowler::Name() { LookUpName(Side::Fielding, bowlPos_, bowlerName_, tagid::kBowler); }

void Bowler::Update() {
  // A card on a board nobody watches has nothing to show, and no tag of its ever will.
  if (figuresText == nullptr) {
    LeaveFrame();
    return;
  }
  ballsLeft_ = 6;
  if (gameObject().tagId() == tagid::kCurrentBowler && controller_ != nullptr) {
    ballsLeft_ = controller_->ballsLeft;
  }
  // The frame after an over's last ball, before the over is credited, reads as the whole over
  // it is ("1.0"), never as a sixth ball.
  const int balls = 6 - ballsLeft_;
  if (figuresText != nullptr) {
    figures_.Show(*figuresText, {wickets_, runsAgainst_, oversBowled_ + balls / 6, balls % 6});
  }
  // Nothing more to show until a ball or a change of bowler wakes the card.
  Sleep();
}

void Bowler::WriteFields(platform::FieldWriter& out) const {
  out.Text("bowlerName", bowlerName_);
  out.Int("bowlPos", bowlPos_);
  out.Bool("secondInnings", secondInnings);
  out.Int("wickets", wickets_);
  out.Int("runsAgainst", runsAgainst_);
  out.Int("oversBowled", oversBowled_);
  out.Int("ballsLeft", ballsLeft_);
}

}  // namespace cricket
