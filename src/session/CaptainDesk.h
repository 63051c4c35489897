#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/Captains.h"

namespace cricket {
struct Captaincy;
}
namespace platform {
class Platform;
}

namespace session {

class Journal;

// Captain mode's working part behind the session: who captains each side, the computer's
// captains asked inside the frame at every over and after every wicket, the player's choices
// checked before they count, and the record of the choices made in the match.
class CaptainDesk {
 public:
  // Reads the scene and sets `captaincy`, which the innings play by; `matchSeed` is the
  // session's seed, which the computer captains' dice are made from. All three must outlive
  // the desk.
  CaptainDesk(const platform::Platform& scene, cricket::Captaincy& captaincy,
              const std::uint64_t& matchSeed);
  ~CaptainDesk();
  CaptainDesk(const CaptainDesk&) = delete;
  CaptainDesk& operator=(const CaptainDesk&) = delete;

  // From now on the mode set and every choice made through SetMode and the Choose calls is
  // added to `journal` (nothing: none is kept), as the session keeps its presses.
  void Keep(Journal* journal) { journal_ = journal; }

  // Who captains each side from the next match on; refused while a match is on (from its
  // first scoreboard to the menu). Kept in no journal: the computer's captains of `sim` and
  // `stats`, not a player's setting.
  void SetCaptains(SideCaptain first, SideCaptain second);
  // The same as a player sets it: the sides he captains, the computer's level for the others.
  void SetMode(Captained player, CaptainLevel opponent);
  CaptainView View() const;
  // The player's choices, each refused in one line when it is not his to make now, and
  // then neither made nor journalled.
  void ChooseIntent(Intent intent);
  void ChoosePlan(Plan plan);
  void ChooseBowler(int card);
  // The bowler card (1 to 6) the player holds for the next over while this one is bowled, or
  // 0 to let the dice choose: at the change, by hand or in a simulate run, the over is his if
  // he may bowl it then; a hold for an innings that ends first is dropped. Refused in one line
  // when the player does not captain the field in play, or the bowler may not bowl the next
  // over (he bowls this one, or has bowled his quota).
  void HoldBowler(int card);
  // Every choice made in the match on the scene, in order; none outside a match.
  const std::vector<ChoiceMade>& ChoicesMade() const;

 private:
  class Asker;  // the computer's captains, as the game asks them
  // What the game asks as an over starts or after a wicket: a stale hold let go, and each
  // side's computer captain asked.
  void OnMoment(bool overStart);
  // Asks each side's computer captain, as an over starts or after a wicket.
  void AskComputers(bool overStart);
  // Refuses a card that may not bowl the next over, saying why: his quota bowled, or
  // `bowlingNow` (he has the ball as the change is made, or this over).
  void RefuseUnlessMayBowl(int card, const std::string& bowlingNow) const;
  // Whether an innings is in play with the match undecided, and the side batting in it.
  bool InPlay(int& batting) const;
  // Notes the choices standing now: always as an over starts (with the bowler picked for
  // it), otherwise when they differ from the last noted.
  void Note(bool overStart);
  // The side batting, when the player may make the choice of `batting` (the batting side's)
  // or of the fielding side; refused in one line otherwise.
  int PlayersSide(bool batting) const;
  // The choices made in the match on the scene, emptied when a new one has begun.
  std::vector<ChoiceMade>& MatchRecord() const;

  const platform::Platform& scene_;
  cricket::Captaincy& captaincy_;
  const std::uint64_t& matchSeed_;
  std::array<SideCaptain, 2> sides_;
  Captained player_ = Captained::None;
  CaptainLevel opponent_ = CaptainLevel::Dice;
  std::unique_ptr<Asker> asker_;
  mutable std::vector<ChoiceMade> made_;
  mutable std::uint32_t madeFor_ = 0;  // the captaincy's match count `made_` belongs to
  Journal* journal_ = nullptr;
  int heldFor_ = 0;  // the innings the bowler picked or held for the next over is for
};

}  // namespace session
