#pragma once

#include <array>
#include <string>

#include "cards/PlayerCard.h"
#include "innings/ShownNumbers.h"
#include "platform/Color.h"
#include "platform/Widgets.h"

namespace cricket {

// Card colours: the striker yellow, the non-striker white, waiting and out batters grey.
inline constexpr platform::Color kStrikerColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr platform::Color kNonStrikerColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kIdleBatterColor{0.5f, 0.5f, 0.5f, 1.0f};

// A batter's card on the scoreboard: name, runs (balls), state by colour, and the bowler who
// took the wicket. Tagged "Batter" while waiting, "CurrentBatter" at the crease and
// "OutBatter" once dismissed. The card sleeps between changes: whoever credits a ball to it,
// changes its strike or marks it out wakes it, and it shows the change on its next step.
class Batter : public PlayerCard {
 public:
  std::string batterName;
  int batPos = 0;  // batting position, 1 to 11
  bool onStrike = false;
  int runs = 0;
  int ballsFaced = 0;
  bool isOut = false;  // a dismissal waiting to be shown
  platform::Label* outText = nullptr;
  platform::Image* background = nullptr;
  platform::Label* nameText = nullptr;
  platform::Label* figuresText = nullptr;

  void Start() override;
  void Update() override;
  // Looks the batter's name up in the batting side's roster and tags the card "Batter".
  void Name();
  // Shows a pending dismissal and brings the next batter in.
  void Wickets();

  std::string_view ClassName() const override { return "Batter"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  // The name of the bowler who bowled this batter.
  std::string TakenBy() const;
  std::string outMessage;
  // Runs and balls, "27 (19)".
  static ScoreText Figures(const std::array<int, 2>& runsBalls);
  ShownNumbers<2, &Batter::Figures> figures_;
  // The card colour last set, so that the card is only painted when the batter's state changes.
  const platform::Color* shownColor_ = nullptr;
};

// Wakes the cards of the batters at the crease, whose strike is settled between them.
void WakeBattersAtCrease(const platform::Platform& platform);

}  // namespace cricket
