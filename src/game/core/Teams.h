#pragma once

#include "core/FramePhases.h"
#include "platform/Component.h"

namespace cricket {

// The competition record on the umpire object: which competition this match is played in.
class Teams : public platform::Component {
 public:
  bool ipl = false;
  bool bbl = false;
  bool test = false;
  bool odi = false;

  // A fresh umpire object starts with no competition; it starts once per match.
  void Start() override { ipl = bbl = test = odi = false; }
  platform::FramePhase Phase() const override { return phase::kMatch; }
  std::string_view ClassName() const override { return "Teams"; }
  void WriteFields(platform::FieldWriter& out) const override {
    out.Bool("ipl", ipl);
    out.Bool("bbl", bbl);
    out.Bool("test", test);
    out.Bool("odi", odi);
  }
};

}  // namespace cricket
