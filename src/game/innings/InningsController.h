#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/Dice.h"
#include "core/InningsCounts.h"
#include "core/Scoreline.h"
#include "core/ShownNumbers.h"
#include "core/Tags.h"
#include "platform/Platform.h"
#include "setup/Rosters.h"

namespace cricket {

class Batter;
class Bowler;
class Scorebook;
class Winning;
struct Captaincy;

// What the three innings controllers share: the team score, the bowler changes, the ball
// timeline and the scoreline, all played by the rules of the controller's format. Each
// controller keeps its own in-charge flag, simulate run and the fields its dice are kept in.
class InningsController : public InningsCounts {
 public:
  int teamOneRuns = 0;  // running sum while the team score is added up
  int hitRoll = 0;
  int runRoll = 0;
  int chooseBowler = 0;  // the bowling position drawn last
  bool foundBowler = false;
  bool startBowler = false;  // the opening bowler is still to be chosen
  // The match's captains, whose choices change the dice and the bowlers; set by the scene.
  Captaincy* captaincy = nullptr;

  // Brings the team score up to date: the runs credited to the batter cards this innings,
  // out, waiting or in, kept as each ball is credited.
  virtual void RunsRefresh();
  // The ball timeline: element 0 shows the newest ball, element 11 the twelfth newest. A board
  // nobody watches has none.
  void SetTimeline(const std::array<platform::Label*, 12>& labels);

  bool OverChangeDue() const override;
  bool MayBowlNext(int position) const override;

 protected:
  explicit InningsController(const FormatRules& rules);

  // The counters every innings starts from.
  void ResetInnings();
  // Whether the umpire object carries a team selection component of this kind.
  template <class Selection>
  bool UmpireCarries() const;
  // Whether a ball may be bowled now; ends a simulate run when the innings or the match is
  // over. No ball is bowled while an over change or a dismissal waits to be settled.
  bool ReadyToBowl();
  // Where the controller keeps its dice's values, one field for each die of its format in the
  // order they roll; said once, as the controller is made.
  void KeepDiceIn(std::initializer_list<int*> fields);
  // Rolls the format's dice and credits the ball to striker, bowler, innings and timeline.
  void BowlBall();
  // The bowler the fielding side's captain has picked for the over about to start, once the
  // computer's captains have chosen, when he may bowl it; 0 when the dice choose. The dice
  // are drawn as ever either way, so the balls that follow roll the same dice.
  int PickForNextOver();
  // Gives the over about to start to the card at `position` in place of the one the dice
  // chose; nothing for 0.
  void GiveOverTo(int position);
  // The opening bowler: a random position among all six, no quota.
  void ChooseFirstBowler();
  // The end of an over under the format's over quota: up to its number of draws, the first
  // excluding the bowler who has just finished; if all fail, the lowest position under the
  // quota, preferring someone else.
  void ChangeOverWithQuota();
  // Whether the counts, the bowler and the scoreline may be out of date: a ball has been
  // credited or an innings begun since the last refresh, or the innings is over (its close is
  // said on every refresh). The refresh at the top of a simulated frame, after the one that
  // followed the ball before, has nothing to do.
  bool RefreshDue() const { return refreshDue_ || InningsOver(); }
  // The counts, the bowler and the scoreline are up to date.
  void Refreshed() { refreshDue_ = false; }
  // Every batter at the crease changes ends.
  void ChangeEnds();
  void DrawScoreline();
  // Shows the winner object's target text where `shown`, hides the label otherwise.
  void DrawTarget(bool shown);
  // At the end of the innings: no more balls, and after the first innings the next innings
  // button and the target for the chase.
  void CloseInnings(bool showNextInnings);
  // A card that may take the ball at an over change, and the object that carries it.
  struct BowlerCandidate {
    platform::GameObject* object;
    const Bowler* card;
  };
  // Room for the candidates of an over change, kept from one to the next.
  std::vector<BowlerCandidate>& BowlerCandidates() { return bowlerCandidates_; }
  // The winner object's record of the match, looked up again only when objects have come,
  // gone, shown or hidden: asked several times a ball, so the check is inline.
  Winning* FindWinning() const {
    if (winningAt_ != platform().visibility()) LookUpWinning();
    return winning_;
  }
  // Wakes the winner object to judge the match, where it sleeps between balls.
  void WakeWinning() const;
  // The card of the bowler with the ball, looked up again only when a tag has changed or
  // objects have come, gone, shown or hidden.
  Bowler* CurrentBowler() const {
    if (TagsMoved(tagid::kCurrentBowler, bowlerVisibility_, bowlerRetagged_)) LookUpBowler();
    return bowler_;
  }

