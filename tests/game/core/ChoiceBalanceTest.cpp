// No choice is better than another in every state of a match: worked out exactly, with the
// choices kept to the end of the innings, over the states of a chase.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BallChances.h"
#include "core/Choices.h"

namespace {

using cricket::Format;
using cricket::Intent;
using cricket::Plan;

struct Outcome {
  int runs;
  bool wicket;
  double chance;
};
using Outcomes = std::vector<Outcome>;

Outcomes OutcomesOf(const cricket::Dice& dice) {
  const cricket::BallChances chances = cricket::ChancesOf(dice);
  Outcomes outcomes;
  for (std::size_t k = 0; k < cricket::kOutcomes; ++k) {
    const auto outcome = static_cast<cricket::Outcome>(k);
    outcomes.push_back(
        {cricket::RunsOf(outcome), outcome == cricket::Outcome::Wicket, chances.Chance(outcome)});
  }
  return outcomes;
}

// The chaser's chance of winning, a tie counting half, by [runs needed to pass][wickets in
// hand], at one number of balls left.
using Layer = std::vector<std::array<double, 11>>;

// The chase over with nothing left to bowl: won at nothing needed, tied at one.
Layer NoBallsLeft(int most) {
  Layer layer(static_cast<std::size_t>(most + 1));
  for (int n = 0; n <= most; ++n) layer[n].fill(n == 0 ? 1.0 : n == 1 ? 0.5 : 0.0);
  return layer;
}

// One more ball left than `before`.
Layer OneBallMore(const Outcomes& outcomes, const Layer& before) {
  Layer layer = NoBallsLeft(static_cast<int>(before.size()) - 1);
  for (std::size_t n = 1; n < before.size(); ++n) {
    for (int w = 1; w <= 10; ++w) {
      double p = 0;
      for (const Outcome& o : outcomes) {
        p += o.chance *
             (o.wicket
                  ? before[n][w - 1]
                  : before[static_cast<std::size_t>(std::max(0, static_cast<int>(n) - o.runs))][w]);
      }
      layer[n][w] = p;
    }
  }
  return layer;
}

// A chase with no ball limit (a Test's fourth innings): a dot changes nothing, so each state
// is worked out over the balls that score or take a wicket, fewer wickets first.
Layer Unlimited(const Outcomes& outcomes, int most) {
  Layer layer = NoBallsLeft(most);
  double scoring = 0;
  for (const Outcome& o : outcomes) scoring += o.runs > 0 || o.wicket ? o.chance : 0;
  for (int w = 1; w <= 10; ++w) {
    for (int n = 1; n <= most; ++n) {
      double p = 0;
      for (const Outcome& o : outcomes) {
        if (o.wicket) p += o.chance * layer[n][w - 1];
        if (o.runs > 0) p += o.chance * layer[std::max(0, n - o.runs)][w];
      }
      layer[n][w] = p / scoring;
    }
  }
  return layer;
}

// The chances of the side choosing (the chaser for intents, the fielders for plans), by
// [option][state], over the states where the chase is neither all but won nor lost (2 % to
// 98 % for the best option): every whole over left (a Test: no limit), 1 to 10 wickets in
// hand, every third run needed up to three a ball left (a Test: every fifth up to 600).
std::vector<std::vector<double>> StateChances(const std::vector<Outcomes>& options, int balls,
                                              bool chaser) {
  std::vector<std::vector<double>> chances(options.size());
  const auto record = [&](const std::vector<Layer>& layers, int step, int most) {
    for (int w = 1; w <= 10; ++w) {
      for (int n = 1; n <= most; n += step) {
        double best = 0;
        for (const Layer& layer : layers) {
          best = std::max(best, chaser ? layer[n][w] : 1 - layer[n][w]);
        }
        if (best < 0.02 || best > 0.98) continue;
        for (std::size_t o = 0; o < layers.size(); ++o) {
          chances[o].push_back(chaser ? layers[o][n][w] : 1 - layers[o][n][w]);
        }
      }
    }
  };
  if (balls == 0) {
    std::vector<Layer> layers;
    for (const Outcomes& o : options) layers.push_back(Unlimited(o, 600));
    record(layers, 5, 600);
    return chances;
  }
  std::vector<Layer> layers(options.size(), NoBallsLeft(3 * balls));
  for (int b = 1; b <= balls; ++b) {
    for (std::size_t o = 0; o < options.size(); ++o) layers[o] = OneBallMore(options[o], layers[o]);
    if (b % cricket::kBallsPerOver == 0) record(layers, 3, 3 * b);
  }
  return chances;
}

struct BalanceCase {
  const char* name;
  Format format;
  bool intents;       // the batting side's intents against a Normal field, or the plans
  double fewestBest;  // the least share of the states in which each option is the best
};

class ChoiceBalance : public ::testing::TestWithParam<BalanceCase> {};

// For every two options, neither is at least as good as the other in every state and better
// in one; and each option is the best in at least the share of states the case says.
TEST_P(ChoiceBalance, NoOptionIsAtLeastAsGoodAsAnotherEverywhere) {
  const BalanceCase& c = GetParam();
  std::vector<Outcomes> options;
  for (std::size_t k = 0; k < cricket::kOptions; ++k) {
    const auto intent = c.intents ? static_cast<Intent>(k) : Intent::Normal;
    const auto plan = c.intents ? Plan::Normal : static_cast<Plan>(k);
    options.push_back(OutcomesOf(cricket::kChoiceDice.Of(c.format, intent, plan)));
  }
  const int balls = cricket::RulesOf(c.format).maxOvers * cricket::kBallsPerOver;
  const auto chances = StateChances(options, balls, c.intents);
  const std::size_t count = chances[0].size();
  ASSERT_GT(count, 100u);
  constexpr double kEqual = 1e-12;
  std::array<std::size_t, cricket::kOptions> best{};
  for (std::size_t s = 0; s < count; ++s) {
    std::size_t top = 0;
    for (std::size_t o = 1; o < options.size(); ++o) {
      if (chances[o][s] > chances[top][s] + kEqual) top = o;
    }
    ++best[top];
  }
  for (std::size_t a = 0; a < options.size(); ++a) {
    for (std::size_t b = 0; b < options.size(); ++b) {
      if (a == b) continue;
      bool neverWorse = true, sometimesBetter = false;
      for (std::size_t s = 0; s < count; ++s) {
        neverWorse = neverWorse && chances[a][s] >= chances[b][s] - kEqual;
        sometimesBetter = sometimesBetter || chances[a][s] > chances[b][s] + kEqual;
      }
      EXPECT_FALSE(neverWorse && sometimesBetter) << "option " << a << " dominates " << b;
    }
  }
  for (std::size_t o = 0; o < options.size(); ++o) {
    EXPECT_GE(static_cast<double>(best[o]) / static_cast<double>(count), c.fewestBest)
        << "option " << o << " is the best in " << best[o] << " of " << count << " states";
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ChoiceBalance,
                         ::testing::Values(BalanceCase{"T20Intents", Format::T20, true, 0.10},
                                           BalanceCase{"T20Plans", Format::T20, false, 0.0},
                                           BalanceCase{"ODIIntents", Format::ODI, true, 0.10},
                                           BalanceCase{"ODIPlans", Format::ODI, false, 0.0},
                                           BalanceCase{"TestIntents", Format::Test, true, 0.0},
                                           BalanceCase{"TestPlans", Format::Test, false, 0.0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
