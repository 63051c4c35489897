#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/Tags.h"
#include "platform/Platform.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace {

using session::Session;

// The page redraws only when the revision moves: it must move for every change a player can
// see, and stay put while nothing changes.
TEST(SessionRevision, MovesWithWhatIsShownOnly) {
  Session game(3);
  game.RunFrames(60);  // the menu's banner has come up
  const auto settled = game.revision();
  game.RunFrames(5);
  EXPECT_EQ(game.revision(), settled);
  game.Press("t20");
  EXPECT_GT(game.revision(), settled);
}

// A new bowler is only a change of tags, which the widgets' own counter does not see.
TEST(SessionRevision, MovesWhenAnotherBowlerTakesTheBall) {
  Session game(3);
  game.Press("t20");
  game.Press("bbl");
  game.Press("continue");
  game.RunFrames(2);
  // The test hands the bowling on below the door, as the game's cards do.
  auto& p = const_cast<platform::Platform&>(game.scene());
  platform::GameObject* current = p.FindWithTag(cricket::tag::kCurrentBowler);
  ASSERT_NE(current, nullptr);
  platform::GameObject* other = p.FindByName(current->name() == "bowler1" ? "bowler2" : "bowler1");
  const auto before = game.revision();
  current->SetTag(cricket::tag::kBowler);
  other->SetTag(cricket::tag::kCurrentBowler);
  EXPECT_GT(game.revision(), before);
}

// Every front end simulates to the end of the innings the same way: over the frames that
// follow, until the innings ends or the player presses a button.
TEST(SessionSimulateToEnd, PlaysOnOverTheFramesUntilTheInningsEnds) {
  Session game(5);
  EXPECT_THROW(game.SimulateToEnd(), session::Refusal);
  game.Press("t20");
  game.Press("bbl");
  game.Press("continue");
  game.RunFrames(2);
  game.SimulateToEnd();
  game.RunFrames(3000);
  EXPECT_TRUE(game.scene().FindByName("next")->activeInHierarchy());
  EXPECT_FALSE(game.PlayingOut());
}

TEST(SessionSimulateToEnd, StopsAtThePlayersPress) {
  Session game(5);
  game.Press("odi");
  game.Press("continue");
  game.RunFrames(2);
  game.SimulateToEnd();
  game.RunFrames(20);
  ASSERT_TRUE(game.PlayingOut());
  game.Press("bowl");
  EXPECT_FALSE(game.PlayingOut());
  game.RunFrames(200);
  EXPECT_FALSE(game.scene().FindByName("next")->activeInHierarchy());
}

TEST(SessionRefusals, LeaveTheGameAsItWas) {
  Session game(3);
  const std::string before = game.Dump().dump();
  EXPECT_THROW(game.Press("bowl"), session::Refusal);
  EXPECT_THROW(game.Select("choices", 0), session::Refusal);
  EXPECT_THROW(game.RunFrames(0), session::Refusal);
  EXPECT_EQ(game.Dump().dump(), before);
}

std::string IdOf(const platform::GameObject* object) {
  return object != nullptr ? object->name() : "-";
}

// What a player watching the match sees of the buttons that play it on, as the session says.
std::string Watched(const Session& game) {
  return "innings " + std::to_string(game.innings()) + (game.Simulating() ? " simulating" : "") +
         " next " + IdOf(game.NextInnings()) + " simulate " + IdOf(game.Simulate()) + " bowl " +
         IdOf(game.Bowl()) + " result " + IdOf(game.Result());
}

// The session answers what the headless player used to read off the controller: whether a
// simulate run is on, which buttons can be pressed, and where the innings stands.
TEST(SessionDoor, AnswersWhatAPlayerWatchesFor) {
  Session game(5);
  EXPECT_EQ(Watched(game), "innings 1 next - simulate - bowl - result -");
  for (const char* id : {"t20", "bbl", "continue"}) game.Press(id);
  game.RunFrames(2);
  EXPECT_EQ(Watched(game), "innings 1 next - simulate simulate bowl bowl result -");
  game.Press(*game.Simulate());
  game.RunFrames(1);
  EXPECT_TRUE(game.Simulating());
  game.SimulateToEnd();
  for (int frame = 0; frame < 3000 && game.NextInnings() == nullptr; ++frame) game.RunFrames(1);
  EXPECT_EQ(Watched(game), "innings 1 next next simulate - bowl - result -");
  game.SettleInnings();
  game.Press(*game.NextInnings());
  game.RunFrames(2);
  EXPECT_EQ(Watched(game), "innings 2 next - simulate simulate bowl bowl result -");
  game.SimulateToEnd();
  for (int frame = 0; frame < 3000 && game.Result() == nullptr; ++frame) game.RunFrames(1);
  EXPECT_EQ(game.innings(), 2);
  ASSERT_NE(game.Result(), nullptr);
  EXPECT_FALSE(game.Result()->text().empty());
  EXPECT_EQ(game.Simulate(), nullptr);
  EXPECT_EQ(game.Bowl(), nullptr);
}