 private:
  void ApplyBall(const Ball& ball);
  // Writes the ball just credited into the match's scorebook, as the cards have it.
  void RecordBall(const Ball& ball, const Batter* striker, const Batter* partner,
                  const Bowler* bowler);
  // Shows a new ball first on the timeline, the older ones moved along.
  void PushTimeline(std::string_view symbol);
  std::array<platform::Label*, 12> timeline_{};
  bool hasTimeline_ = false;   // any timeline label at all, so a ball without one skips it
  Scorebook* book_ = nullptr;  // the match's record, found with the first ball
  // The winner object's component as last looked up, and the visibility count it was found at.
  mutable Winning* winning_ = nullptr;
  mutable std::uint64_t winningAt_ = ~std::uint64_t{0};
  DiceThrow thrown_;                     // the dice of the ball being credited
  std::array<int*, kMostDice> rolls_{};  // the field of each die
  // The cards at the crease, shown and in creation order, as last looked up: every ball asks
  // for them, and only a new tag or objects coming, going, showing or hiding can change them.
  struct Crease {
    std::array<Batter*, kBatters> cards{};
    std::size_t count = 0;
  };
  const Crease& AtCrease() const {
    if (TagsMoved(tagid::kCurrentBatter, creaseVisibility_, creaseRetagged_)) LookUpCrease();
    return crease_;
  }
  // Whether a lookup by `tag` kept below may have gone stale since the counts last seen, which
  // are brought up to date.
  bool TagsMoved(platform::TagId tag, std::uint64_t& visibility, std::uint64_t& retagged) const {
    const auto& p = platform();
    if (visibility == p.visibility() && retagged == p.retagged(tag)) return false;
    visibility = p.visibility();
    retagged = p.retagged(tag);
    return true;
  }
  // Whether a batter dismissed by a ball credited here still waits for his card to show it;
  // asked only after a wicket, so it stays out of the ball's way.
  [[gnu::noinline]] bool DismissalPending();
  void LookUpWinning() const;
  void LookUpBowler() const;
  void LookUpCrease() const;
  mutable Crease crease_;
  mutable std::uint64_t creaseVisibility_ = ~std::uint64_t{0};
  mutable std::uint64_t creaseRetagged_ = ~std::uint64_t{0};
  // The current bowler's card as last looked up (once a ball), and the counts it was found at.
  mutable Bowler* bowler_ = nullptr;
  mutable std::uint64_t bowlerVisibility_ = ~std::uint64_t{0};
  mutable std::uint64_t bowlerRetagged_ = ~std::uint64_t{0};
  // The cards that may take the ball at the end of an over, kept for their room.
  std::vector<BowlerCandidate> bowlerCandidates_;
  bool refreshDue_ = true;     // see RefreshDue
  int creditedRuns_ = 0;       // the sum of the batter cards' runs
  bool wicketToShow_ = false;  // a wicket credited whose card may not have shown it yet
  // The numbers the scoreline shows now, so that it is written only when one changes.
  ShownNumbers<4, &Scoreline> scoreline_;
  // The balls the timeline shows, kept as a ring of four bytes a ball: a new ball moves
  // nothing. The ring is written twice over, so that the twelve balls from the newest on
  // always lie side by side.
  struct BallSymbol {
    std::array<char, 3> text{};
    std::uint8_t size = 0;  // 0: no ball yet
  };
  static constexpr std::size_t kTimeline = 12;
  std::array<BallSymbol, 2 * kTimeline> timelineBalls_{};
  std::size_t newestBall_ = 0;
  // Each timeline label's ball, written out as text only when the label is read, so a
  // simulated ball costs no text at all.
  static void WriteBall(const BallSymbol& ball, std::string& text);
  std::array<platform::TextFeed<BallSymbol, &WriteBall>, kTimeline> timelineSlots_;
};

template <class Selection>
bool InningsController::UmpireCarries() const {
  const platform::GameObject* umpire = platform().FindWithTag(tagid::kUmpire);
  return umpire != nullptr && umpire->GetComponent<Selection>() != nullptr;
}

}  // namespace cricket
