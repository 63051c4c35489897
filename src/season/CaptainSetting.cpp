/*
 * Turns a season's setting into the sides the player captains in one match, and into a single
 * policy shared by both computer sides elsewhere.
 */
#include "season/CaptainSetting.h"

namespace season {

session::Captained PlayersSides(const CaptainSetting& setting, bool batsFirst) {
  if (!setting.captain) return session::Captained::None;
  return batsFirst ? session::Captained::First : session::Captained::Second;
}

std::array<session::PolicyName, 2> ComputerCaptains(const CaptainSetting& setting) {
  const session::PolicyName policy = session::PolicyOf(setting.opponent);
  return {policy, policy};
}

}  // namespace season
