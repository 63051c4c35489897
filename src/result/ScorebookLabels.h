#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace cricket {

class Scorebook;

// Draws what a follower reads off the record beside the scoreboard: the sides, the chase, the
// run rates, this over, the partnership, the last ball in words and the margin of a result.
// Runs after everything else in the frame and redraws only when the record or the result
// has changed since it last drew.
class ScorebookLabels : public platform::Component {
 public:
  platform::Label* teams = nullptr;
  platform::Label* chase = nullptr;
  platform::Label* rates = nullptr;
  platform::Label* thisOver = nullptr;
  platform::Label* partnership = nullptr;
  platform::Label* commentary = nullptr;
  platform::Label* margin = nullptr;
  const platform::Label* result = nullptr;  // the result message the margin goes with

  void Start() override;
  void Update() override;
  platform::FramePhase Phase() const override { return platform::FramePhase::Display; }
  std::string_view ClassName() const override { return "ScorebookLabels"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  void Draw();
  void DrawMargin();

  const Scorebook* book_ = nullptr;  // the match's, which outlives this scene
  std::uint64_t drawnRevision_ = 0;
  bool drawnResult_ = false;
  bool drawnOnce_ = false;
};

}  // namespace cricket