// A button in hand is pressed only through the session, which ends a play-out first; a pick
// out of range is refused and changes nothing.
TEST(SessionDoor, PressesAndPicksOfWidgetsInHand) {
  Session game(5);
  game.Press("odi");
  game.RunFrames(1);
  const platform::Dropdown& picker = game.DropdownOf("team1");
  EXPECT_THROW(game.Select(picker, 99), session::Refusal);
  EXPECT_EQ(picker.value(), 0);
  game.Select(picker, 3);
  EXPECT_EQ(picker.value(), 3);
  game.Press("continue");
  game.RunFrames(2);
  ASSERT_TRUE(game.CanPlayOut());
  ASSERT_TRUE(game.StartPlayOut());
  game.RunFrames(20);
  EXPECT_TRUE(game.PlayingOut());
  game.Press(*game.Bowl());
  EXPECT_FALSE(game.PlayingOut());
}

TEST(Seeds, AreWholeDecimalNumbersOf64Bits) {
  EXPECT_EQ(session::ParseSeed("0"), 0u);
  EXPECT_EQ(session::ParseSeed("18446744073709551615"), 18446744073709551615u);
  for (const char* bad : {"", "-4", "18446744073709551616", "1e3", " 7", "7 ", "+7", "0x10"}) {
    EXPECT_EQ(session::ParseSeed(bad), std::nullopt) << bad;
  }
}

// The seeds the game makes up fit beside the keys of an 80-column screen.
TEST(Seeds, AFreshSeedIsShort) {
  for (int launch = 0; launch < 100; ++launch) EXPECT_LT(session::FreshSeed(), 1'000'000u);
}

// The next match's seed is the same from the same seed, never the seed itself, and short.
TEST(Seeds, TheNextMatchHasAShortSeedOfItsOwn) {
  std::set<std::uint64_t> seen;
  for (std::uint64_t seed : {0ULL, 1ULL, 31ULL, 999'999ULL, 18446744073709551615ULL}) {
    const std::uint64_t next = session::NextMatchSeed(seed);
    EXPECT_EQ(session::NextMatchSeed(seed), next);
    EXPECT_NE(next, seed);
    EXPECT_LT(next, 1'000'000u);
    seen.insert(next);
  }
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace

// A restarted session is a new one of that seed: the same menu, dice and ad clock (the banner
// comes up as many frames after the restart as after a launch), and a match in the middle of
// an over leaves nothing behind. Only the frame count runs on.
TEST(SessionRestart, StartsAgainAsANewSessionOfThatSeed) {
  const auto shown = [](Session& game) {
    nlohmann::ordered_json dump = game.Dump();
    dump.erase("frame");
    return dump;
  };
  Session reused(3);
  reused.Press("test");
  reused.Press("continue");
  reused.SimulateToEnd();
  reused.RunFrames(40);
  reused.dice().Queue(1);
  reused.Restart(8);
  Session fresh(8);
  EXPECT_EQ(reused.seed(), 8u);
  // Frame by frame until well after the banner is up, then into a match and its first balls.
  for (int frame = 0; frame < 35; ++frame) {
    ASSERT_EQ(shown(reused), shown(fresh)) << "frame " << frame << " after the restart";
    reused.RunFrames(1);
    fresh.RunFrames(1);
  }
  for (Session* game : {&reused, &fresh}) {
    game->Press("odi");
    game->Press("continue");
    game->RunFrames(1);
    game->Press("simulate");
    game->RunFrames(14);
  }
  EXPECT_EQ(shown(reused), shown(fresh));
}

// Restarted at a competition's team selection, a session stands where a new one of that seed
// stands after a player's presses through the menus, a frame a press: the same scene, dice and
// ad clock (the selection's banner comes up at the same frame), without the menus' scenes. So
// too on a board nobody watches, whose scenes of the match before are given back, not built.
TEST(SessionRestart, AtTheSelectionStandsWhereTheMenusLead) {
  const auto shown = [](Session& game) {
    nlohmann::ordered_json dump = game.Dump();
    dump.erase("frame");
    return dump;
  };
  for (const bool watched : {true, false}) {
    const auto settings = [watched] {
      return watched ? session::Settings() : session::Settings::Unwatched();
    };
    for (const session::CompetitionInfo& info : session::AllCompetitions()) {
      const std::string name = std::string(info.name) + (watched ? "" : ", unwatched");
      Session reused(3, settings());
      reused.Press("test");
      reused.Press("continue");
      reused.SimulateToEnd();
      reused.RunFrames(40);
      reused.RestartAtSelection(8, info.id);
      Session fresh(8, settings());
      for (const std::string_view press : info.menuPresses) {
        fresh.Press(press);
        fresh.RunFrames(1);
      }
      for (int frame = 0; frame < 35; ++frame) {
        ASSERT_EQ(shown(reused), shown(fresh)) << name << ", frame " << frame;
        reused.RunFrames(1);
        fresh.RunFrames(1);
      }
      for (Session* game : {&reused, &fresh}) {
        game->Press("continue");
        game->RunFrames(1);
        game->Press("simulate");
        game->RunFrames(14);
      }
      EXPECT_EQ(shown(reused), shown(fresh)) << name;
      // The match before's scoreboard, at least, was given back on the unwatched board.
      EXPECT_EQ(reused.scene().scenesReused() > 0, !watched) << name;
    }
  }
}
