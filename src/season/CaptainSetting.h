#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "session/Captains.h"

namespace season {

// A season's Captain setting, made before its first match and kept for all of it: whether the
// player captains his side in the matches he plays, and the computer's level for every side he
// does not captain, in every match of the season (his own side's too in a match he simulates or
// plays with `captain` off, as Captain mode does for a side nobody captains). Off with Dice, the
// default, is the season as it always was.
struct CaptainSetting {
  bool captain = false;
  session::CaptainLevel opponent = session::CaptainLevel::Dice;

  // Whether any side of the season has a captain.
  bool on() const { return captain || opponent != session::CaptainLevel::Dice; }
  bool operator==(const CaptainSetting&) const = default;
};

// The sides the player captains in a match where his side bats first (`batsFirst`) or second.
session::Captained PlayersSides(const CaptainSetting& setting, bool batsFirst);
// The computer's captain of both sides of a match the player does not play.
std::array<session::PolicyName, 2> ComputerCaptains(const CaptainSetting& setting);

}  // namespace season
