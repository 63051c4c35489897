/*
 * Lists the advice the player may take now, from the captains' view and the match state. When both
 * choices are the player's, the two asks differ only in their side.
 */
#include "session/AdviceDue.h"

#include "session/Session.h"

namespace session {

std::vector<AdviceAsk> AdviceDue(const Session& game) {
  std::vector<AdviceAsk> due;
  const CaptainView view = game.Captains().View();
  if (!view.inPlay || !(view.intentIsPlayers || view.planIsPlayers)) return due;
  const std::optional<MatchState> state = game.State();
  if (!state) return due;
  // Sides alternate: side 0 bats in innings 1 and 3, side 1 in 2 and 4.
  const int batting = state->innings % 2 == 1 ? 0 : 1;
  if (view.intentIsPlayers) due.push_back({*state, batting, view.intent, view.plan});
  if (view.planIsPlayers) due.push_back({*state, 1 - batting, view.intent, view.plan});
  return due;
}

}  // namespace session
