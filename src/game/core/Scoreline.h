#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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
  // Appends as much of the text as there is room for. A text that fits is copied by its own
  // length, which for the short literals of the scoreboard the compiler copies in place.
  ScoreText& Text(std::string_view text) {
    const std::size_t room = buffer_.size() - size_;
    const std::size_t n = text.size() <= room ? text.size() : room;
    if (text.size() <= room) {
      std::memcpy(buffer_.data() + size_, text.data(), text.size());
    } else {
      std::memcpy(buffer_.data() + size_, text.data(), room);
    }
    size_ += n;
    return *this;
  }
  // numerator / denominator rounded half up to `places` decimals: "7.40". A zero denominator
  // writes nothing.
  ScoreText& Fixed(long long numerator, long long denominator, int places) {
    if (denominator <= 0) return *this;
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const long long scaled = (2 * numerator * scale + denominator) / (2 * denominator);
    auto [end, ec] =
        std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), scaled / scale);
    if (ec != std::errc()) return *this;
    size_ = static_cast<std::size_t>(end - buffer_.data());
    if (places == 0 || size_ + 1 + static_cast<std::size_t>(places) > buffer_.size()) return *this;
    buffer_[size_++] = '.';
    long long fraction = scaled % scale;
    for (long long digit = scale / 10; digit > 0; digit /= 10) {
      buffer_[size_++] = static_cast<char>('0' + fraction / digit);
      fraction %= digit;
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
// The same from {wickets, runs, overs, balls}.
inline ScoreText Scoreline(const std::array<int, 4>& figures) {
  return Scoreline(figures[0], figures[1], figures[2], figures[3]);
}

}  // namespace cricket
