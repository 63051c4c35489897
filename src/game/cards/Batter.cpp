#include "cards/Batter.h"

#include "cards/Bowler.h"
#include "innings/Scoreline.h"
#include "match/Tags.h"
#include "platform/Platform.h"
#include "result/Scorebook.h"

namespace cricket {

void Batter::Start() {
  ReadMatch();
  Name();
  if (nameText != nullptr) nameText->SetText(batterName);
  if (outText != nullptr) outText->SetActive(false);
  if (batPos == 1) {
    onStrike = true;
    gameObject().SetTag(tagid::kCurrentBatter);
  } else if (batPos == 2) {
    onStrike = false;
    gameObject().SetTag(tagid::kCurrentBatter);
  }
}

void Batter::Name() { LookUpName(Side::Batting, batPos, batterName, tagid::kBatter); }

void Batter::Update() {
  if (isOut) Wickets();
  const bool atCrease = gameObject().tagId() == tagid::kCurrentBatter;
  // Only one striker: give up the strike while another batter at the crease holds it. A card
  // away from the crease is never on strike, so only the two at the crease need to look.
  if (atCrease && onStrike) {
    platform().ForEachWithTag(tagid::kCurrentBatter, [this](platform::GameObject& other) {
      if (&other == &gameObject()) return;
      if (const auto* card = other.GetComponent<Batter>(); card != nullptr && card->onStrike) {
        onStrike = false;
      }
    });
  }
  const platform::Color* color = !atCrease  ? &kIdleBatterColor
                                 : onStrike ? &kStrikerColor
                                            : &kNonStrikerColor;
  if (background != nullptr && color != shownColor_) {
    shownColor_ = color;
    background->SetColor(*color);
  }
  if (figuresText != nullptr) figures_.Show(*figuresText, {runs, ballsFaced});
  // Nothing more to show until a ball, a change of ends or a wicket wakes the card.
  Sleep();
}

ScoreText Batter::Figures(const std::array<int, 2>& runsBalls) {
  ScoreText text;
  text.Int(runsBalls[0]).Text(" (").Int(runsBalls[1]).Text(")");
  return text;
}

void Batter::Wickets() {
  if (!isOut) return;
  auto& p = platform();
  onStrike = false;
  gameObject().SetTag(tagid::kOutBatter);
  const auto waiting = p.FindAllWithTag(tagid::kBatter);
  const platform::GameObject* partnerObject = p.FindWithTag(tagid::kCurrentBatter);
  const Batter* partner =
      partnerObject != nullptr ? partnerObject->GetComponent<Batter>() : nullptr;
  for (platform::GameObject* object : waiting) {
    auto* next = object->GetComponent<Batter>();
    if (next == nullptr) continue;
    const bool follows =
        next->batPos == batPos + 1 || (partner != nullptr && next->batPos == partner->batPos + 1);
    if (!follows) continue;
    // The new batter takes guard at the striker's end, unless the over has ended since the
    // wicket and the partner has already taken the strike.
    next->onStrike = partner == nullptr || !partner->onStrike;
    object->SetTag(tagid::kCurrentBatter);
    break;  // one dismissal brings in one batter
  }
  // The batters at the crease settle the strike between them again.
  WakeBattersAtCrease(p);
  outMessage = TakenBy();
  if (outText != nullptr) {
    outText->SetActive(true);
    outText->SetText(outMessage);
  }
  isOut = false;
}

std::string Batter::TakenBy() const {
  // The record knows who bowled the ball; by now the ball may have passed to the next over's
  // bowler, so the current bowler is only asked when there is no record.
  if (const Scorebook* book = FindScorebook(platform());
      book != nullptr && !book->innings().empty()) {
    const InningsSheet& sheet = book->innings().back();
    const auto balls = book->DeliveriesOf(sheet.number);
    for (auto ball = balls.rbegin(); ball != balls.rend(); ++ball) {
      if (ball->wicket && ball->striker + 1 == batPos && ball->bowler < sheet.bowlers.size()) {
        return sheet.bowlers[ball->bowler];
      }
    }
  }
  const auto* object = platform().FindWithTag(tagid::kCurrentBowler);
  const Bowler* bowler = object != nullptr ? object->GetComponent<Bowler>() : nullptr;
  return bowler != nullptr ? bowler->bowlerName : std::string();
}

void WakeBattersAtCrease(const platform::Platform& platform) {
  platform.ForEachWithTag(tagid::kCurrentBatter, [](platform::GameObject& object) {
    if (Batter* card = object.GetComponent<Batter>()) card->Wake();
  });
}

void Batter::WriteFields(platform::FieldWriter& out) const {
  out.Text("batterName", batterName);
  out.Int("batPos", batPos);
  out.Bool("onStrike", onStrike);
  out.Int("runs", runs);
  out.Int("ballsFaced", ballsFaced);
  out.Bool("secondInnings", secondInnings);
  out.Bool("isOut", isOut);
  out.Text("outMessage", outMessage);
}

}  // namespace cricket
