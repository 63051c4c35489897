/*
 * Turns formats, intents and plans into words, reads intents and plans back, and works out what
 * each combination does to the dice. WorkOutTable walks every combination once, takes its dice
 * from the core and stores their odds and printed faces; ChoiceTable keeps that result, OddsOf
 * finds a row in it by arithmetic, and ChoiceTableText prints it as help. The code rests on
 * numbering: enum values index the name arrays and the table, and are cast to and from the core's
 * enums.
 */
#include "session/Choices.h"

#include <cctype>

#include "core/BallChances.h"
#include "core/Choices.h"
#include "platform/FixedDecimal.h"
#include "setup/Competition.h"

namespace session {

namespace {

// Values cross between the session's enums and the core's by plain casts, so their numbers must
// agree; a change that moves one of these options on one side stops the build here instead of
// picking the wrong dice.
static_assert(static_cast<int>(Format::Test) == static_cast<int>(cricket::Format::Test) &&
              static_cast<int>(Intent::Attack) == static_cast<int>(cricket::Intent::Attack) &&
              static_cast<int>(Plan::Attack) == static_cast<int>(cricket::Plan::Attack) &&
              static_cast<int>(Plan::Contain) == static_cast<int>(cricket::Plan::Contain));

constexpr std::array<std::string_view, 3> kFormatNames{"T20", "ODI", "Test"};
// The names stand in enum order: NameOf indexes them by the option's value, and parsing casts the
// index it finds back to the option. Reordering them alone would change what a word means.
constexpr std::array<std::string_view, kOptions> kIntentNames{"Defend", "Normal", "Attack"};
constexpr std::array<std::string_view, kOptions> kPlanNames{"Contain", "Normal", "Attack"};
constexpr std::array<std::string_view, kOptions> kIntentWords{"defend", "normal", "attack"};
constexpr std::array<std::string_view, kOptions> kPlanWords{"contain", "normal", "attack"};

template <class Option>
std::optional<Option> ParseOption(std::string_view word,
                                  const std::array<std::string_view, kOptions>& names) {
  const std::optional<std::size_t> at = NamedAmong(word, names);
  return at ? std::optional<Option>(static_cast<Option>(*at)) : std::nullopt;
}

// A face as the tables show it: '-' a dot, '>' go on, 'W' a wicket, a number its runs.
std::string FaceText(const cricket::Ball& ball) {
  switch (ball.kind) {
    case cricket::Ball::Dot:
      return "-";
    case cricket::Ball::Next:
      return ">";
    case cricket::Ball::Wicket:
      return "W";
    case cricket::Ball::Runs:
      break;
  }
  return std::to_string(ball.runs);
}

// "1-3: - > >  1-6: 1 - 3 4 W 6".
std::string DiceText(const cricket::Dice& dice) {
  std::string text;
  for (const cricket::Die& die : dice.InOrder()) {
    if (!text.empty()) text += "  ";
    // The die's max is one past its highest value, so min 1 and max 4 print as 1-3, with faces
    // read from index 0 to 2.
    text += std::to_string(die.min) + "-" + std::to_string(die.max - 1) + ":";
    for (int value = die.min; value < die.max; ++value) {
      text += " " + FaceText(die.faces[static_cast<std::size_t>(value - die.min)]);
    }
  }
  return text;
}

// What one option does to the dice, in words: "die 1 gains a >, die 2's 2 becomes -".
std::string ChangesText(const cricket::FaceChanges& changes) {
  std::string text;
  for (std::size_t k = 0; k < changes.count; ++k) {
    const cricket::FaceChange& change = changes.changes[k];
    if (!text.empty()) text += ", ";
    // Dice count from 0 in the change list and from 1 in the text, so a change to die 1 prints as
    // "die 2".
    const std::string die = "die " + std::to_string(change.die + 1);
    switch (change.kind) {
      case cricket::FaceChange::Add:
        text += die + " gains a " + FaceText(change.face);
        break;
      case cricket::FaceChange::Replace:
        text += die + "'s " + FaceText(change.face) + " becomes " + FaceText(change.with);
        break;
      case cricket::FaceChange::Remove:
        text += die + " loses its " + FaceText(change.face);
        break;
    }
  }
  return text.empty() ? "the format's dice" : text;
}

std::vector<ChoiceOdds> WorkOutTable() {
  std::vector<ChoiceOdds> table;
  // This nesting fixes the row order that OddsOf computes: format slowest, then intent, with plan
  // fastest. The two must change together.
  for (std::size_t f = 0; f < kFormatNames.size(); ++f) {
    for (std::size_t i = 0; i < kOptions; ++i) {
      for (std::size_t p = 0; p < kOptions; ++p) {
        const cricket::Dice& dice =
            cricket::kChoiceDice.Of(static_cast<cricket::Format>(f),
                                    static_cast<cricket::Intent>(i), static_cast<cricket::Plan>(p));
        const cricket::BallChances chances = cricket::ChancesOf(dice);
        ChoiceOdds odds;
        odds.format = static_cast<Format>(f);
        odds.intent = static_cast<Intent>(i);
        odds.plan = static_cast<Plan>(p);
        for (std::size_t k = 0; k < cricket::kOutcomes; ++k) {
          odds.chances[k] = chances.Chance(static_cast<cricket::Outcome>(k));
        }
        odds.runsPerBall = chances.RunsPerBall();
        odds.ballsPerWicket = chances.BallsPerWicket();
        // Runs a ball times balls a wicket: 1.5 runs and 20 balls would give 30 runs a wicket.
        odds.runsPerWicket = odds.runsPerBall * odds.ballsPerWicket;
        odds.dice = DiceText(dice);
        table.push_back(std::move(odds));
      }
    }
  }
  return table;
}

// `value` with `Places` decimals, right-aligned in `width` columns, as a table prints it.
template <int Places>
std::string Column(double value, std::size_t width) {
  std::string text = platform::FixedDecimal<Places>(value);
  // Text wider than the column is kept whole and pushes the rest of the row right; 12.5 in five
  // columns gains one leading space.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Padded(std::string_view word, std::size_t width) {
  std::string text(word);
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// Compares whole words, ignoring case, and gives the index of the first match: among the intent
// names "ATTACK" gives 2, while "att" gives nothing because its length differs.
std::optional<std::size_t> NamedAmong(std::string_view word,
                                      std::span<const std::string_view> names) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string_view name = names[k];
    if (word.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size() && same; ++i) {
      // The cast matters where char is signed: tolower is undefined for negative values other than
      // EOF, which non-ASCII bytes could become.
      same = std::tolower(static_cast<unsigned char>(word[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same) return k;
  }
  return std::nullopt;
}

// The competition's rules in the core decide the format. Both casts go by number, so a competition
// must have the same value in the two namespaces.
Format FormatOf(Competition competition) {
  const auto& info = cricket::InfoOf(static_cast<cricket::Competition>(competition));
  return static_cast<Format>(info.rules.format);
}

std::string_view NameOf(Format format) { return kFormatNames[static_cast<std::size_t>(format)]; }
std::string_view NameOf(Intent intent) { return kIntentNames[static_cast<std::size_t>(intent)]; }
std::string_view NameOf(Plan plan) { return kPlanNames[static_cast<std::size_t>(plan)]; }

std::string_view WordOf(Intent intent) { return kIntentWords[static_cast<std::size_t>(intent)]; }
std::string_view WordOf(Plan plan) { return kPlanWords[static_cast<std::size_t>(plan)]; }
std::span<const std::string_view> IntentWords() { return kIntentWords; }
std::span<const std::string_view> PlanWords() { return kPlanWords; }

std::optional<Intent> ParseIntent(std::string_view word) {
  return ParseOption<Intent>(word, kIntentNames);
}
std::optional<Plan> ParsePlan(std::string_view word) { return ParseOption<Plan>(word, kPlanNames); }

// The table is built on the first call and kept until the program ends, so references to its rows,
// such as those OddsOf returns, stay valid between calls.
const std::vector<ChoiceOdds>& ChoiceTable() {
  static const std::vector<ChoiceOdds> table = WorkOutTable();
  return table;
}

const ChoiceOdds& OddsOf(Format format, Intent intent, Plan plan) {
  // With three options each, ODI (1), Attack (2) and Contain (0) give (1 * 3 + 2) * 3 + 0 = row
  // 15. The index is used unchecked, so the arguments must be declared enum values.
  const std::size_t at =
      (static_cast<std::size_t>(format) * kOptions + static_cast<std::size_t>(intent)) * kOptions +
      static_cast<std::size_t>(plan);
  return ChoiceTable()[at];
}

std::string ChoiceTableText() {
  std::string text =
      "Captain mode's choices change the faces of the format's dice. Every choice rolls the\n"
      "same dice as Normal, one after another until a face decides the ball, and Normal with\n"
      "Normal is the format's own dice. A die is shown as its values and its faces from the\n"
      "lowest value: '-' a dot, '>' go on to the next die, 'W' a wicket, a number its runs.\n";
  for (std::size_t f = 0; f < kFormatNames.size(); ++f) {
    const auto format = static_cast<cricket::Format>(f);
    const cricket::FormatChoices& choices = cricket::ChoicesOf(format);
    text +=
        "\n" + std::string(kFormatNames[f]) + ": " + DiceText(cricket::RulesOf(format).dice) + "\n";
    for (std::size_t k = 0; k < kOptions; ++k) {
      // Normal is left out because the format's line above already shows the unchanged dice.
      if (static_cast<Intent>(k) == Intent::Normal) continue;
      text += "  Intent " + Padded(kIntentNames[k], 8) + ChangesText(choices.intents[k]) + "\n";
    }
    for (std::size_t k = 0; k < kOptions; ++k) {
      if (static_cast<Plan>(k) == Plan::Normal) continue;
      text += "  Plan   " + Padded(kPlanNames[k], 8) + ChangesText(choices.plans[k]) + "\n";
    }
  }
  text +=
      "\nEvery pair, worked out from the faces: the chance of each ball in %, the runs a ball\n"
      "(run/b), the balls a wicket (b/wkt) and the runs a wicket (r/wkt).\n\n"
      "  Format Intent Plan      dot    1    2    3    4    6    W run/b b/wkt r/wkt\n";
  for (const ChoiceOdds& odds : ChoiceTable()) {
    std::string row = "  " + Padded(NameOf(odds.format), 7) + Padded(NameOf(odds.intent), 7) +
                      Padded(NameOf(odds.plan), 8);
    // Chances are fractions of 1 printed as percentages, and five columns hold even 100.0. They
    // come in the core's outcome order, which the heading's columns from dot to W must follow.
    for (const double chance : odds.chances) row += Column<1>(100 * chance, 5);
    row += Column<2>(odds.runsPerBall, 6) + Column<1>(odds.ballsPerWicket, 6) +
           Column<1>(odds.runsPerWicket, 6);
    text += row + "\n";
  }
  text += "\nThe dice of every pair:\n\n";
  for (const ChoiceOdds& odds : ChoiceTable()) {
    text += "  " + Padded(NameOf(odds.format), 7) + Padded(NameOf(odds.intent), 7) +
            Padded(NameOf(odds.plan), 9) + odds.dice + "\n";
  }
  return text;
}

}  // namespace session
