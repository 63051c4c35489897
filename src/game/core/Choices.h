#pragma once

#include <array>
#include <cstdint>

#include "core/Dice.h"
#include "core/FormatRules.h"

namespace cricket {

// What the batting side's captain asks of his batters, and the fielding side's of his field.
// Each is a visible change of the faces of the format's dice, never a hidden weight, and
// rolls the same dice as Normal, one after another until a face decides the ball.
enum class Intent : std::uint8_t { Defend, Normal, Attack };
enum class Plan : std::uint8_t { Contain, Normal, Attack };
inline constexpr std::size_t kOptions = 3;

// One change to one die of the format's dice: a face added after the last, a face replaced by
// another, or a face taken off (the first face by raising the die's lowest value, any other
// with the faces after it moving down), so that a die keeps its values in one run.
struct FaceChange {
  enum Kind : std::uint8_t { Add, Replace, Remove };
  Kind kind = Add;
  std::uint8_t die = 0;
  Ball face;  // the face added or taken off, or the face replaced
  Ball with;  // what a replaced face becomes
};

// The changes of one option, made in order.
struct FaceChanges {
  std::array<FaceChange, 3> changes{};
  std::uint8_t count = 0;
};

// What each option of a format does to its dice: the batting intents' changes come first,
// then the fielding plans'. Normal changes nothing.
struct FormatChoices {
  std::array<FaceChanges, kOptions> intents;  // by Intent
  std::array<FaceChanges, kOptions> plans;    // by Plan
};

namespace choices {
constexpr FaceChange Add(int die, Ball face) {
  return {FaceChange::Add, static_cast<std::uint8_t>(die), face, {}};
}
constexpr FaceChange Replace(int die, Ball face, Ball with) {
  return {FaceChange::Replace, static_cast<std::uint8_t>(die), face, with};
}
constexpr FaceChange Remove(int die, Ball face) {
  return {FaceChange::Remove, static_cast<std::uint8_t>(die), face, {}};
}
constexpr FaceChanges None() { return {}; }
constexpr FaceChanges Of(FaceChange a) { return {{a}, 1}; }
constexpr FaceChanges Of(FaceChange a, FaceChange b) { return {{a, b}, 2}; }
constexpr FaceChanges Of(FaceChange a, FaceChange b, FaceChange c) { return {{a, b, c}, 3}; }
}  // namespace choices

// T20 (the first die heads or tails, the second the runs): Attack has the first die go on
// with two faces in three and makes the second die's 2 a play and miss; Defend goes on with
// one face in three and adds a single to the second die. The field: Attack brings the ring
// in, taking the single off the second die; Contain sends it back, adding a single.
inline constexpr FormatChoices kT20Choices{
    .intents = {choices::Of(choices::Add(0, kDot), choices::Add(1, kOne)), choices::None(),
                choices::Of(choices::Add(0, kNext), choices::Replace(1, kTwo, kDot))},
    .plans = {choices::Of(choices::Add(1, kOne)), choices::None(),
              choices::Of(choices::Remove(1, kOne))},
};

// ODI (a scoring shot, a single or not, two to four, a wicket or a six): Attack goes on with
// two faces in three and makes the two-to-four die's 2 a play and miss; Defend goes on with
// one in three and adds a single to the single die. The field: Attack makes the single one
// face in three, Contain two in three.
inline constexpr FormatChoices kODIChoices{
    .intents = {choices::Of(choices::Add(0, kDot), choices::Add(1, kOne)), choices::None(),
                choices::Of(choices::Add(0, kNext), choices::Replace(2, kTwo, kDot))},
    .plans = {choices::Of(choices::Add(1, kOne)), choices::None(),
              choices::Of(choices::Add(1, kNext))},
};

// A Test has no overs to run out, so only the runs a wicket decide it, and every choice keeps
// the Test's 48. Attack goes on with two faces in four on the first die, Defend with one; the
// field's Attack adds a six to the four-or-two die and a two and a wicket to the three die,
// its Contain two singles to the four-or-two die and a go on to the three die.
inline constexpr FormatChoices kTestChoices{
    .intents = {choices::Of(choices::Add(0, kDot)), choices::None(),
                choices::Of(choices::Add(0, kNext))},
    .plans = {choices::Of(choices::Add(2, kOne), choices::Add(2, kOne), choices::Add(3, kNext)),
              choices::None(),
              choices::Of(choices::Add(2, kSix), choices::Add(3, kTwo), choices::Add(3, kWicket))},
};

constexpr const FormatChoices& ChoicesOf(Format format) {
  switch (format) {
    case Format::T20:
      return kT20Choices;
    case Format::ODI:
      return kODIChoices;
    case Format::Test:
      break;
  }
  return kTestChoices;
}

// `dice` with one change made; a change that finds no face to change, or no room for one
// more, leaves the dice as they are (the tables are tested to make every change).
constexpr Dice Changed(Dice dice, const FaceChange& change) {
  if (change.die >= dice.count) return dice;
  Die& die = dice.dice[change.die];
  const auto faces = static_cast<std::size_t>(die.max - die.min);
  std::size_t at = 0;
  while (at < faces && !(die.faces[at] == change.face)) ++at;
  switch (change.kind) {
    case FaceChange::Add:
      if (faces == kMostFaces) return dice;
      die.faces[faces] = change.face;
      ++die.max;
      break;
    case FaceChange::Replace:
      if (at == faces) return dice;
      die.faces[at] = change.with;
      break;
    case FaceChange::Remove:
      if (at == faces || faces == 1) return dice;
      for (std::size_t k = at; k + 1 < faces; ++k) die.faces[k] = die.faces[k + 1];
      die.faces[faces - 1] = {};
      if (at == 0) {
        ++die.min;
      } else {
        --die.max;
      }
      break;
  }
  return dice;
}

// The dice a ball is rolled with when the batting side's intent and the fielding side's plan
// are these: the format's own dice for Normal and Normal, draw for draw.
constexpr Dice DiceFor(Format format, Intent intent, Plan plan) {
  const FormatChoices& choices = ChoicesOf(format);
  Dice dice = RulesOf(format).dice;
  for (const FaceChanges* option : {&choices.intents[static_cast<std::size_t>(intent)],
                                    &choices.plans[static_cast<std::size_t>(plan)]}) {
    for (std::size_t k = 0; k < option->count; ++k) dice = Changed(dice, option->changes[k]);
  }
  return dice;
}

// Every format's dice for every pair of choices, worked out once when the program is built.
struct ChoiceDice {
  std::array<std::array<std::array<Dice, kOptions>, kOptions>, kFormats> table{};
  constexpr ChoiceDice() {
    for (std::size_t f = 0; f < kFormats; ++f) {
      for (std::size_t i = 0; i < kOptions; ++i) {
        for (std::size_t p = 0; p < kOptions; ++p) {
          table[f][i][p] =
              DiceFor(static_cast<Format>(f), static_cast<Intent>(i), static_cast<Plan>(p));
        }
      }
    }
  }
  constexpr const Dice& Of(Format format, Intent intent, Plan plan) const {
    return table[static_cast<std::size_t>(format)][static_cast<std::size_t>(intent)]
                [static_cast<std::size_t>(plan)];
  }
};
inline constexpr ChoiceDice kChoiceDice{};

static_assert(kChoiceDice.Of(Format::T20, Intent::Normal, Plan::Normal) == kT20Rules.dice &&
                  kChoiceDice.Of(Format::ODI, Intent::Normal, Plan::Normal) == kODIRules.dice &&
                  kChoiceDice.Of(Format::Test, Intent::Normal, Plan::Normal) == kTestRules.dice,
              "Normal with Normal rolls the format's own dice");

}  // namespace cricket
