#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/Competitions.h"

// Captain mode's choices as front ends name them, and what each does to a ball.
namespace session {

// The three formats the competitions are played in: the BBL and IPL are T20 leagues.
enum class Format : std::uint8_t { T20, ODI, Test };
// The batting side's intent and the fielding side's plan, numbered as the game numbers them.
enum class Intent : std::uint8_t { Defend, Normal, Attack };
enum class Plan : std::uint8_t { Contain, Normal, Attack };
inline constexpr std::size_t kOptions = 3;

Format FormatOf(Competition competition);
// "T20", "ODI", "Test"; "Defend", "Normal", "Attack"; "Contain", "Normal", "Attack".
std::string_view NameOf(Format format);
std::string_view NameOf(Intent intent);
std::string_view NameOf(Plan plan);
// Where `word` stands among `names`, in any case ("attack" among "Defend", "Normal",
// "Attack"); nothing when it is none of them.
std::optional<std::size_t> NamedAmong(std::string_view word,
                                      std::span<const std::string_view> names);
// The options as the driver's commands, the dump and a saved journal name them: "defend",
// "normal", "attack"; "contain", "normal", "attack". Each list is in the options' order.
std::string_view WordOf(Intent intent);
std::string_view WordOf(Plan plan);
std::span<const std::string_view> IntentWords();
std::span<const std::string_view> PlanWords();
// The option a word names, in any case ("attack", "Defend"); nothing for any other word.
std::optional<Intent> ParseIntent(std::string_view word);
std::optional<Plan> ParsePlan(std::string_view word);

// What a ball comes to with one pair of choices, worked out exactly from the dice's faces.
struct ChoiceOdds {
  Format format = Format::T20;
  Intent intent = Intent::Normal;
  Plan plan = Plan::Normal;
  // The chance of a dot, 1, 2, 3, 4, 6 and a wicket, in that order.
  std::array<double, 7> chances{};
  double runsPerBall = 0;
  double ballsPerWicket = 0;
  double runsPerWicket = 0;
  // The dice in the order they roll, each as its values and its faces from the lowest value:
  // "1-3: - > >  1-6: 1 - 3 4 W 6" ('-' a dot, '>' go on to the next die, 'W' a wicket).
  std::string dice;
};

// Every format and every pair of choices, format by format, intents Defend to Attack, plans
// Contain to Attack.
const std::vector<ChoiceOdds>& ChoiceTable();
// The odds of one pair.
const ChoiceOdds& OddsOf(Format format, Intent intent, Plan plan);
// The table as the game's help and the README print it.
std::string ChoiceTableText();

}  // namespace session
