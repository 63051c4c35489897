#pragma once

#include <array>
#include <charconv>
#include <string_view>

namespace cricket {

// Builds short score texts without touching the heap: "3/45 (7.2)", "27 (19)".
class ScoreText {
 public:
  ScoreText& Int(int value) {
    auto [end, ec] = std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), value);
    if (ec == std::errc()) size_ = static_cast<std::size_t>(end - buffer_.data());
    return *this;
  }
  ScoreText& Text(std::string_view text) {
    for (char c : text) {
      if (size_ < buffer_.size()) buffer_[size_++] = c;
    }
    return *this;
  }
  std::string_view view() const { return {buffer_.data(), size_}; }

 private:
  std::array<char, 64> buffer_{};
  std::size_t size_ = 0;
};

// The scoreline: wickets first, then runs, then completed overs and balls of the over.
inline ScoreText Scoreline(int wickets, int runs, int overs, int balls) {
  ScoreText text;
  text.Int(wickets).Text("/").Int(runs).Text(" (").Int(overs).Text(".").Int(balls).Text(")");
  return text;
}

}  // namespace cricket
