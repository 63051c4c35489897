#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace terminal {

inline constexpr int kBigTextRows = 3;

// Digits and '/' drawn three rows tall, like a ground's scoreboard ("123/4"); nothing when the
// text holds any other character.
std::optional<std::array<std::string, kBigTextRows>> BigText(std::string_view text);

}  // namespace terminal
