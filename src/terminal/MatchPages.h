#pragma once

#include <string>

#include "terminal/DrawContext.h"

namespace cricket {
class Scorebook;
}

// The terminal's own pages of the match, drawn from the scorebook's figures in place of the
// scoreboard: the full scorecard of an innings, and the charts of the match so far.
namespace terminal::view {

// The innings a page shows: the one asked for, else the latest; 0 before the first innings.
int PageInnings(const cricket::Scorebook& book, int asked);

// The page's top row: its title with the innings shown, and the innings to choose from at
// the right, each clickable; returns the one row taken.
int DrawPageTitle(DrawContext& context, const cricket::Scorebook& book, int innings,
                  const std::string& title);

// The card of one innings: batting, total, bowling, fall of wickets and partnerships, from
// the state's scroll row on; tells how far it scrolls.
void DrawScorecard(DrawContext& context, const cricket::Scorebook& book, int innings);

// The worm of every innings so far and the Manhattan of one.
void DrawCharts(DrawContext& context, const cricket::Scorebook& book, int innings);

}  // namespace terminal::view
