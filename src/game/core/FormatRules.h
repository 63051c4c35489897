#pragma once

#include <array>
#include <cstdint>

#include "core/Dice.h"

namespace cricket {

// The three formats the competitions are played in: the BBL and IPL are T20 leagues.
enum class Format : std::uint8_t { T20, ODI, Test };
inline constexpr std::size_t kFormats = 3;

inline constexpr int kBallsPerOver = 6;
inline constexpr int kWicketsPerInnings = 10;

// A format's rules, all in one place: the dice a ball is rolled with, how long an innings and
// a match last, how many overs one bowler may bowl and how the next bowler is drawn, and how
// many balls a press of Simulate plays. Every innings controller, the super over and the
// forecast play by these.
struct FormatRules {
  Format format = Format::T20;
  Dice dice;                  // the dice of every ball
  bool logsFirstDie = false;  // each ball's first die is written to the debug log
  int maxOvers = 0;           // overs in an innings; 0 for no limit
  int inningsPerSide = 1;     // two in a Test
  int overQuota = 0;          // the most overs one bowler bowls in an innings; 0 for no quota
  int bowlerDraws = 0;        // draws at an over change before the lowest position under the
                              // quota takes the ball; 0: draw until someone else answers
  int simulateRun = 0;        // balls a simulate run plays, one a frame
};

// Heads or tails for a scoring shot, then a six-sided die: a 5 is a wicket.
inline constexpr FormatRules kT20Rules{
    .format = Format::T20,
    .dice = {{{
                 {1, 3, {kDot, kNext}},
                 {1, 7, {kOne, kTwo, kThree, kFour, kWicket, kSix}},
             }},
             2},
    .logsFirstDie = true,
    .maxOvers = 20,
    .inningsPerSide = 1,
    .overQuota = 4,
    .bowlerDraws = 10,
    .simulateRun = 6,
};

// A scoring shot, then a single or not, then two to four runs, and a last coin between a
// wicket and a six.
inline constexpr FormatRules kODIRules{
    .format = Format::ODI,
    .dice = {{{
                 {1, 3, {kDot, kNext}},
                 {1, 3, {kOne, kNext}},
                 {2, 6, {kTwo, kThree, kFour, kNext}},
                 {1, 3, {kWicket, kSix}},
             }},
             4},
    .logsFirstDie = true,
    .maxOvers = 50,
    .inningsPerSide = 1,
    .overQuota = 10,
    .bowlerDraws = 10,
    .simulateRun = 12,
};

// Two dots in three, then a single, then a four or two, then a three, and last a coin
// between a wicket and a six. No over limit and no quota: only never the same bowler twice
// running.
inline constexpr FormatRules kTestRules{
    .format = Format::Test,
    .dice = {{{
                 {1, 4, {kDot, kDot, kNext}},
                 {1, 3, {kOne, kNext}},
                 {1, 4, {kFour, kTwo, kNext}},
                 {1, 3, {kThree, kNext}},
                 {1, 3, {kWicket, kSix}},
             }},
             5},
    .logsFirstDie = false,
    .maxOvers = 0,
    .inningsPerSide = 2,
    .overQuota = 0,
    .bowlerDraws = 0,
    .simulateRun = 30,
};

constexpr const FormatRules& RulesOf(Format format) {
  switch (format) {
    case Format::T20:
      return kT20Rules;
    case Format::ODI:
      return kODIRules;
    case Format::Test:
      break;
  }
  return kTestRules;
}

}  // namespace cricket
