#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/Dice.h"
#include "core/FramePhases.h"
#include "core/ShownNumbers.h"
#include "platform/Component.h"
#include "platform/Widgets.h"
#include "result/ScoreFigures.h"

namespace cricket {

class Scorebook;

// Draws what a follower reads off the record beside the scoreboard: the sides, the chase, the
// run rates, this over, the partnership, the last ball in words and in dice, and the margin of
// a result.
// Runs after everything else in the frame and redraws only when the record or the result
// has changed since it last drew. A redraw keeps the numbers of each line; the text is written
// out when a front end or a dump reads the label.
class ScorebookLabels : public platform::Component {
 public:
  platform::Label* teams = nullptr;
  platform::Label* chase = nullptr;
  platform::Label* rates = nullptr;
  platform::Label* thisOver = nullptr;
  platform::Label* partnership = nullptr;
  platform::Label* commentary = nullptr;
  platform::Label* dice = nullptr;  // the dice of the last ball, "Dice: 2 6"
  platform::Label* margin = nullptr;
  const platform::Label* result = nullptr;  // the result message the margin goes with

  void Start() override;
  void Update() override;
  platform::FramePhase Phase() const override { return phase::kDisplay; }
  std::string_view ClassName() const override { return "ScorebookLabels"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  void Draw();
  void DrawMargin();

  // The numbers each line is written from, as they stood when the line was last shown.
  struct RatesNumbers {
    int runs = 0, balls = 0;
    std::optional<figures::Chase> chase;
  };
  struct PartnershipNumbers {
    int runs = 0, balls = 0;
  };
  // A stretch of the record: the over in progress, or the last ball and its innings.
  struct BallsNumbers {
    const Scorebook* book = nullptr;
    std::size_t innings = 0, first = 0, count = 0;
  };
  static ScoreText WriteChase(const figures::Chase& chase);
  static ScoreText WriteRates(const RatesNumbers& rates);
  static ScoreText WriteThisOver(const BallsNumbers& over);
  static ScoreText WritePartnership(const PartnershipNumbers& pair);
  static ScoreText WriteCommentary(const BallsNumbers& ball);
  static ScoreText WriteDice(const DiceThrow& thrown);
  template <class Numbers, ScoreText (*Write)(const Numbers&)>
  using Line = platform::TextFeed<Numbers, &WriteScoreText<Numbers, Write>>;
  // Shows the label with `numbers` kept for its text, or hides it and leaves its text be.
  template <class Feed, class Numbers>
  static void Show(platform::Label* label, bool shown, Feed& line, const Numbers& numbers);

  Line<figures::Chase, &WriteChase> chaseLine_;
  Line<RatesNumbers, &WriteRates> ratesLine_;
  Line<BallsNumbers, &WriteThisOver> thisOverLine_;
  Line<PartnershipNumbers, &WritePartnership> partnershipLine_;
  Line<BallsNumbers, &WriteCommentary> commentaryLine_;
  Line<DiceThrow, &WriteDice> diceLine_;

  const Scorebook* book_ = nullptr;  // the match's, which outlives this scene
  std::uint64_t drawnRevision_ = 0;
  bool drawnResult_ = false;
  bool drawnOnce_ = false;
};

}  // namespace cricket
