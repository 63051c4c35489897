#pragma once

#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "result/Scorebook.h"

namespace testing_support {

// Writes a scorebook by hand, as a scorer would: balls as the timeline shows them ("1 4 - W"),
// six to an over, the strike changing on odd runs and at the end of each over, and the next
// batter in on strike after a wicket. Batters are "Bat1".."Bat11", bowlers "Bowl1".."Bowl6".
class BookWriter {
 public:
  BookWriter(cricket::Competition competition, int firstTeam, int secondTeam) {
    book.BeginMatch(competition, firstTeam, secondTeam);
  }

  // Opens the next innings: the first team bats in innings 1 and 3.
  BookWriter& Innings(int number) {
    std::array<std::string, 11> batters;
    std::array<std::string, 6> bowlers;
    std::array<std::string_view, 11> batterNames;
    std::array<std::string_view, 6> bowlerNames;
    for (std::size_t i = 0; i < batters.size(); ++i) {
      batters[i] = "Bat" + std::to_string(i + 1);
      batterNames[i] = batters[i];
    }
    for (std::size_t i = 0; i < bowlers.size(); ++i) {
      bowlers[i] = "Bowl" + std::to_string(i + 1);
      bowlerNames[i] = bowlers[i];
    }
    book.BeginInnings(number, number % 2 == 1 ? 0 : 1, batterNames, bowlerNames);
    innings_ = number;
    striker_ = 0;
    partner_ = 1;
    next_ = 2;
    over_ = 0;
    ball_ = 0;
    return *this;
  }

  // Bowls the balls, by bowler position from 1; a new over starts after every sixth.
  BookWriter& Balls(const std::string& balls, int bowler = 1) {
    std::istringstream words(balls);
    for (std::string word; words >> word;) {
      cricket::Delivery d;
      d.innings = static_cast<std::uint8_t>(innings_);
      d.over = static_cast<std::uint16_t>(over_);
      d.ball = static_cast<std::uint8_t>(++ball_);
      d.striker = static_cast<std::uint8_t>(striker_);
      d.nonStriker = static_cast<std::uint8_t>(partner_);
      d.bowler = static_cast<std::uint8_t>(bowler - 1);
      d.wicket = word == "W";
      d.runs = static_cast<std::uint8_t>(word == "W" || word == "-" ? 0 : std::stoi(word));
      book.Record(d);
      if (d.wicket) striker_ = next_++;
      if (d.runs % 2 == 1) std::swap(striker_, partner_);
      if (ball_ == 6) {
        ball_ = 0;
        ++over_;
        std::swap(striker_, partner_);
      }
    }
    return *this;
  }

  // The same ball `count` times.
  BookWriter& Repeat(const std::string& ball, int count, int bowler = 1) {
    for (int i = 0; i < count; ++i) Balls(ball, bowler);
    return *this;
  }

  cricket::Scorebook book;

 private:
  int innings_ = 0, striker_ = 0, partner_ = 1, next_ = 2, over_ = 0, ball_ = 0;
};

}  // namespace testing_support
