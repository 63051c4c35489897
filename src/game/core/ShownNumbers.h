#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/Scoreline.h"
#include "platform/Widgets.h"

namespace cricket {

// Writes numbers out as a label's text through a score formatter.
template <class Numbers, ScoreText (*Format)(const Numbers&)>
void WriteScoreText(const Numbers& numbers, std::string& text) {
  text.assign(Format(numbers).view());
}

// The numbers a score label shows (the scoreline, a card's figures), fed to the label: the
// balls of a simulated innings that nobody looks at are never written out.
template <std::size_t N, ScoreText (*Format)(const std::array<int, N>&)>
using ShownNumbers =
    platform::TextFeed<std::array<int, N>, &WriteScoreText<std::array<int, N>, Format>>;

}  // namespace cricket
