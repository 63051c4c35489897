#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "terminal/DrawContext.h"

namespace cricket {
class Scorebook;
}

// The terminal's own pages of the match, drawn from the session's view of the scorebook (its
// figures and texts, see session/ScorebookView.h) in place of the scoreboard: the full
// scorecard of an innings, and the charts of the match so far.
namespace terminal::view {

// The match as its pages draw it: the record, for the session's questions about it, and the
// session's view of it.
struct PageRecord {
  const cricket::Scorebook& book;
  nlohmann::ordered_json view;
};

// The innings a page shows: the one asked for, else the latest; 0 before the first innings.
int PageInnings(const PageRecord& record, int asked);

// The page's top row: its title with the innings shown, and the innings to choose from at
// the right, each clickable; returns the one row taken.
int DrawPageTitle(DrawContext& context, const PageRecord& record, int innings,
                  const std::string& title);

// The card of one innings: batting, total, bowling, fall of wickets and partnerships, from
// the state's scroll row on; tells how far it scrolls.
void DrawScorecard(DrawContext& context, const PageRecord& record, int innings);

// The worm of every innings so far and the Manhattan of one.
void DrawCharts(DrawContext& context, const PageRecord& record, int innings);

}  // namespace terminal::view
