#include "innings/InningsController.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "cards/Batter.h"
#include "cards/Bowler.h"
#include "core/Captaincy.h"
#include "core/Scoreline.h"
#include "result/Scorebook.h"
#include "result/Winning.h"
#include "setup/Rosters.h"

namespace cricket {

namespace {
Bowler* BowlerOf(platform::GameObject* object) { return object->GetComponent<Bowler>(); }

}  // namespace

InningsController::InningsController(const FormatRules& rules) : InningsCounts(rules) {}

void InningsController::KeepDiceIn(std::initializer_list<int*> fields) {
  assert(fields.size() == rules().dice.count);
  std::copy(fields.begin(), fields.end(), rolls_.begin());
}

void InningsController::BowlBall() {
  auto& p = platform();
  const int batting = secondInnings ? 1 : 0;
  const Dice& dice = captaincy != nullptr ? captaincy->DiceFor(rules(), batting) : rules().dice;
  platform::DebugLog* dieLog = rules().logsFirstDie && p.log().keeps() ? &p.log() : nullptr;
  const Ball ball = RollDice(dice, rolls_, p.random(), dieLog, thrown_);
  ApplyBall(ball);
  --ballsLeft;
  refreshDue_ = true;
  if (ball.kind == Ball::Wicket && captaincy != nullptr && !InningsOver()) {
    captaincy->Ask(CaptainMoment::AfterWicket);
  }
}

bool InningsController::OverChangeDue() const {
  return !InningsOver() && (startBowler || ballsLeft == 0);
}

bool InningsController::MayBowlNext(int position) const {
  // The bowler of the over just ended still holds the ball until the change: the cards
  // tagged "Bowler" are the others.
  const int quota = rules().overQuota;
  bool may = false;
  platform().ForEachWithTag(tagid::kBowler, [&](platform::GameObject& object) {
    const Bowler* card = BowlerOf(&object);
    if (card != nullptr && card->position() == position &&
        (quota == 0 || card->oversBowled() < quota)) {
      may = true;
    }
  });
  return may;
}

int InningsController::PickForNextOver() {
  if (captaincy == nullptr || !captaincy->on) return 0;
  // The change after the innings' last ball starts no over: nobody is asked.
  const bool lastOver =
      rules().maxOvers > 0 && oversBowled + (startBowler ? 0 : 1) >= rules().maxOvers;
  if (wickets == kWicketsPerInnings || lastOver) {
    captaincy->nextBowler = 0;
    return 0;
  }
  captaincy->Ask(CaptainMoment::OverStart);
  const int pick = captaincy->nextBowler;
  captaincy->nextBowler = 0;
  return pick != 0 && MayBowlNext(pick) ? pick : 0;
}

void InningsController::GiveOverTo(int position) {
  if (position == 0) return;
  auto& p = platform();
  platform::GameObject* drawn = p.FindWithTag(tagid::kCurrentBowler);
  if (drawn != nullptr) {
    if (const Bowler* card = BowlerOf(drawn); card != nullptr && card->position() == position) {
      return;
    }
  }
  platform::GameObject* picked = nullptr;
  p.ForEachWithTag(tagid::kBowler, [&](platform::GameObject& object) {
    if (const Bowler* card = BowlerOf(&object); card != nullptr && card->position() == position) {
      picked = &object;
    }
  });
  if (picked == nullptr) return;
  if (drawn != nullptr) drawn->SetTag(tagid::kBowler);
  picked->SetTag(tagid::kCurrentBowler);
}

void InningsController::ResetInnings() {
  // Room for a whole bowling side: an over change then never waits on the heap.
  bowlerCandidates_.reserve(kBowlers);
  wickets = 0;
  ballsLeft = 0;
  oversBowled = 0;
  teamOneRuns = 0;
  creditedRuns_ = 0;
  startBowler = true;
  refreshDue_ = true;
  if (nextInnings != nullptr) nextInnings->SetActive(false);
  // The winner object may sleep until the innings that can decide the match begins.
  WakeWinning();
}

void InningsController::RunsRefresh() {
  // The cards' runs change only where a ball is credited, so their sum is kept there.
  teamOneRuns += creditedRuns_;
  totalRuns = teamOneRuns;
  teamOneRuns = 0;
}

void InningsController::LookUpWinning() const {
  // The winner object keeps its tag for the whole match: only objects coming, going, showing
  // or hiding can change what the lookup finds.
  const auto& p = platform();
  winningAt_ = p.visibility();
  platform::GameObject* winner = p.FindWithTag(tagid::kWinner);
  winning_ = winner != nullptr ? winner->GetComponent<Winning>() : nullptr;
}

void InningsController::WakeWinning() const {
  if (Winning* winning = FindWinning()) winning->Wake();
}

void InningsController::LookUpBowler() const {
  platform::GameObject* object = platform().FindWithTag(tagid::kCurrentBowler);
  bowler_ = object != nullptr ? BowlerOf(object) : nullptr;
}

void InningsController::LookUpCrease() const {
  crease_.count = 0;
  platform().ForEachWithTag(tagid::kCurrentBatter, [this](platform::GameObject& object) {
    Batter* card = object.GetComponent<Batter>();
    if (card != nullptr && crease_.count < crease_.cards.size())
      crease_.cards[crease_.count++] = card;
  });
}

bool InningsController::ReadyToBowl() {
  if (InningsOver()) {
    isSimulating = false;
    return false;
  }
  // The opening bowler or the next over is still to be settled by the next refresh.
  if (startBowler || ballsLeft <= 0) return false;
  // A dismissed batter stays at the crease until his card has shown the wicket. Only a wicket
  // credited here makes a card wait, so the cards are looked at only after one.
  if (wicketToShow_ && DismissalPending()) return false;
  RunsRefresh();
  if (Winning* winning = FindWinning(); winning != nullptr && winning->Decided()) {
    isSimulating = false;
    return false;
  }
  return true;
}

bool InningsController::DismissalPending() {
  const Crease& crease = AtCrease();
  bool pending = false;
  for (std::size_t i = 0; i < crease.count; ++i) pending |= crease.cards[i]->isOut();
  wicketToShow_ = pending;
  return pending;
}

void InningsController::SetTimeline(const std::array<platform::Label*, 12>& labels) {
  timeline_ = labels;
  hasTimeline_ = std::any_of(labels.begin(), labels.end(), [](auto* l) { return l != nullptr; });
}

void InningsController::PushTimeline(std::string_view symbol) {
  // The newest ball takes the place before the last newest, in both copies of the ring; the
  // labels show the ring from there, so the older balls move one label along.
  newestBall_ = newestBall_ == 0 ? kTimeline - 1 : newestBall_ - 1;
  BallSymbol newest;
  newest.size = static_cast<std::uint8_t>(std::min(symbol.size(), newest.text.size()));
  for (std::size_t k = 0; k < newest.size; ++k) newest.text[k] = symbol[k];
  timelineBalls_[newestBall_] = newest;
  timelineBalls_[newestBall_ + kTimeline] = newest;
  const BallSymbol* balls = &timelineBalls_[newestBall_];
  // Twelve labels on every ball of a simulated match: unrolled, each costs a handful of steps.
#pragma GCC unroll 12
  for (std::size_t i = 0; i < kTimeline; ++i) {
    if (timeline_[i] != nullptr) timelineSlots_[i].Feed(*timeline_[i], balls[i]);
  }
}

void InningsController::WriteBall(const BallSymbol& ball, std::string& text) {
  text.assign(ball.text.data(), ball.size);
}

void InningsController::ApplyBall(const Ball& ball) {
  Bowler* bowler = CurrentBowler();
  const Batter* striker = nullptr;
  const Batter* partner = nullptr;
  const Crease& crease = AtCrease();
  for (std::size_t i = 0; i < crease.count; ++i) {
    Batter* card = crease.cards[i];
    if (!card->onStrike()) {
      if (partner == nullptr) partner = card;
      continue;
    }
    // Should two cards both hold the strike, each is credited; the first is the striker.
    if (striker == nullptr) {
      striker = card;
    } else if (partner == nullptr) {
      partner = card;
    }
    const int runs = ball.kind == Ball::Runs ? ball.runs : 0;
    card->Face(runs);
    creditedRuns_ += runs;
    if (ball.kind == Ball::Wicket) {
      card->Dismiss();
      wicketToShow_ = true;
    }
  }
  // The bowler's card shows this over's balls as well as his runs and wickets.
  if (bowler != nullptr) bowler->Charge(ball.kind == Ball::Runs ? ball.runs : 0);
  if (ball.kind == Ball::Wicket) {
    ++wickets;
    if (bowler != nullptr) bowler->TakeWicket();
  }
  RecordBall(ball, striker, partner, bowler);
  // A board nobody watches has no timeline: nothing would read its symbols.
  if (hasTimeline_) {
    switch (ball.kind) {
      case Ball::Runs:
        PushTimeline(ScoreText().Int(ball.runs).view());
        break;
      case Ball::Wicket:
        PushTimeline("W");
        break;
      default:
        PushTimeline("-");
        break;
    }
  }
  if (ball.changesEnds) ChangeEnds();
}

void InningsController::RecordBall(const Ball& ball, const Batter* striker, const Batter* partner,
                                   const Bowler* bowler) {
  // The match's scorebook outlives this scene, so one look-up serves the whole innings.
  if (book_ == nullptr) book_ = FindScorebookToWrite(platform());
  Scorebook* book = book_;
  if (book == nullptr || book->innings().empty()) return;
  const auto index = [](int position) { return static_cast<std::uint8_t>(position - 1); };
  Delivery delivery;
  delivery.innings = static_cast<std::uint8_t>(book->innings().back().number);
  delivery.over = static_cast<std::uint16_t>(oversBowled);
  delivery.ball = static_cast<std::uint8_t>(kBallsPerOver + 1 - ballsLeft);
  if (striker != nullptr) delivery.striker = index(striker->position());
  if (partner != nullptr) delivery.nonStriker = index(partner->position());
  if (bowler != nullptr) delivery.bowler = index(bowler->position());
  delivery.runs = static_cast<std::uint8_t>(ball.kind == Ball::Runs ? ball.runs : 0);
  delivery.wicket = ball.kind == Ball::Wicket;
  book->Record(delivery, thrown_);
}

void InningsController::ChangeEnds() {
  const Crease& crease = AtCrease();
  for (std::size_t i = 0; i < crease.count; ++i) crease.cards[i]->SwapStrike();
}

void InningsController::ChooseFirstBowler() {
  const int pick = PickForNextOver();
  chooseBowler = platform().random().Range(1, 7);
  for (platform::GameObject* object : platform().FindAllWithTag(tagid::kBowler)) {
    if (const Bowler* card = BowlerOf(object);
        card != nullptr && card->position() == chooseBowler) {
      object->SetTag(tagid::kCurrentBowler);
    }
  }
  GiveOverTo(pick);
  ballsLeft = kBallsPerOver;
  startBowler = false;
}

void InningsController::ChangeOverWithQuota() {
  auto& p = platform();
  const int quota = rules().overQuota;
  const int captainsPick = PickForNextOver();
  Bowler* finishedCard = CurrentBowler();
  // The bowler with the ball is the first object tagged so, and only his card counts here.
  platform::GameObject* finished =
      finishedCard != nullptr ? &finishedCard->gameObject() : p.FindWithTag(tagid::kCurrentBowler);
  if (finishedCard != nullptr) finishedCard->OverBowled();
  // Who may take the ball: the fielding side's cards still under the quota, in the order
  // they were made. Their counts stay put while the bowler is drawn, so they are read once.
  std::vector<BowlerCandidate>& candidates = bowlerCandidates_;
  candidates.clear();
  p.ForEachWithTag(tagid::kBowler, [&](platform::GameObject& object) {
    if (const Bowler* card = BowlerOf(&object); card != nullptr && card->oversBowled() < quota) {
      candidates.push_back({&object, card});
    }
  });
  const auto drawOver = [&] {
    chooseBowler = p.random().Range(1, 7);
    for (const BowlerCandidate& candidate : candidates) {
      if (candidate.card->position() == chooseBowler) {
        candidate.object->SetTag(tagid::kCurrentBowler);
        foundBowler = true;
      }
    }
  };
  // The candidate with the lowest bowling position, leaving out `excluded`.
  const auto lowestPosition = [&](const platform::GameObject* excluded) {
    const BowlerCandidate* pick = nullptr;
    for (const BowlerCandidate& candidate : candidates) {
      if (candidate.object == excluded) continue;
      if (pick == nullptr || candidate.card->position() < pick->card->position()) {
        pick = &candidate;
      }
    }
    return pick;
  };
  // The first draw cannot give the ball straight back to the bowler who has just finished.
  if (finished != nullptr) finished->SetTag(tagid::kBowler);
  drawOver();
  if (!foundBowler) {
    // From the second draw on he is a candidate again, in his place among the cards.
    if (finishedCard != nullptr && finishedCard->oversBowled() < quota) {
      const auto later = std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) {
        return c.object->serial() > finished->serial();
      });
      candidates.insert(later, {finished, finishedCard});
    }
    for (int draw = 2; draw <= rules().bowlerDraws && !foundBowler; ++draw) drawOver();
    // Ten unlucky draws: hand the ball to the lowest position still under the quota,
    // someone other than the last bowler if anyone is.
    if (!foundBowler) {
      const BowlerCandidate* pick = lowestPosition(finished);
      if (pick == nullptr) pick = lowestPosition(nullptr);
      if (pick != nullptr) pick->object->SetTag(tagid::kCurrentBowler);
    }
  }
  GiveOverTo(captainsPick);
  // Bowl is shown once the new bowler has the ball; nothing reads it while he is chosen.
  if (bowlButton != nullptr) bowlButton->SetActive(true);
  ++oversBowled;
  ChangeEnds();
  ballsLeft = kBallsPerOver;
  foundBowler = false;
}

void InningsController::DrawScoreline() {
  if (figuresText == nullptr) return;
  scoreline_.Show(*figuresText, {wickets, totalRuns, oversBowled, kBallsPerOver - ballsLeft});
}

void InningsController::DrawTarget(bool shown) {
  if (targetText == nullptr) return;
  targetText->SetActive(shown);
  if (!shown) return;
  if (const Winning* winning = FindWinning()) targetText->SetText(winning->targetString);
}

void InningsController::CloseInnings(bool showNextInnings) {
  platform::Button* simulate = SimulateButton();
  if (showNextInnings) {
    if (nextInnings != nullptr) nextInnings->SetActive(true);
    if (Winning* winning = FindWinning()) winning->TargetText();
  }
  if (bowlButton != nullptr) bowlButton->SetActive(false);
  if (simulate != nullptr) simulate->SetActive(false);
}

}  // namespace cricket
