/*
 * Puts a captain, the player or a computer policy, in charge of each side and carries the choices
 * into the shared cricket::Captaincy. SetCaptains or SetMode must come before the match has a
 * record. From then on computers choose when the game calls back through Asker, and the player
 * through the Choose and Hold methods, which refuse whatever is not the player's to decide.
 * Intents and plans are indexed by side, 0 or 1, so the fielding side is 1 - batting. Choices are
 * noted in a list kept for one match, and the player's also go to the journal when there is one.
 */
#include "session/CaptainDesk.h"

#include <string>

#include "core/Captaincy.h"
#include "core/InningsCounts.h"
#include "platform/Platform.h"
#include "result/Scorebook.h"
#include "session/Journal.h"
#include "session/MatchState.h"
#include "session/Record.h"
#include "session/Refusal.h"
#include "session/Seed.h"

namespace session {

namespace {

constexpr int kBallsPerOver = 6;
constexpr int kBowlerCards = 6;
// Salts the computer captains' dice apart from the match's and the forecast's.
constexpr std::uint64_t kCaptainStream = 0x6361707461696eULL;

// These four conversions go by number alone, so the session's enums and the game's must list their
// values in the same order.
cricket::Intent GameIntent(Intent intent) { return static_cast<cricket::Intent>(intent); }
cricket::Plan GamePlan(Plan plan) { return static_cast<cricket::Plan>(plan); }
Intent ShownIntent(cricket::Intent intent) { return static_cast<Intent>(intent); }
Plan ShownPlan(cricket::Plan plan) { return static_cast<Plan>(plan); }

// The seed of a computer captain's dice at one moment of the match of `matchSeed`: the same
// moment of the same match always rolls the same.
std::uint64_t CaptainSeed(std::uint64_t matchSeed, const MatchState& state, int side,
                          bool overStart) {
  // Each part has its own bits: the innings from bit 40, the balls from bit 8, the side at bit 1,
  // the over start at bit 0. Innings 2 after 30 balls, side 1, at an over start gives
  // 2199023255552 + 7680 + 2 + 1 = 2199023263235.
  const auto place = static_cast<std::uint64_t>(state.innings) << 40 |
                     static_cast<std::uint64_t>(state.ballsBowled()) << 8 |
                     static_cast<std::uint64_t>(side) << 1 | (overStart ? 1U : 0U);
  return DerivedSeed(matchSeed ^ kCaptainStream, place);
}

}  // namespace

// The desk's end of the game's callback. The desk owns it, so the reference it holds cannot
// outlive the desk.
class CaptainDesk::Asker : public cricket::Captaincy::Captains {
 public:
  explicit Asker(CaptainDesk& desk) : desk_(desk) {}
  void Choose(cricket::Captaincy&, cricket::CaptainMoment moment) override {
    desk_.OnMoment(moment == cricket::CaptainMoment::OverStart);
  }

