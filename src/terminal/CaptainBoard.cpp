/*
 * Works out what captain mode shows and what its keys mean, from the match's view, the advice and
 * the bowler the player holds. Options, OptionKey and OptionOfKey share one numbering, so the key
 * drawn on a button is the key that picks its option. Nothing is kept between calls: each result
 * is built afresh from the arguments, and a changed choice shows only when the board or setting is
 * built again.
 */
#include "terminal/CaptainBoard.h"

namespace terminal {

namespace {

using session::ChoiceKind;

// The first key of each choice's three.
int FirstKey(ChoiceKind choice) { return choice == ChoiceKind::Intent ? '1' : '4'; }

// The buttons of one choice, Attack first, each with its chance once the advice is in.
std::vector<CaptainOption> Options(ChoiceKind choice, std::size_t standing,
                                   const session::Advice* advice) {
  std::vector<CaptainOption> options;
  // Testing before the decrement lets an unsigned index count down through 0 without wrapping: 2,
  // 1, 0 for three options, which is also the order of rising keys.
  for (std::size_t option = session::kOptions; option-- > 0;) {
    CaptainOption button{OptionKey(choice, option),
                         std::string(session::OptionName(choice, option)), std::nullopt,
                         option == standing};
    if (advice != nullptr) button.percent = session::AdvicePercent(advice->win[option]);
    options.push_back(std::move(button));
  }
  return options;
}

}  // namespace

// Keys rise as option indexes fall: with three options, intent option 2 is on '1' and option 0 on
// '3', and plan option 0 is on '6'.
int OptionKey(ChoiceKind choice, std::size_t option) {
  return FirstKey(choice) + static_cast<int>(session::kOptions - 1 - option);
}

// The inverse of OptionKey. '5' lies 4 past '1', beyond the intents, but 1 past '4', so it is plan
// option 3 - 1 - 1 = 1. A key in neither range gives nothing.
std::optional<KeyedOption> OptionOfKey(int key) {
  for (const ChoiceKind choice : {ChoiceKind::Intent, ChoiceKind::Plan}) {
    const int at = key - FirstKey(choice);
    if (at >= 0 && at < static_cast<int>(session::kOptions)) {
      return KeyedOption{choice, session::kOptions - 1 - static_cast<std::size_t>(at)};
    }
  }
  return std::nullopt;
}

std::optional<CaptainBoard> BoardOf(const session::CaptainView& view,
                                    const std::array<std::string, 2>& teams,
                                    const std::array<std::string, 6>& bowlers, int held,
                                    const std::vector<session::Advice>& advice, bool nextOver) {
  if (!view.on || !view.inPlay) return std::nullopt;
  CaptainBoard board;
  for (std::size_t r = 0; r < board.rows.size(); ++r) {
    const ChoiceKind choice = r == 0 ? ChoiceKind::Intent : ChoiceKind::Plan;
    // The first row is the batting side's intent, the second the other side's plan. Batting must
    // be 0 or 1, as both it and 1 - batting index the teams.
    const int side = r == 0 ? view.batting : 1 - view.batting;
    const std::size_t standing =
        r == 0 ? static_cast<std::size_t>(view.intent) : static_cast<std::size_t>(view.plan);
    CaptainChoiceRow& row = board.rows[r];
    row.choice = choice;
    row.side = teams[static_cast<std::size_t>(side)];
    row.standing = std::string(session::OptionName(choice, standing));
    // A row that is not the player's keeps its options empty, which tells DrawCaptainRows to write
    // the standing option instead of buttons. At the Dice level the captain stays empty too and is
    // drawn as "no captain".
    if (!(r == 0 ? view.intentIsPlayers : view.planIsPlayers)) {
      if (view.opponent != session::CaptainLevel::Dice) row.captain = LevelName(view.opponent);
      continue;
    }
    const session::Advice* found = nullptr;
    for (const session::Advice& piece : advice) {
      // Both side and choice must match, so advice for the side's other role puts no chances on
      // these buttons. If several pieces match, the last one counts.
      if (piece.side == side && piece.choice == choice) found = &piece;
    }
    row.options = Options(choice, standing, found);
  }
  // The bowler is the fielding captain's to pick, so it goes with the plan and not the intent.
  board.picksBowler = view.planIsPlayers && nextOver;
  if (board.picksBowler) {
    board.mayBowl = view.mayBowlNextOver;
    // Held bowlers count from 1 and the arrays from 0. The range is tested before the index is
    // used, and a bowler who may not bowl the next over is passed over, as if none were held.
    if (held >= 1 && held <= 6 && board.mayBowl[static_cast<std::size_t>(held - 1)]) {
      board.nextBowler = held;
      board.nextBowlerName = bowlers[static_cast<std::size_t>(held - 1)];
    }
  }
  return board;
}

bool NextOverComes(const session::MatchState& state) {
  // An overs count of 0 sets no limit, so another over can always come.
  if (state.oversPerInnings == 0) return true;
  constexpr int kBallsPerOver = 6;
  const int balls = state.scores[static_cast<std::size_t>(state.innings - 1)].balls;
  // At a change the over about to start is the one a hold is for; within an over, the next.
  const int over = balls / kBallsPerOver + (balls % kBallsPerOver == 0 ? 0 : 1);
  // Over numbers count from 0. In a 20-over innings, 114 balls give over 19, which is still to
  // come; 115 give 19 + 1 = 20, so the last over is under way and none follows.
  return over < state.oversPerInnings;
}

CaptainSetting SettingOf(session::Captained captained, session::CaptainLevel level,
                         const std::array<std::string, 2>& teams) {
  using session::Captained;
  CaptainSetting setting;
  switch (captained) {
    case Captained::None:
      setting.captained = "neither side";
      break;
    case Captained::First:
      setting.captained = teams[0] + " (bats first)";
      break;
    case Captained::Second:
      setting.captained = teams[1];
      break;
    case Captained::Both:
      setting.captained = "both sides";
      break;
  }
  constexpr std::array<std::string_view, 3> kWhat{"changes nothing", "a rule of thumb",
                                                  "the game's own advice"};
  // With both sides the player's, no computer captain is left for the level to apply to, so the
  // text says so instead of naming it.
  setting.level =
      captained == Captained::Both
          ? "none: you captain both sides"
          : LevelName(level) + ", " + std::string(kWhat[static_cast<std::size_t>(level)]);
  setting.advised = captained != Captained::None;
  return setting;
}

session::Captained NextCaptained(session::Captained captained) {
  // Steps to the next value and from the last back to the first, which relies on the four values
  // being numbered 0 to 3.
  return static_cast<session::Captained>((static_cast<int>(captained) + 1) % 4);
}

session::CaptainLevel NextLevel(session::CaptainLevel level) {
  return static_cast<session::CaptainLevel>((static_cast<int>(level) + 1) % 3);
}

std::string LevelName(session::CaptainLevel level) {
  // Indexed by the level's number, as kWhat in SettingOf is. A new level needs an entry in both,
  // and a larger modulus in NextLevel.
  constexpr std::array<std::string_view, 3> kNames{"Dice", "Steady", "Shrewd"};
  return std::string(kNames[static_cast<std::size_t>(level)]);
}

}  // namespace terminal
