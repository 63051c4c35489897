#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dice.h"
#include "platform/Component.h"
#include "setup/Competition.h"

namespace platform {
class Platform;
}

namespace cricket {

// One ball as the scorer writes it down. Players are numbered from 0 in their innings' lists:
// batters in batting order, bowlers in bowling position order.
struct Delivery {
  std::uint8_t innings = 1;  // 1 to 4
  std::uint16_t over = 0;    // completed overs before this ball, from 0
  std::uint8_t ball = 1;     // 1 to 6 within the over
  std::uint8_t striker = 0;
  std::uint8_t nonStriker = 1;
  std::uint8_t bowler = 0;
  std::uint8_t runs = 0;  // off the bat; there are no extras in this game
  bool wicket = false;    // the striker is out, bowled, and the bowler takes the wicket
};

// Who played one innings, read from the cards when its scene starts.
struct InningsSheet {
  int number = 1;                       // 1 to 4
  int battingSide = 0;                  // 0: the first team, 1: the second team
  std::array<std::string, 11> batters;  // batting order
  std::array<std::string, 6> bowlers;   // bowling positions 1 to 6
  std::size_t firstDelivery = 0;        // index into the deliveries of its first ball
  // Running tallies kept with every ball, so that the scoreboard reads them at once.
  int balls = 0;
  int runs = 0;
  int wickets = 0;
  int pairRuns = 0;  // the partnership at the crease
  int pairBalls = 0;
};

// The match record, one per match on the winner object: kept with the match and gone with it
// when the player returns to the menu. Every ball the game credits is written here once, in
// the place where it is credited, so nothing derived from it can disagree with the cards.
class Scorebook : public platform::Component {
 public:
  std::string_view ClassName() const override { return "Scorebook"; }
  void WriteFields(platform::FieldWriter& out) const override;

  // The competition and the two sides, by team index; set when the first innings starts.
  void BeginMatch(Competition competition, int firstTeam, int secondTeam);
  // Opens innings `number` with its players; a second call for the same number does nothing.
  // Innings are opened in order, so the balls of each follow those of the one before.
  void BeginInnings(int number, int battingSide, const std::array<std::string_view, 11>& batters,
                    const std::array<std::string_view, 6>& bowlers);
  // Adds a ball to the innings opened last; nothing before the first innings is opened.
  void Record(const Delivery& ball);
  // The same, with the dice it was rolled with, kept until the next ball.
  void Record(const Delivery& ball, const DiceThrow& dice);

  Competition competition() const { return competition_; }
  const CompetitionInfo& info() const { return InfoOf(competition_); }
  int team(int side) const { return teams_[static_cast<std::size_t>(side)]; }
  // The display name of a side, never with trailing spaces ("Sixers", "India").
  std::string_view teamName(int side) const;
  std::span<const InningsSheet> innings() const { return innings_; }
  std::span<const Delivery> deliveries() const { return deliveries_; }
  // The balls of one innings (from 1).
  std::span<const Delivery> DeliveriesOf(int number) const;
  // The dice of the last ball recorded with its dice; none before it.
  const DiceThrow& lastDice() const { return lastDice_; }
  // Goes up with every ball and every new innings; front ends and labels redraw on change.
  std::uint64_t revision() const { return revision_; }

 private:
  Competition competition_ = Competition::BBL;
  std::array<int, 2> teams_{0, 1};
  std::vector<InningsSheet> innings_;
  std::vector<Delivery> deliveries_;
  std::uint64_t revision_ = 0;
  DiceThrow lastDice_;
};

// The match's scorebook, or nothing outside a match.
const Scorebook* FindScorebook(const platform::Platform& platform);
// The same, for the one place that writes to it.
Scorebook* FindScorebookToWrite(const platform::Platform& platform);

}  // namespace cricket