 private:
  CaptainDesk& desk_;
};

CaptainDesk::CaptainDesk(const platform::Platform& scene, cricket::Captaincy& captaincy,
                         const std::uint64_t& matchSeed)
    : scene_(scene),
      captaincy_(captaincy),
      matchSeed_(matchSeed),
      asker_(std::make_unique<Asker>(*this)) {}

// The captaincy is not the desk's own and may live on, while the asker it points to is destroyed
// here; without the reset it would keep a dangling pointer.
CaptainDesk::~CaptainDesk() { captaincy_.captains = nullptr; }

void CaptainDesk::SetCaptains(SideCaptain first, SideCaptain second) {
  if (RecordOf(scene_) != nullptr) {
    throw Refusal("Captain mode is set before the match starts");
  }
  sides_ = {std::move(first), std::move(second)};
  const auto captained = [](const SideCaptain& side) {
    return side.player || side.computer != nullptr;
  };
  // One captain is enough to turn the mode on; with none, the asker is taken out as well, so the
  // desk is not called.
  captaincy_.on = captained(sides_[0]) || captained(sides_[1]);
  captaincy_.captains = captaincy_.on ? asker_.get() : nullptr;
  captaincy_.NewMatch();
  // Captains handed over directly belong to no named mode, so both go back to their defaults.
  // SetMode therefore sets its own values only after this call.
  player_ = Captained::None;
  opponent_ = CaptainLevel::Dice;
}

void CaptainDesk::SetMode(Captained player, CaptainLevel opponent) {
  std::array<SideCaptain, 2> sides;
  for (int side = 0; side < 2; ++side) {
    SideCaptain& captain = sides[static_cast<std::size_t>(side)];
    captain.player = PlayerCaptains(player, side);
    // A side is either the player's or gets a policy of its own. A null policy would count as no
    // captain in SetCaptains.
    if (!captain.player) captain.computer = MakePolicy(PolicyOf(opponent));
  }
  SetCaptains(std::move(sides[0]), std::move(sides[1]));
  player_ = player;
  opponent_ = opponent;
  // Journalled last, so that a mode SetCaptains refused leaves no entry.
  if (journal_ != nullptr) {
    journal_->Add(Journal::Entry::Kind::Mode, NameOf(player), static_cast<long long>(opponent));
  }
}

// Writes `batting` as soon as an innings is found, even if the answer is then false, and leaves it
// alone when there is none, so callers set it beforehand. The record must be known to hold an
// innings before StateOf reads it.
bool CaptainDesk::InPlay(int& batting) const {
  const cricket::InningsCounts* innings = cricket::InningsInCharge(scene_);
  if (innings == nullptr) return false;
  batting = innings->secondInnings ? 1 : 0;
  const cricket::Scorebook* book = RecordOf(scene_);
  return book != nullptr && !book->innings().empty() && !innings->InningsOver() &&
         !StateOf(*book).decided();
}

CaptainView CaptainDesk::View() const {
  CaptainView view;
  view.on = captaincy_.on;
  view.player = player_;
  view.opponent = opponent_;
  int batting = 0;
  // With the mode off InPlay is not called and `batting` stays 0, so the view shows side 0's
  // intent and side 1's plan.
  view.inPlay = view.on && InPlay(batting);
  view.batting = batting;
  view.intent = ShownIntent(captaincy_.intents[static_cast<std::size_t>(batting)]);
  view.plan = ShownPlan(captaincy_.plans[static_cast<std::size_t>(1 - batting)]);
  view.nextBowler = captaincy_.nextBowler;
  if (!view.inPlay) return view;
  view.intentIsPlayers = sides_[static_cast<std::size_t>(batting)].player;
  view.planIsPlayers = sides_[static_cast<std::size_t>(1 - batting)].player;
  const cricket::InningsCounts* innings = cricket::InningsInCharge(scene_);
  // The innings pointer needs no check here: the view is in play, and InPlay returns false without
  // an innings.
  view.bowlerDue = view.planIsPlayers && innings->OverChangeDue();
  if (!view.planIsPlayers) return view;
  for (int card = 1; card <= kBowlerCards; ++card) {
    view.mayBowlNextOver[static_cast<std::size_t>(card - 1)] = innings->MayBowlNext(card);
  }
  // The same answers, but given only while an over change is due. mayBowlNextOver is also filled
  // during an over, for a bowler held in advance.
  if (view.bowlerDue) view.mayBowl = view.mayBowlNextOver;
  return view;
}

// The gate the player's choices pass through. It returns the batting side whichever side was asked
// about: with side 1 batting and `batting` false, side 0 is checked and 1 is returned.
int CaptainDesk::PlayersSide(bool batting) const {
  if (!captaincy_.on) throw Refusal("Captain mode is off: no side has a captain");
  int battingSide = 0;
  if (!InPlay(battingSide)) throw Refusal("no innings is in play");
  const int side = batting ? battingSide : 1 - battingSide;
  if (!sides_[static_cast<std::size_t>(side)].player) {
    throw Refusal(batting ? "the player does not captain the batting side"
                          : "the player does not captain the fielding side");
  }
  return battingSide;
}

// The gate comes first, so a refused choice changes nothing, neither the captaincy nor the notes
// nor the journal.
void CaptainDesk::ChooseIntent(Intent intent) {
  const int batting = PlayersSide(/*batting=*/true);
  captaincy_.intents[static_cast<std::size_t>(batting)] = GameIntent(intent);
  Note(/*overStart=*/false);
  if (journal_ != nullptr) {
    journal_->Add(Journal::Entry::Kind::Intent, {}, static_cast<long long>(intent));
  }
}

void CaptainDesk::ChoosePlan(Plan plan) {
  const int batting = PlayersSide(/*batting=*/false);
  captaincy_.plans[static_cast<std::size_t>(1 - batting)] = GamePlan(plan);
  Note(/*overStart=*/false);
  if (journal_ != nullptr) {
    journal_->Add(Journal::Entry::Kind::Plan, {}, static_cast<long long>(plan));
  }
}

void CaptainDesk::ChooseBowler(int card) {
  // Called for its refusals; the side it returns is not needed. Passing it also means there is an
  // innings to dereference on the next line.
  PlayersSide(/*batting=*/false);
  const cricket::InningsCounts& innings = *cricket::InningsInCharge(scene_);
  if (!innings.OverChangeDue()) {
    throw Refusal("no over change is due: a bowler is picked before an over starts");
  }
  if (card < 1 || card > kBowlerCards) {
    throw Refusal("bowler " + std::to_string(card) + " is not a bowler card (1 to 6)");
  }
  RefuseUnlessMayBowl(card, "he bowled the last one");
  captaincy_.nextBowler = card;
  // Remembers the innings the pick was made for, so that OnMoment can drop it if another innings
  // has begun.
  heldFor_ = innings.InningsNumber();
  if (journal_ != nullptr) journal_->Add(Journal::Entry::Kind::Bowler, {}, card);
}

// Unlike ChooseBowler this also works during an over, and card 0 takes back a bowler held earlier.
void CaptainDesk::HoldBowler(int card) {
  PlayersSide(/*batting=*/false);
  const cricket::InningsCounts& innings = *cricket::InningsInCharge(scene_);
  if (card < 0 || card > kBowlerCards) {
    throw Refusal("bowler " + std::to_string(card) + " is not a bowler card (1 to 6, or 0)");
  }
  if (card != 0) {
    // The barred bowler is described by the moment: between overs he bowled the last one, within
    // an over he is bowling it now.
    RefuseUnlessMayBowl(
        card, innings.OverChangeDue() ? "he bowled the last one" : "he is bowling this one");
  }
  captaincy_.nextBowler = card;
  heldFor_ = innings.InningsNumber();
  if (journal_ != nullptr) journal_->Add(Journal::Entry::Kind::Hold, {}, card);
}

// Callers have been through PlayersSide and checked the card's range, which is why the innings and
// record are dereferenced and card - 1 used as an index unchecked. `bowlingNow` is the reason
// given when the quota is not the cause.
void CaptainDesk::RefuseUnlessMayBowl(int card, const std::string& bowlingNow) const {
  const cricket::InningsCounts& innings = *cricket::InningsInCharge(scene_);
  if (innings.MayBowlNext(card)) return;
  const int quota = innings.rules().overQuota;
  const std::optional<InningsNumbers> numbers =
      NumbersOf(*RecordOf(scene_), innings.InningsNumber());
  // Whole overs only: 24 balls make 4, which meets a quota of 4, while 23 make 3. Without numbers
  // the count is 0, and the refusal falls back to `bowlingNow`.
  const int overs =
      numbers ? numbers->bowlers[static_cast<std::size_t>(card - 1)].balls / kBallsPerOver : 0;
  throw Refusal("bowler " + std::to_string(card) + " may not bowl the next over: " +
                (quota > 0 && overs >= quota
                     ? "he has bowled his " + std::to_string(quota) + " overs"
                     : bowlingNow));
}

void CaptainDesk::OnMoment(bool overStart) {
  // A bowler held for an innings that ended before its over changed is for no over now.
  if (overStart && captaincy_.nextBowler != 0) {
    const cricket::InningsCounts* innings = cricket::InningsInCharge(scene_);
    if (innings == nullptr || innings->InningsNumber() != heldFor_) captaincy_.nextBowler = 0;
  }
  // Comes after the stale bowler is cleared, because Note records nextBowler at an over start.
  AskComputers(overStart);
}

void CaptainDesk::AskComputers(bool overStart) {
  const cricket::Scorebook* book = RecordOf(scene_);
  if (book == nullptr || book->innings().empty()) return;
  const MatchState state = StateOf(*book);
  if (state.decided()) return;
  {
    const int batting = state.innings % 2 == 1 ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
      CaptainPolicy* policy = sides_[static_cast<std::size_t>(side)].computer.get();
      // A side the player captains has no policy and keeps its standing choice.
      if (policy == nullptr) continue;
      CaptainSituation situation;
      situation.state = state;
      situation.side = side;
      situation.batting = side == batting;
      situation.overStart = overStart;
      // Read afresh for each side, so side 1's policy sees what side 0's has just chosen.
      situation.intent = ShownIntent(captaincy_.intents[static_cast<std::size_t>(batting)]);
      situation.plan = ShownPlan(captaincy_.plans[static_cast<std::size_t>(1 - batting)]);
      // Only a fielding captain at an over start picks a bowler; in other situations these arrays
      // keep their defaults.
      if (!situation.batting && overStart) {
        const cricket::InningsCounts* innings = cricket::InningsInCharge(scene_);
        const std::optional<InningsNumbers> numbers = NumbersOf(*book, state.innings);
        for (int card = 1; card <= kBowlerCards; ++card) {
          const auto at = static_cast<std::size_t>(card - 1);
          situation.mayBowl[at] = innings != nullptr && innings->MayBowlNext(card);
          situation.ballsBowled[at] = numbers ? numbers->bowlers[at].balls : 0;
        }
      }
      // New dice for each side and moment, so how many rolls one policy uses does not alter what
      // another gets.
      platform::SeededRandom dice(CaptainSeed(matchSeed_, state, side, overStart));
      const CaptainChoice choice = policy->Choose(situation, dice);
      if (situation.batting) {
        captaincy_.intents[static_cast<std::size_t>(side)] = GameIntent(choice.intent);
      } else {
        captaincy_.plans[static_cast<std::size_t>(side)] = GamePlan(choice.plan);
        // A bowler named within an over is ignored, which leaves one the captaincy already holds
        // in place.
        if (overStart) captaincy_.nextBowler = choice.bowler;
      }
    }
  }
  // Runs even when neither side has a computer captain, so the player's standing choices are noted
  // at each over start too.
  Note(overStart);
}

