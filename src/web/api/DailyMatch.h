#pragma once

namespace session {
class Session;
}

namespace web {

// The match of the day while the page plays it, else nothing: the page's match calls then go
// to it in place of the single match's session.
session::Session* DailyMatch();

// After frames have run on the match of the day: once it is decided, a turn that counts
// enters its day in the streak.
void AfterDailyFrames();

}  // namespace web
