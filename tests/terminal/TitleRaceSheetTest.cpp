#include <set>

#include <gtest/gtest.h>

#include "session/Competitions.h"
#include "terminal/Canvas.h"
#include "terminal/SeasonSheets.h"
#include "terminal/Text.h"
#include "terminal/TitleRaceSheet.h"

namespace {

using season::HubView;
using terminal::Canvas;
using terminal::ViewState;

// An IPL hub at the end of the league: Royals through to the play-offs, two of them played.
HubView EndOfTheLeague(bool known) {
  HubView hub;
  hub.you = "Royals";
  const char* teams[] = {"Indians", "Royals",    "Capitals", "Challengers",
                         "Riders",  "Hyderabad", "Punjab",   "Super Kings"};
  hub.story.rounds = 14;
  for (int i = 0; i < 8; ++i) {
    season::HubRow row;
    row.position = i + 1;
    row.team = teams[i];
    row.yours = row.team == "Royals";
    hub.table.push_back(row);
    // Each side a place lower every round, round the table.
    season::StorySide side{teams[i], row.yours, {}};
    for (int round = 0; round < 14; ++round) side.positions.push_back((i + 14 - round) % 8 + 1);
    hub.story.sides.push_back(side);
    if (known) {
      hub.race.odds.push_back({teams[i],
                               i == 1   ? 0.996
                               : i == 0 ? 0.004
                                        : 0.0,
                               i < 4 ? 1.0 : 0.0, row.yours});
    }
  }
  hub.story.chances.push_back({0, "", known ? std::optional<double>(0.125) : std::nullopt});
  for (int match = 1; match <= 14; ++match) {
    hub.story.chances.push_back(
        {match * 4, "League", known ? std::optional<double>(match / 14.0) : std::nullopt});
  }
  hub.story.chances.push_back(
      {57, "Qualifier 1", known ? std::optional<double>(0.6) : std::nullopt});
  hub.story.chances.push_back(
      {59, "Qualifier 2", known ? std::optional<double>(0.995) : std::nullopt});
  if (known) hub.race.line = "Title >99% (was 60%)";
  return hub;
}

std::string Draw(const HubView& hub, int rows, int cols, bool unicode = true) {
  Canvas canvas(rows, cols);
  ViewState state;
  state.colours = false;
  state.unicode = unicode;
  terminal::view::DrawContext context(state, canvas);
  context.width = std::min(cols - 2, 120);
  context.left = (cols - context.width) / 2;
  terminal::sheet::DrawTitleRace(context, hub);
  std::string text;
  for (const std::string& line : canvas.Lines()) {
    EXPECT_LE(terminal::Columns(line), cols) << line;
    text += line + "\n";
  }
  return text;
}

// At 80x24 the page holds the whole race above the bottom row: the player's line, every side's
// chances, every round and his play-offs in the story, his chance under each of his matches.
TEST(TitleRaceSheet, HoldsTheWholeRaceAndTheStoryAt80x24) {
  for (const bool unicode : {true, false}) {
    SCOPED_TRACE(unicode ? "UTF-8" : "ASCII");
    const std::string text = Draw(EndOfTheLeague(true), 24, 80, unicode);
    for (const char* shown :
         {"Title race: Royals (marked >)", "Title >99% (was 60%)", "Play-offs",
          " >  2 Royals        >99%", "    1 Indians        <1%", "100%", "Round   0   1   2",
          "  13  14  Q1  Q2", "1st", "8th", "Ind", "SK", " 13   7  14", " 93 100  60 >99"}) {
      EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
    // The last row of the story stands above the bottom row.
    EXPECT_LT(text.find(" 93 100  60 >99"), text.rfind('\n', text.size() - 2)) << text;
  }
  // Before the race is back every side is listed and the page says it is being worked out.
  const std::string waiting = Draw(EndOfTheLeague(false), 24, 80);
  EXPECT_NE(waiting.find(terminal::sheet::kRacePending), std::string::npos) << waiting;
  EXPECT_NE(waiting.find("Super Kings"), std::string::npos) << waiting;
}

// The hub gives each side's chances beside its row only where the leaders keep their room
// beside the table; at 80 columns the player's line says his.
TEST(TitleRaceSheet, TheHubShowsEachSidesChancesWhereThereIsRoom) {
  const std::vector<terminal::sheet::Choice> actions{{'p', "Play"}, {'t', "Title race"}};
  const auto hub = [&](int cols) {
    Canvas canvas(40, cols);
    ViewState state;
    terminal::view::DrawContext context(state, canvas);
    context.width = std::min(cols - 2, 120);
    context.left = (cols - context.width) / 2;
    HubView shown = EndOfTheLeague(true);
    shown.rateTitle = "NRR";
    terminal::sheet::DrawHub(context, shown, session::Competition::IPL, actions, 0);
    std::string text;
    for (const std::string& line : canvas.Lines()) text += line + "\n";
    return text;
  };
  const std::string narrow = hub(80), wide = hub(132);
  EXPECT_NE(narrow.find("Title >99% (was 60%)"), std::string::npos) << narrow;
  EXPECT_EQ(narrow.find("P-off"), std::string::npos) << narrow;
  EXPECT_NE(wide.find("Title P-off  Leaders"), std::string::npos) << wide;
  EXPECT_NE(wide.find(" >99%  100%"), std::string::npos) << wide;
}

// Every side has a mark of its own in its competition's story.
TEST(TitleRaceSheet, EverySideHasAMarkOfItsOwn) {
  EXPECT_EQ(terminal::sheet::TeamCode("Royals"), "Roy");
  EXPECT_EQ(terminal::sheet::TeamCode("Super Kings"), "SK");
  EXPECT_EQ(terminal::sheet::TeamCode("New Zealand"), "NZ");
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    std::set<std::string> marks;
    for (std::string_view name : info.displayNames) {
      marks.insert(terminal::sheet::TeamCode(std::string(name)));
    }
    EXPECT_EQ(marks.size(), info.displayNames.size()) << info.name;
  }
  for (const auto& [stage, code] : std::vector<std::pair<std::string, std::string>>{
           {"Qualifier 1", "Q1"}, {"Eliminator", "E"}, {"Semi Final", "SF"}, {"Final", "F"}}) {
    EXPECT_EQ(terminal::sheet::StageCode(stage), code);
  }
}

}  // namespace
