// One game played match after match, as each `stats` thread plays them, against a new game
// for every match, as `sim` plays one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "session/Cricsheet.h"
#include "session/Dump.h"
#include "session/MatchPlayer.h"
#include "session/Session.h"

namespace {

using session::Competition;
using session::InningsEnd;
using session::MatchPlayer;
using session::QuickMatch;

// Every innings' scoreboard at its end as the driver dumps it, and the result. The frame
// count is left out: it runs on from match to match in a game that is kept.
std::vector<std::string> Watch(MatchPlayer& player, const QuickMatch& match) {
  std::vector<std::string> seen;
  const session::PlayedMatch played = player.Play(match, [&seen](const InningsEnd& end) {
    nlohmann::ordered_json dump = session::DumpState(end.game.scene(), {});
    dump.erase("frame");
    seen.push_back(std::to_string(end.innings) + " " + end.batting + " " + dump.dump());
  });
  seen.push_back(played.teams[0] + " v " + played.teams[1] + ": " + played.result);
  return seen;
}

TEST(MatchPlayer, AKeptGamePlaysEveryMatchAsANewGameDoes) {
  // A Test match leaves four innings and the kept-alive objects behind, an ODI a fifty-over
  // chase; the same fixture comes round again with another seed and then with its own.
  const std::vector<QuickMatch> matches = {
      {Competition::Test, 2, 3, 11}, {Competition::BBL, 0, 1, 12}, {Competition::ODI, 4, 5, 13},
      {Competition::IPL, 6, 7, 14},  {Competition::BBL, 0, 1, 15}, {Competition::Test, 1, 1, 16},
      {Competition::BBL, 0, 1, 12},
  };
  MatchPlayer kept;
  for (const QuickMatch& match : matches) {
    MatchPlayer once;
    EXPECT_EQ(Watch(kept, match), Watch(once, match))
        << session::InfoOf(match.competition).name << " with seed " << match.seed;
  }
}

// The whole state a board shows, as the driver dumps it, without the frame count.
nlohmann::ordered_json Board(session::Session& game) {
  nlohmann::ordered_json dump = game.Dump();
  dump.erase("frame");
  return dump;
}

// A game kept for match after match gives its scenes back instead of building them again: a
// board given back stands exactly where a board just built stands, at a match's first
// scoreboard, at every innings' end and after the result, in every competition and after a
// match of another. The board just built is a new game's, brought to its match through the
// menus as a player goes.
TEST(MatchPlayer, AReusedBoardStandsWhereANewlyBuiltOneDoes) {
  const std::vector<QuickMatch> matches = {
      {Competition::BBL, 0, 1, 41}, {Competition::BBL, 0, 1, 42}, {Competition::Test, 2, 3, 43},
      {Competition::ODI, 4, 5, 44}, {Competition::IPL, 6, 7, 45}, {Competition::Test, 5, 4, 46},
      {Competition::IPL, 1, 0, 47}, {Competition::ODI, 7, 6, 48}, {Competition::BBL, 3, 2, 49},
  };
  session::Session kept(1, session::Settings::Unwatched());
  for (const QuickMatch& match : matches) {
    const std::string name = std::string(session::InfoOf(match.competition).name) + " with seed " +
                             std::to_string(match.seed);
    session::Session fresh(match.seed, session::Settings::Unwatched());
    const auto freshTeams = session::PickTeams(fresh, match);
    kept.RestartAtSelection(match.seed, match.competition);
    const auto keptTeams = session::PickOnSelection(kept, match);
    ASSERT_EQ(keptTeams, freshTeams) << name;
    EXPECT_EQ(Board(kept), Board(fresh)) << name << ", at the first scoreboard";
    std::vector<std::string> keptEnds, freshEnds;
    const auto ends = [](std::vector<std::string>& seen) {
      return [&seen](const InningsEnd& end) {
        nlohmann::ordered_json dump = session::DumpState(end.game.scene(), {});
        dump.erase("frame");
        seen.push_back(dump.dump());
      };
    };
    const auto keptResult = session::PlayFromScoreboard(kept, keptTeams, ends(keptEnds)).result;
    const auto freshResult = session::PlayFromScoreboard(fresh, freshTeams, ends(freshEnds)).result;
    EXPECT_EQ(keptResult, freshResult) << name;
    EXPECT_EQ(keptEnds, freshEnds) << name << ", at the innings' ends";
    EXPECT_EQ(Board(kept), Board(fresh)) << name << ", after the result";
  }
  // Every scene after its first load was given back, not built.
  EXPECT_GE(kept.scene().scenesReused(), 2 * (matches.size() - 4));
}

TEST(MatchPlayer, AMatchThatCannotBePlayedLeavesTheNextOneAsNew) {
  MatchPlayer kept;
  const QuickMatch good{Competition::ODI, 3, 2, 21};
  Watch(kept, {Competition::Test, 0, 1, 20});
  EXPECT_THROW(Watch(kept, {Competition::BBL, 0, 9, 22}), session::MatchError);
  MatchPlayer once;
  EXPECT_EQ(Watch(kept, good), Watch(once, good));
}

// The innings' scorebooks at their ends and the result.
std::vector<std::string> Record(const session::PlayedMatch& played,
                                const std::vector<std::string>& innings) {
  std::vector<std::string> seen = innings;
  seen.push_back(played.teams[0] + " v " + played.teams[1] + ": " + played.result);
  return seen;
}

// Keeps every innings' scorebook at its end, as Cricsheet writes it, and whether the board
// showed the lines off the record.
session::InningsWatcher Recorder(std::vector<std::string>& innings, std::vector<bool>& board) {
  return [&innings, &board](const InningsEnd& end) {
    innings.push_back(std::to_string(end.innings) + " " + end.batting + "\n" +
                      session::CricsheetText(*end.game.record(), "2026-12-24"));
    board.push_back(end.game.scene().FindByName("commentary") != nullptr);
  };
}

TEST(MatchPlayer, AMatchNobodyWatchesKeepsTheRecordOfAWatchedOne) {
  // A Test match with its four innings and a draw or a win, a fifty-over chase and two T20s.
  const std::vector<QuickMatch> matches = {
      {Competition::Test, 2, 3, 31},
      {Competition::ODI, 4, 5, 32},
      {Competition::BBL, 0, 1, 33},
      {Competition::IPL, 6, 7, 34},
  };
  MatchPlayer unwatched;
  for (const QuickMatch& match : matches) {
    std::vector<std::string> kept, shown;
    std::vector<bool> keptBoard, shownBoard;
    const session::PlayedMatch played = unwatched.Play(match, Recorder(kept, keptBoard));
    session::Session watched(match.seed);
    const session::PlayedMatch seen =
        session::PlayMatchOn(watched, match, Recorder(shown, shownBoard));
    EXPECT_EQ(Record(played, kept), Record(seen, shown))
        << session::InfoOf(match.competition).name << " with seed " << match.seed;
    // The saving is real: only the watched board draws the lines off the record.
    EXPECT_EQ(keptBoard, std::vector<bool>(kept.size(), false));
    EXPECT_EQ(shownBoard, std::vector<bool>(shown.size(), true));
  }
}

}  // namespace
