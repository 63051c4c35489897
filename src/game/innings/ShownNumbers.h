#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "innings/Scoreline.h"
#include "platform/Widgets.h"

namespace cricket {

// The numbers a score label shows (the scoreline, a card's figures), given to the label as its
// text source: the balls of a simulated innings that nobody looks at are never written out.
template <std::size_t N, ScoreText (*Format)(const std::array<int, N>&)>
class ShownNumbers final : public platform::TextSource {
 public:
  // Shows `now` on the label unless it shows these numbers already.
  void Show(platform::Label& label, const std::array<int, N>& now) {
    if (shownOnce_ && now == shown_) return;
    shown_ = now;
    if (shownOnce_) {
      label.SetTextFrom(*this);
      return;
    }
    // The scene may have written the same figures already; told them as text, the label only
    // counts as changed when they differ.
    shownOnce_ = true;
    label.SetText(Format(shown_).view());
  }
  void WriteText(std::string& text) const override { text.assign(Format(shown_).view()); }

 private:
  std::array<int, N> shown_{};
  bool shownOnce_ = false;
};

}  // namespace cricket
