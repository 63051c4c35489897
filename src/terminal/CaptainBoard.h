#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/Advice.h"
#include "session/Captains.h"

// Captain mode as the terminal shows it: what the board shows of the choices while an innings
// is in play, the setting on the team selection, and the keys of their controls.
namespace terminal {

// The keys of the board's choices, each choice in the advice's order, Attack first: 1 to 3
// the batting side's intent, 4 to 6 the fielding side's plan; and the next over's bowler.
inline constexpr int kNextBowlerKey = 'v';
// The keys of the setting on the team selection: the sides the player captains, and the
// computer's level for the others.
inline constexpr int kCaptainedKey = 'p';
inline constexpr int kLevelKey = 'o';

// The key of an option (numbered as the game numbers them: Defend or Contain, Normal, Attack).
int OptionKey(session::ChoiceKind choice, std::size_t option);
// The choice and option a key chooses, or nothing for any other key.
struct KeyedOption {
  session::ChoiceKind choice = session::ChoiceKind::Intent;
  std::size_t option = 0;
};
std::optional<KeyedOption> OptionOfKey(int key);

// One option of the player's choice, as a button.
struct CaptainOption {
  int key = 0;
  std::string name;            // "Attack"
  std::optional<int> percent;  // its chance of a win, once the advice of this very state is in
  bool standing = false;       // the option the side plays by now
  bool operator==(const CaptainOption&) const = default;
};

// One side's choice: the intent of the side batting, or the plan of the side fielding.
struct CaptainChoiceRow {
  session::ChoiceKind choice = session::ChoiceKind::Intent;
  std::string side;      // the side's name
  std::string standing;  // the option it plays by now: "Attack"
  // Whose choice it is when it is not the player's: "Steady", "Shrewd", or empty for the
  // dice, which never change anything.
  std::string captain;
  std::vector<CaptainOption> options;  // the player's buttons; none when it is not his choice
  bool operator==(const CaptainChoiceRow&) const = default;
};

// What the board shows of Captain mode while an innings is in play.
struct CaptainBoard {
  std::array<CaptainChoiceRow, 2> rows;  // the intent, then the plan
  // While the player captains the field and another over comes: the bowler card he holds for
  // the next over (1 to 6; 0 lets the dice choose), that bowler's name, and the cards that may
  // bowl it.
  bool picksBowler = false;
  int nextBowler = 0;
  std::string nextBowlerName;
  std::array<bool, 6> mayBowl{};
  bool operator==(const CaptainBoard&) const = default;
};

// The board for `view` while an innings is in play, else nothing: `teams` the first and the
// second side, `bowlers` the bowling card's names by card, `held` the bowler card the player
// holds for the next over, `advice` what is back for the choices due now (each applies to the
// choice of its side), `nextOver` whether another over of the innings comes after this one.
std::optional<CaptainBoard> BoardOf(const session::CaptainView& view,
                                    const std::array<std::string, 2>& teams,
                                    const std::array<std::string, 6>& bowlers, int held,
                                    const std::vector<session::Advice>& advice,
                                    bool nextOver = true);
// Whether another over of the innings in play comes after the one being bowled (or, at a
// change, the one about to start): a limited-overs innings' last has none.
bool NextOverComes(const session::MatchState& state);

// The setting on the team selection, in the words the screen shows.
struct CaptainSetting {
  std::string captained;  // "neither side", "Heat (bats first)", "Stars", "both sides"
  std::string level;      // "Dice", "Steady", "Shrewd", with what each does
  bool advised = false;   // the player captains a side: the advice's rule is said beneath
  bool operator==(const CaptainSetting&) const = default;
};

// The setting as it stands, with the two sides picked.
CaptainSetting SettingOf(session::Captained captained, session::CaptainLevel level,
                         const std::array<std::string, 2>& teams);
// The next of each setting, going round: none, the first side, the second, both; Dice,
// Steady, Shrewd.
session::Captained NextCaptained(session::Captained captained);
session::CaptainLevel NextLevel(session::CaptainLevel level);
// The level as the screen names it: "Dice", "Steady", "Shrewd".
std::string LevelName(session::CaptainLevel level);

// The advice's rule, said once on the team selection under the setting.
inline constexpr std::string_view kAdviceRule =
    "Beside each option, your side's chance of a win with it: the option and the other side's "
    "choice kept to the end of the innings, then Normal for both.";

}  // namespace terminal
