#pragma once

#include <string>
#include <vector>

#include "season/Hub.h"
#include "season/SuperOverPlay.h"
#include "session/Competitions.h"
#include "terminal/DrawContext.h"

// The season's own screens, drawn from the campaign's hub as it describes itself: the
// pickers, the hub, the fixtures, the leaders and the super over. Every clickable piece is a
// key: a click on it types that key, as a click on a key hint does.
namespace terminal::sheet {

// One thing the player can do on a sheet, with the key that does it.
struct Choice {
  int key = 0;
  std::string text;  // "Play"; drawn "[p] Play"
};

// "[p] Play"
std::string ChoiceText(const Choice& choice);

// A centred title, the lines under it and a column of choices, the focused one reversed.
void DrawChoices(view::DrawContext& context, const std::string& title,
                 const std::vector<std::string>& lines, const std::vector<Choice>& choices,
                 int focus);

// The hub: the next fixture, the table with the player's side marked, the leaders, the last
// results, the play-off bracket once known, what the last match changed, and the actions
// along the bottom. Finished, the champion and the player's finish head it.
void DrawHub(view::DrawContext& context, const season::HubView& hub,
             session::Competition competition, const std::vector<Choice>& actions, int focus);

// Every match of the season, one a line, the selected one reversed and kept in view.
void DrawFixtures(view::DrawContext& context, const season::HubView& hub, int selected);

// The season's top five at each, in two columns where they fit, else one that scrolls.
void DrawLeaders(view::DrawContext& context, const season::HubView& hub,
                 session::Competition competition, int scroll);

// The super over on a scoreboard of its own: the score large, the batters and the bowler,
// the balls of this over, the overs bowled, and the result once it is decided.
void DrawSuperOver(view::DrawContext& context, const season::SuperOverScene& scene,
                   const std::vector<Choice>& actions, int focus);

// A leader's figure as the printed season gives it: "518", "81* (43)", "5/13".
std::string LeaderFigure(const season::Leader& leader, bool highestScore, bool bestBowling);

// "Champion: Royals", or "Joint champions: India and England" for a shared Test final.
std::string ChampionsLine(const season::HubView& hub);

// A line of the table as `season` prints it, marked "> " for the player's side.
std::string TableLine(const season::HubRow& row, bool groups);
// The table's heading line, in the columns of its lines; `rateTitle` names the last ("NRR").
std::string TableHeading(const std::string& rateTitle, bool groups);

}  // namespace terminal::sheet
