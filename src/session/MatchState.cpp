#include "session/MatchState.h"

#include "result/Scorebook.h"

namespace session {

int MatchState::ballsBowled() const {
  int balls = 0;
  for (const InningsScore& score : scores) balls += score.balls;
  return balls;
}

MatchState StateOf(const cricket::Scorebook& /*book*/) { return {}; }

std::vector<MatchState> StatesAfterEachOver(const cricket::Scorebook& /*book*/) { return {}; }

}  // namespace session