void CaptainDesk::Note(bool overStart) {
  const cricket::Scorebook* book = RecordOf(scene_);
  if (book == nullptr || book->innings().empty()) return;
  const cricket::InningsSheet& sheet = book->innings().back();
  const int batting = sheet.battingSide;
  ChoiceMade choice;
  choice.innings = sheet.number;
  // Within an over, a choice follows its last ball bowled ("after 7.6"); as an over starts, it
  // is that over's.
  choice.over = overStart || sheet.balls == 0 ? sheet.balls / kBallsPerOver
                                              : (sheet.balls - 1) / kBallsPerOver;
  // After 48 balls, a choice within the over gives over 7, ball 6, and one at an over start gives
  // over 8, ball 0.
  choice.ball = sheet.balls - choice.over * kBallsPerOver;
  choice.intent = ShownIntent(captaincy_.intents[static_cast<std::size_t>(batting)]);
  choice.plan = ShownPlan(captaincy_.plans[static_cast<std::size_t>(1 - batting)]);
  choice.bowler = overStart ? captaincy_.nextBowler : 0;
  std::vector<ChoiceMade>& made = MatchRecord();
  // Compared with the last entry only. An over start is noted even when nothing changed; within an
  // over, repeating the standing intent and plan adds nothing.
  const bool changed =
      made.empty() || made.back().intent != choice.intent || made.back().plan != choice.plan;
  if (overStart || changed) made.push_back(choice);
}

// The list is emptied on first use after the captaincy's match changes, not when the match itself
// begins, so both reading and noting must go through here or they would see the previous match's
// choices.
std::vector<ChoiceMade>& CaptainDesk::MatchRecord() const {
  if (madeFor_ != captaincy_.match) {
    made_.clear();
    madeFor_ = captaincy_.match;
  }
  return made_;
}

// Returns the list itself: it grows as choices are noted and is emptied for the next match, so a
// caller that wants to keep it must copy it.
const std::vector<ChoiceMade>& CaptainDesk::ChoicesMade() const { return MatchRecord(); }

}  // namespace session
