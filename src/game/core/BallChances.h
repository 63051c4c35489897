#pragma once

#include <array>
#include <cstdint>

#include "core/Dice.h"

namespace cricket {

// What a ball can come to, in the order the tables list them. Five runs off one ball never
// happen.
enum class Outcome : std::uint8_t { Dot, One, Two, Three, Four, Six, Wicket };
inline constexpr std::size_t kOutcomes = 7;

// The chance of each outcome of a ball rolled with some dice, worked out exactly from their
// faces: whole numbers over one denominator (the product of the dice's face counts).
struct BallChances {
  std::uint64_t denominator = 1;
  std::array<std::uint64_t, kOutcomes> counts{};  // by Outcome

  double Chance(Outcome outcome) const {
    return static_cast<double>(counts[static_cast<std::size_t>(outcome)]) /
           static_cast<double>(denominator);
  }
  // The runs a ball scores on average.
  double RunsPerBall() const;
  // The balls a wicket takes on average; 0 when no face takes one.
  double BallsPerWicket() const;
};

// The outcome a face decides.
constexpr Outcome OutcomeOf(const Ball& ball) {
  switch (ball.kind) {
    case Ball::Wicket:
      return Outcome::Wicket;
    case Ball::Runs:
      switch (ball.runs) {
        case 1:
          return Outcome::One;
        case 2:
          return Outcome::Two;
        case 3:
          return Outcome::Three;
        case 4:
          return Outcome::Four;
        default:
          return Outcome::Six;
      }
    default:
      return Outcome::Dot;
  }
}

// The runs of an outcome.
constexpr int RunsOf(Outcome outcome) {
  constexpr std::array<int, kOutcomes> kRuns{0, 1, 2, 3, 4, 6, 0};
  return kRuns[static_cast<std::size_t>(outcome)];
}

namespace detail {
// Adds `weight` for every way die `at` and the dice after it can end the ball.
constexpr void CountFrom(const Dice& dice, std::size_t at, std::uint64_t weight,
                         BallChances& chances) {
  const Die& die = dice.dice[at];
  const auto faces = static_cast<std::size_t>(die.max - die.min);
  // The dice after this one, each rolled with all its faces, share the weight of a face that
  // goes on: a face that ends the ball here counts for all their combinations.
  std::uint64_t later = 1;
  for (std::size_t k = at + 1; k < dice.count; ++k) {
    later *= static_cast<std::uint64_t>(dice.dice[k].max - dice.dice[k].min);
  }
  for (std::size_t f = 0; f < faces; ++f) {
    const Ball& ball = die.faces[f];
    if (ball.kind == Ball::Next && at + 1 < dice.count) {
      CountFrom(dice, at + 1, weight, chances);
    } else {
      // A last die's go on face is a dot, as the roll has it.
      chances.counts[static_cast<std::size_t>(OutcomeOf(ball))] += weight * later;
    }
  }
}
}  // namespace detail

constexpr BallChances ChancesOf(const Dice& dice) {
  BallChances chances;
  for (std::size_t k = 0; k < dice.count; ++k) {
    chances.denominator *= static_cast<std::uint64_t>(dice.dice[k].max - dice.dice[k].min);
  }
  if (dice.count > 0) detail::CountFrom(dice, 0, 1, chances);
  return chances;
}

inline double BallChances::RunsPerBall() const {
  double runs = 0;
  for (std::size_t k = 0; k < kOutcomes; ++k) {
    runs += RunsOf(static_cast<Outcome>(k)) * static_cast<double>(counts[k]);
  }
  return runs / static_cast<double>(denominator);
}

inline double BallChances::BallsPerWicket() const {
  const std::uint64_t wickets = counts[static_cast<std::size_t>(Outcome::Wicket)];
  return wickets == 0 ? 0.0 : static_cast<double>(denominator) / static_cast<double>(wickets);
}

}  // namespace cricket
