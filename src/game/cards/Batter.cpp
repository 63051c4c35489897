#include "cards/Batter.h"

#include "cards/Bowler.h"
#include "core/Scoreline.h"
#include "core/Tags.h"
#include "platform/Platform.h"
#include "result/Scorebook.h"
#include "setup/Rosters.h"

namespace cricket {

void Batter::Start() {
  ReadMatch();
  Name();
  if (nameText != nullptr) nameText->SetText(batterName_);
  // Room for the bowler's name now, so that showing the wicket later takes nothing from the heap.
  outMessage_.reserve(kLongestName);
  if (outText != nullptr) {
    outText->Reserve(kLongestName);
    outText->SetActive(false);
  }
  if (batPos_ == 1) {
    onStrike_ = true;
    gameObject().SetTag(tagid::kCurrentBatter);
  } else if (batPos_ == 2) {
    onStrike_ = false;
    gameObject().SetTag(tagid::kCurrentBatter);
  }
}

void Batter::Name() { LookUpName(Side::Batting, batPos_, batterName_, tagid::kBatter); }

void Batter::Update() {
  if (isOut_) Wickets();
  const bool atCrease = gameObject().tagId() == tagid::kCurrentBatter;
  // Only one striker: give up the strike while another batter at the crease holds it. A card
  // away from the crease is never on strike, so only the two at the crease need to look.
  if (atCrease && onStrike_) {
    platform().ForEachWithTag(tagid::kCurrentBatter, [this](platform::GameObject& other) {
      if (&other == &gameObject()) return;
      if (const auto* card = other.GetComponent<Batter>(); card != nullptr && card->onStrike_) {
        onStrike_ = false;
      }
    });
  }
  const platform::Color* color = !atCrease   ? &kIdleBatterColor
                                 : onStrike_ ? &kStrikerColor
                                             : &kNonStrikerColor;
  if (background != nullptr && color != shownColor_) {
    shownColor_ = color;
    background->SetColor(*color);
  }
  if (figuresText != nullptr) figures_.Show(*figuresText, {runs_, ballsFaced_});
  // Nothing more to show until a ball, a change of ends or a wicket wakes the card.
  Sleep();
}

ScoreText Batter::Figures(const std::array<int, 2>& runsBalls) {
  ScoreText text;
  text.Int(runsBalls[0]).Text(" (").Int(runsBalls[1]).Text(")");
  return text;
}

void Batter::Wickets() {
  if (!isOut_) return;
  auto& p = platform();
  onStrike_ = false;
  gameObject().SetTag(tagid::kOutBatter);
  const platform::GameObject* partnerObject = p.FindWithTag(tagid::kCurrentBatter);
  const Batter* partner =
      partnerObject != nullptr ? partnerObject->GetComponent<Batter>() : nullptr;
  // One dismissal brings in one batter: the first waiting who follows either at the crease.
  Batter* next = nullptr;
  p.ForEachWithTag(tagid::kBatter, [&](platform::GameObject& object) {
    if (next != nullptr) return;
    auto* card = object.GetComponent<Batter>();
    if (card != nullptr && (card->batPos_ == batPos_ + 1 ||
                            (partner != nullptr && card->batPos_ == partner->batPos_ + 1))) {
      next = card;
    }
  });
  if (next != nullptr) {
    // The new batter takes guard at the striker's end, unless the over has ended since the
    // wicket and the partner has already taken the strike.
    // Its new tag wakes the card.
    next->onStrike_ = partner == nullptr || !partner->onStrike_;
    next->gameObject().SetTag(tagid::kCurrentBatter);
  }
  outMessage_.assign(TakenBy());
  if (outText != nullptr) {
    outText->SetActive(true);
    outText->SetText(outMessage_);
  }
  isOut_ = false;
}

std::string_view Batter::TakenBy() const {
  // The record knows who bowled the ball; by now the ball may have passed to the next over's
  // bowler, so the current bowler is only asked when there is no record.
  if (const Scorebook* book = FindScorebook(platform());
      book != nullptr && !book->innings().empty()) {
    const InningsSheet& sheet = book->innings().back();
    const auto balls = book->DeliveriesOf(sheet.number);
    for (auto ball = balls.rbegin(); ball != balls.rend(); ++ball) {
      if (ball->wicket && ball->striker + 1 == batPos_ && ball->bowler < sheet.bowlers.size()) {
        return sheet.bowlers[ball->bowler];
      }
    }
  }
  const auto* object = platform().FindWithTag(tagid::kCurrentBowler);
  const Bowler* bowler = object != nullptr ? object->GetComponent<Bowler>() : nullptr;
  return bowler != nullptr ? bowler->name() : std::string_view();
}

void Batter::WriteFields(platform::FieldWriter& out) const {
  out.Text("batterName", batterName_);
  out.Int("batPos", batPos_);
  out.Bool("onStrike", onStrike_);
  out.Int("runs", runs_);
  out.Int("ballsFaced", ballsFaced_);
  out.Bool("secondInnings", secondInnings);
  out.Bool("isOut", isOut_);
  out.Text("outMessage", outMessage_);
}

}  // namespace cricket
