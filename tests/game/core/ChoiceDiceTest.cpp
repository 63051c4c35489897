#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/BallChances.h"
#include "core/Choices.h"
#include "platform/Random.h"

namespace {

using cricket::Format;
using cricket::Intent;
using cricket::Plan;

struct Pair {
  Format format;
  Intent intent;
  Plan plan;
};

std::string NameOf(const Pair& pair) {
  static constexpr const char* kFormats[] = {"T20", "ODI", "Test"};
  static constexpr const char* kIntents[] = {"Defend", "Normal", "Attack"};
  static constexpr const char* kPlans[] = {"Contain", "Normal", "Attack"};
  return std::string(kFormats[static_cast<int>(pair.format)]) +
         kIntents[static_cast<int>(pair.intent)] + kPlans[static_cast<int>(pair.plan)];
}

std::vector<Pair> EveryPair() {
  std::vector<Pair> pairs;
  for (int f = 0; f < 3; ++f) {
    for (int i = 0; i < 3; ++i) {
      for (int p = 0; p < 3; ++p) {
        pairs.push_back({static_cast<Format>(f), static_cast<Intent>(i), static_cast<Plan>(p)});
      }
    }
  }
  return pairs;
}

class ChoiceDice : public ::testing::TestWithParam<Pair> {};

// A million balls rolled with a pair's dice come out as the chances worked out from the faces
// say: every outcome within six standard deviations (a fixed seed, and a bound chance alone
// would break once in a hundred million runs), and so the runs a ball and the balls a wicket.
TEST_P(ChoiceDice, AMillionBallsFallAsTheFacesSay) {
  const Pair& pair = GetParam();
  const cricket::Dice& dice = cricket::kChoiceDice.Of(pair.format, pair.intent, pair.plan);
  const cricket::BallChances chances = cricket::ChancesOf(dice);
  constexpr int kBalls = 1'000'000;
  platform::SeededRandom random(20240611);
  std::array<int, cricket::kOutcomes> seen{};
  long long runs = 0;
  for (int ball = 0; ball < kBalls; ++ball) {
    const cricket::Outcome outcome = cricket::OutcomeOf(cricket::RollLooseDice(dice, random));
    ++seen[static_cast<std::size_t>(outcome)];
    runs += cricket::RunsOf(outcome);
  }
  double total = 0;
  for (std::size_t k = 0; k < cricket::kOutcomes; ++k) {
    const double p = chances.Chance(static_cast<cricket::Outcome>(k));
    total += p;
    const double sigma = std::sqrt(p * (1 - p) / kBalls);
    EXPECT_NEAR(static_cast<double>(seen[k]) / kBalls, p, 6 * sigma + 1e-12) << "outcome " << k;
  }
  EXPECT_DOUBLE_EQ(total, 1.0);
  // The runs of a ball are at most six, so their mean lies within 6 * 6 / sqrt(n) of its own.
  EXPECT_NEAR(static_cast<double>(runs) / kBalls, chances.RunsPerBall(), 36.0 / std::sqrt(kBalls));
  // The wickets' count is within six of its standard deviations, and so the balls a wicket
  // within as many of its relative ones.
  const int wickets = seen[static_cast<std::size_t>(cricket::Outcome::Wicket)];
  ASSERT_GT(wickets, 0);
  const double w = chances.Chance(cricket::Outcome::Wicket);
  const double relative = 6 * std::sqrt((1 - w) / (kBalls * w));
  EXPECT_NEAR(static_cast<double>(kBalls) / wickets / chances.BallsPerWicket(), 1.0,
              relative / (1 - relative));
}

// Every change an option names finds its face, so each option's dice are the format's with
// exactly the changes it says; and only Normal with Normal is the format's own dice.
TEST_P(ChoiceDice, AreTheFormatsDiceWithEveryChangeMade) {
  const Pair& pair = GetParam();
  const cricket::FormatChoices& choices = cricket::ChoicesOf(pair.format);
  cricket::Dice dice = cricket::RulesOf(pair.format).dice;
  for (const cricket::FaceChanges* option :
       {&choices.intents[static_cast<std::size_t>(pair.intent)],
        &choices.plans[static_cast<std::size_t>(pair.plan)]}) {
    for (std::size_t k = 0; k < option->count; ++k) {
      const cricket::Dice before = dice;
      dice = cricket::Changed(dice, option->changes[k]);
      EXPECT_NE(dice, before) << "change " << k << " made nothing";
    }
  }
  EXPECT_EQ(dice, cricket::kChoiceDice.Of(pair.format, pair.intent, pair.plan));
  EXPECT_EQ(dice.count, cricket::RulesOf(pair.format).dice.count) << "the same dice are rolled";
  const bool normal = pair.intent == Intent::Normal && pair.plan == Plan::Normal;
  EXPECT_EQ(dice == cricket::RulesOf(pair.format).dice, normal);
}

INSTANTIATE_TEST_SUITE_P(EveryPair, ChoiceDice, ::testing::ValuesIn(EveryPair()),
                         [](const auto& param) { return NameOf(param.param); });

// A die loses a face at either end or in the middle and keeps its values in one run, the
// faces after a lost one moving down.
TEST(FaceChanges, KeepADiesValuesInOneRun) {
  const cricket::Dice t20 = cricket::kT20Rules.dice;
  struct Case {
    const char* name;
    cricket::FaceChange change;
    int min, max;
    cricket::Ball atMin, atMax;  // the faces at the lowest and the highest value
  };
  using cricket::choices::Add;
  using cricket::choices::Remove;
  using cricket::choices::Replace;
  const Case cases[] = {
      {"the first face", Remove(1, cricket::kOne), 2, 7, cricket::kTwo, cricket::kSix},
      {"a middle face", Remove(1, cricket::kThree), 1, 6, cricket::kOne, cricket::kSix},
      {"the last face", Remove(1, cricket::kSix), 1, 6, cricket::kOne, cricket::kWicket},
      {"an added face", Add(1, cricket::kDot), 1, 8, cricket::kOne, cricket::kDot},
      {"a replaced face", Replace(1, cricket::kOne, cricket::kFour), 1, 7, cricket::kFour,
       cricket::kSix},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const cricket::Die die = cricket::Changed(t20, c.change).dice[1];
    EXPECT_EQ(die.min, c.min);
    EXPECT_EQ(die.max, c.max);
    EXPECT_EQ(die.faces[0], c.atMin);
    EXPECT_EQ(die.faces[static_cast<std::size_t>(die.max - 1 - die.min)], c.atMax);
  }
  // A change that finds no face to change leaves the dice as they are.
  EXPECT_EQ(cricket::Changed(t20, Remove(0, cricket::kSix)), t20);
  EXPECT_EQ(cricket::Changed(t20, Add(4, cricket::kSix)), t20) << "no fifth die";
}

}  // namespace
