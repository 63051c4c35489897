#pragma once

#include <functional>
#include <string>

namespace session {
class Session;
}

// The match the page's match calls play, for the calls kept in files of their own.
namespace web {

// The season's match while one is on, else the match of the day while it is open, else the
// single match; nothing before dc_new_game.
session::Session* CurrentMatch();

// Runs `request` on the current match: kDone, or kRefused with dc_error() saying why (no game,
// or the game's one line), or kFault for a fault of the game itself.
int OnCurrentMatch(const std::function<void(session::Session&)>& request);

// What dc_error() says, for a call that refuses before it reaches the match.
std::string& MatchError();

}  // namespace web
