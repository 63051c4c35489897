#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cards/PlayerCard.h"
#include "core/ShownNumbers.h"
#include "platform/Color.h"
#include "platform/Widgets.h"

namespace cricket {

// Card colours: the striker yellow, the non-striker white, waiting and out batters grey.
inline constexpr platform::Color kStrikerColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr platform::Color kNonStrikerColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kIdleBatterColor{0.5f, 0.5f, 0.5f, 1.0f};

// A batter's card on the scoreboard: name, runs (balls), state by colour, and the bowler who
// took the wicket. Tagged "Batter" while waiting, "CurrentBatter" at the crease and
// "OutBatter" once dismissed. The card sleeps between changes; its counts change only through
// the calls below, each of which wakes it where it has texts to show the change on, and it
// shows the change on its next step. A card without texts, on a board nobody watches, wakes
// only for a dismissal (and, as every card, a new tag): the strike is all it settles.
class Batter : public PlayerCard {
 public:
  platform::Label* outText = nullptr;
  platform::Image* background = nullptr;
  platform::Label* nameText = nullptr;
  platform::Label* figuresText = nullptr;

  std::string_view name() const { return batterName_; }
  int position() const { return batPos_; }  // batting position, 1 to 11
  bool onStrike() const { return onStrike_; }
  int runs() const { return runs_; }
  int ballsFaced() const { return ballsFaced_; }
  bool isOut() const { return isOut_; }  // a dismissal waiting to be shown

  // Where the card bats, set as the scene is made.
  void SetPosition(int position) {
    batPos_ = position;
    Wake();
  }
  // A ball faced and the runs scored from it.
  void Face(int runs) {
    ++ballsFaced_;
    runs_ += runs;
    WakeToShow();
  }
  // Out to the ball just faced; the card shows it on its next step.
  void Dismiss() {
    isOut_ = true;
    Wake();
  }
  // The batters change ends: on strike becomes off strike and the other way about.
  void SwapStrike() {
    onStrike_ = !onStrike_;
    WakeToShow();
  }

  void Start() override;
  void Update() override;
  // Looks the batter's name up in the batting side's roster and tags the card "Batter".
  void Name();
  // Shows a pending dismissal and brings the next batter in.
  void Wickets();

  std::string_view ClassName() const override { return "Batter"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  // The name of the bowler who bowled this batter, as the record or the bowler's card holds it.
  std::string_view TakenBy() const;
  // Wakes the card to show a change of its figures or its strike, where it shows either.
  void WakeToShow() {
    if (figuresText != nullptr || background != nullptr) Wake();
  }
  std::string_view batterName_;  // one of the fixed team sheet texts
  int batPos_ = 0;
  bool onStrike_ = false;
  int runs_ = 0;
  int ballsFaced_ = 0;
  bool isOut_ = false;
  std::string outMessage_;
  // Runs and balls, "27 (19)".
  static ScoreText Figures(const std::array<int, 2>& runsBalls);
  ShownNumbers<2, &Batter::Figures> figures_;
  // The card colour last set, so that the card is only painted when the batter's state changes.
  const platform::Color* shownColor_ = nullptr;
};

}  // namespace cricket
