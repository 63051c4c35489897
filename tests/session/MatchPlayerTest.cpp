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
