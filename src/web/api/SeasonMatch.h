#pragma once

#include <optional>

#include "session/MatchState.h"

namespace season {
class Campaign;
}
namespace session {
class Session;
}

namespace web {

// The season's match while the page plays it (the player's match of a season at its
// Playing step), else nothing: the page's match calls then go to it in place of the single
// match's session.
session::Session* SeasonMatch();
// The season on the page, if any (for its record book).
const season::Campaign* SeasonCampaign();

// While the season's match is on: what its forecast plays on once it ends level, the super
// overs ahead; nothing where a tie stands, or with no season's match on.
std::optional<session::MatchState> SeasonSuperOversAhead();

}  // namespace web
