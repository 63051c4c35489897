#pragma once

#include <vector>

#include "season/CaptainSetting.h"
#include "season/Hub.h"
#include "season/SuperOverPlay.h"
#include "session/Competitions.h"
#include "terminal/SeasonSheets.h"

// What each of the season's screens offers, with the key of each choice: shared by the
// season's drawing and its keys.
namespace terminal::sheet {

// The hub's actions; finished, a new season in place of the matches, and the record book.
std::vector<Choice> HubActions(const season::HubView& hub);
// The competitions, each by the first letter of its name.
std::vector<Choice> CompetitionChoices();
// The competition's sides, 1 to 8 in team order.
std::vector<Choice> TeamChoices(session::Competition competition);
// A new season's Captain setting: whether the player captains his side, and the computer's
// level for every side he does not; each the same width whatever it says, so nothing moves.
std::vector<Choice> SeasonCaptainChoices(const season::CaptainSetting& setting);
// A saved season that is over: its records (the record book, then its final hub) or a new
// season.
std::vector<Choice> FinishedSeasonChoices();
// The call of a toss the player's side won.
std::vector<Choice> TossChoices();
// A ball or the rest of the super over; once decided, the way back to the hub.
std::vector<Choice> SuperOverActions(const season::SuperOverScene& scene);

}  // namespace terminal::sheet
