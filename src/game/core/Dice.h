#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/DebugLog.h"
#include "platform/Random.h"

namespace cricket {

// What one ball comes to.
struct Ball {
  enum Kind : std::uint8_t { Next, Dot, Runs, Wicket };
  Kind kind = Next;          // Next: roll the following die
  std::uint8_t runs = 0;     // for Runs
  bool changesEnds = false;  // an odd number of runs taken: the batters swap ends
  friend constexpr bool operator==(const Ball&, const Ball&) = default;
};

inline constexpr Ball kNext{};
inline constexpr Ball kDot{Ball::Dot};
inline constexpr Ball kWicket{Ball::Wicket};
inline constexpr Ball RunsOff(int runs) {
  return {Ball::Runs, static_cast<std::uint8_t>(runs), runs % 2 == 1};
}
inline constexpr Ball kOne = RunsOff(1);
inline constexpr Ball kTwo = RunsOff(2);
inline constexpr Ball kThree = RunsOff(3);
inline constexpr Ball kFour = RunsOff(4);
inline constexpr Ball kSix = RunsOff(6);

// The most faces a die has: a captain's choices add up to two to a format's die.
inline constexpr std::size_t kMostFaces = 8;

// One die: its range [min, max) and what each face means, face `min` first.
struct Die {
  int min = 0;
  int max = 0;
  std::array<Ball, kMostFaces> faces{};
  friend constexpr bool operator==(const Die&, const Die&) = default;
};

// The most dice a ball takes: the Test's five.
inline constexpr std::size_t kMostDice = 5;

// The dice one ball is rolled with, in the order they are rolled: each die is rolled only
// when the one before it showed a Next face.
struct Dice {
  std::array<Die, kMostDice> dice{};
  std::uint8_t count = 0;
  std::span<const Die> InOrder() const { return {dice.data(), count}; }
  friend constexpr bool operator==(const Dice&, const Dice&) = default;
};

// The values the dice showed for one ball, in the order they were rolled.
struct DiceThrow {
  std::array<std::uint8_t, 6> values{};
  std::uint8_t count = 0;
  friend bool operator==(const DiceThrow&, const DiceThrow&) = default;
};

// Rolls the dice in turn until a face decides the ball; `seen(i, value)` is told each die's
// value as it comes. The face is handed back where it lies in the dice, which must outlive
// the call (the formats' dice are constants).
template <class Seen>
const Ball& RollFaces(const Dice& dice, platform::RandomSource& random, Seen&& seen) {
  for (std::size_t i = 0; i < dice.count; ++i) {
    const Die& die = dice.dice[i];
    const int value = random.Range(die.min, die.max);
    seen(i, value);
    const Ball& ball = die.faces[static_cast<std::size_t>(value - die.min)];
    if (ball.kind != Ball::Next) return ball;
  }
  return kDot;
}

// The same for a controller's ball: die i's value is kept in `*rolls[i]` and noted in
// `thrown`, and the first die's value goes to the debug log when `logFirstDie` is set.
inline Ball RollDice(const Dice& dice, const std::array<int*, kMostDice>& rolls,
                     platform::RandomSource& random, platform::DebugLog* logFirstDie,
                     DiceThrow& thrown) {
  thrown.count = 0;
  return RollFaces(dice, random, [&](std::size_t i, int value) {
    *rolls[i] = value;
    thrown.values[thrown.count++] = static_cast<std::uint8_t>(value);
    if (i == 0 && logFirstDie != nullptr) {
      // Written in place: a simulated ball's log line is most often thrown away unread.
      std::array<char, 12> digits{};
      const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
      logFirstDie->Write({digits.data(), static_cast<std::size_t>(end - digits.data())});
    }
  });
}

// The same for a ball bowled outside the scenes: nothing is kept or noted.
inline const Ball& RollLooseDice(const Dice& dice, platform::RandomSource& random) {
  return RollFaces(dice, random, [](std::size_t, int) {});
}

}  // namespace cricket
