#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Widgets.h"
#include "session/Journal.h"
#include "session/MatchPlayer.h"
#include "session/SavedValue.h"
#include "session/Session.h"

namespace {

using session::Journal;
using Kind = Journal::Entry::Kind;

// A match opened at its first scoreboard, a journal kept from there.
struct Kept {
  explicit Kept(std::uint64_t seed) : game(seed) {
    session::PickTeams(game, {session::Competition::BBL, 2, 5, seed});
    // Attached only after the teams are picked, so the journal holds neither the seed nor that
    // choice; a replay must repeat both first.
    game.Keep(&journal);
  }
  session::Session game;
  Journal journal;
};

TEST(Journal, EverythingDoneToAMatchReplaysItExactly) {
  Kept kept(31);
  int presses = 0;
  kept.journal.OnPress([&] { ++presses; });
  session::Session& game = kept.game;
  game.RunFrames(2);
  game.QueueDie(2);
  game.Press("bowl");
  game.RunFrames(3);
  game.RunFrames(4);  // frames in a row are one entry
  game.SimulateToEnd();
  game.RunFrames(40);
  game.StopPlayOut();
  for (int i = 0; i < 30; ++i) {
    game.RunFrames(1);
    if (const platform::Button* bowl = game.Bowl()) game.Press(*bowl);
  }
  const auto& entries = kept.journal.entries();
  // Stops the test on a short list, since entries up to index 6 are read below.
  ASSERT_GE(entries.size(), 8u);
  EXPECT_EQ(entries[0], (Journal::Entry{Kind::Frames, {}, 2}));
  EXPECT_EQ(entries[1], (Journal::Entry{Kind::Die, {}, 2}));
  EXPECT_EQ(entries[2], (Journal::Entry{Kind::Press, "bowl", 0}));
  EXPECT_EQ(entries[3], (Journal::Entry{Kind::Frames, {}, 7}));
  EXPECT_EQ(entries[4].kind, Kind::PlayOut);
  EXPECT_EQ(entries[6].kind, Kind::StopPlayOut);
  EXPECT_GT(presses, 3);

  // Goes through text and back, so the replay below runs on what was read, not on the journal in
  // memory.
  const Journal read = Journal::FromJson(nlohmann::json::parse(kept.journal.ToJson().dump()));
  EXPECT_EQ(read.entries(), entries);
  session::Session again(31);
  session::PickTeams(again, {session::Competition::BBL, 2, 5, 31});
  read.ReplayOn(again);
  nlohmann::ordered_json a = game.Dump(), b = again.Dump();
  EXPECT_EQ(a, b);
}

// Every number read as the whole number it must be: no float, flag, text or number out of
// range becomes some other number on the way.
TEST(Journal, WhatIsNotAJournalIsRefusedInOneLine) {
  const struct {
    const char* json;
    const char* said;
  } cases[] = {
      {R"({"f": 1})", "a match's journal is not a list"},
      {R"([["f", 1], 3])", "entry 2 of a match's journal is not an entry"},
      {R"([[]])", "entry 1 of a match's journal is not an entry"},
      {R"([["q"]])", "entry 1 of a match's journal is of no known kind"},
      {R"([[7]])", "entry 1 of a match's journal is of no known kind"},
      {R"([["f"]])", "entry 1 of a match's journal lacks its number"},
      {R"([["f", 0]])",
       "the frames of entry 1 of a match's journal is not a whole number from 1 to 10000000"},
      {R"([["f", 10000001]])",
       "the frames of entry 1 of a match's journal is not a whole number from 1 to 10000000"},
      {R"([["f", "ten"]])",
       "the frames of entry 1 of a match's journal is not a whole number from 1 to 10000000"},
      {R"([["f", 1.5]])",
       "the frames of entry 1 of a match's journal is not a whole number from 1 to 10000000"},
      {R"([["f", 1e300]])",
       "the frames of entry 1 of a match's journal is not a whole number from 1 to 10000000"},
      {R"([["f", true]])",
       "the frames of entry 1 of a match's journal is not a whole number from 1 to 10000000"},
      {R"([["d", 4294967297]])",
       "the die of entry 1 of a match's journal is not a whole number from -2147483648 to "
       "2147483647"},
      {R"([["d", 18446744073709551615]])",
       "the die of entry 1 of a match's journal is not a whole number from -2147483648 to "
       "2147483647"},
      {R"([["s", "team1", -1]])",
       "the option of entry 1 of a match's journal is not a whole number from 0 to 2147483647"},
      {R"([["p", 4]])", "the widget of entry 1 of a match's journal is not text"},
      {R"([["p"]])", "entry 1 of a match's journal lacks its widget"},
      {R"([["s", "team1"]])", "entry 1 of a match's journal lacks its number"},
      {R"([["o", 1]])", "entry 1 of a match's journal has more than it should"},
      {R"([["s", "team1", 1, 2]])", "entry 1 of a match's journal holds more than 3 items"},
      {R"([["c", "3", "dice"]])",
       "the sides of entry 1 of a match's journal is none of \"none\", \"1\", \"2\", \"both\""},
      {R"([["c", "both"]])", "entry 1 of a match's journal lacks its level"},
      {R"([["c", "both", "clever"]])",
       "the computer's level of entry 1 of a match's journal is none of \"dice\", \"steady\", "
       "\"shrewd\""},
      {R"([["i", "Attack"]])",
       "the intent of entry 1 of a match's journal is none of \"defend\", \"normal\", "
       "\"attack\""},
      {R"([["l", 2]])",
       "the plan of entry 1 of a match's journal is none of \"contain\", \"normal\", \"attack\""},
      {R"([["l", "attack", 2]])", "entry 1 of a match's journal has more than it should"},
      {R"([["b", 7]])",
       "the bowler of entry 1 of a match's journal is not a whole number from 1 to 6"},
      {R"([["b", "3"]])",
       "the bowler of entry 1 of a match's journal is not a whole number from 1 to 6"},
  };
  for (const auto& c : cases) {
    try {
      Journal::FromJson(nlohmann::json::parse(c.json));
      ADD_FAILURE() << "read: " << c.json;
    } catch (const session::SaveRefusal& e) {
      EXPECT_EQ(std::string(e.what()), c.said) << c.json;
    }
  }
  // A widget's id longer than any of the game's is refused before it is looked for.
  const nlohmann::json longId = nlohmann::json::array({{"p", std::string(65, 'b')}});
  EXPECT_THROW(Journal::FromJson(longId), session::SaveRefusal);
}

// The journals of a file share one budget of entries and frames: each charges it, and the one
// that would take it past its end is refused before anything is replayed.
TEST(Journal, JournalsTogetherStayWithinTheirBudget) {
  const nlohmann::json frames = nlohmann::json::parse(R"([["f", 10000000], ["p", "bowl"]])");
  Journal::Budget budget{5, 25'000'000};
  const session::SavedValue first(frames, "the first journal");
  EXPECT_NO_THROW(Journal::FromJson(first, budget));
  EXPECT_NO_THROW(Journal::FromJson(first, budget));
  EXPECT_EQ(budget.entries, 1);
  EXPECT_EQ(budget.frames, 5'000'000);
  try {
    Journal::FromJson(first, budget);
    ADD_FAILURE() << "a third journal fitted";
  } catch (const session::SaveRefusal& e) {
    EXPECT_EQ(std::string(e.what()),
              "the first journal takes the save past the entries a save may hold");
  }
  Journal::Budget frameBudget{100, 5'000'000};
  try {
    Journal::FromJson(session::SavedValue(frames, "the second journal"), frameBudget);
    ADD_FAILURE() << "ten million frames fitted in five";
  } catch (const session::SaveRefusal& e) {
    EXPECT_EQ(std::string(e.what()),
              "entry 1 of the second journal takes the save past the frames a save may run");
  }
  // A whole file's budget holds a week of frames at sixty a second: more than any player's.
  EXPECT_EQ(Journal::Budget{}.frames, 36'288'000);
}

// A replay asked to stop ends within a few milliseconds of frames, wherever it is, and what it
// replayed was the journal's own.
TEST(Journal, AReplayStopsWhenAskedEvenInsideALongRunOfFrames) {
  Kept kept(5);
  const Journal longRun = Journal::FromJson(
      nlohmann::json::parse(R"([["f", 10000000], ["f", 10000000], ["p", "bowl"]])"));
  int looks = 0;
  const std::uint64_t framesBefore = kept.game.Dump()["frame"].get<std::uint64_t>();
  EXPECT_THROW(longRun.ReplayOn(kept.game, [&] { return ++looks == 4; }), session::ReplayStopped);
  const auto ran = kept.game.Dump()["frame"].get<std::uint64_t>() - framesBefore;
  EXPECT_GT(ran, 0u);
  EXPECT_LE(ran, 300'000u) << "frames run before the fourth look";
}

// Captain mode as set and each choice made are kept as they were made; a choice refused is
// neither made nor kept.
TEST(Journal, KeepsCaptainModeAndTheChoicesMadeAndNoneRefused) {
  session::Session game(11);
  Journal journal;
  game.Keep(&journal);
  game.Captains().SetMode(session::Captained::Second, session::CaptainLevel::Steady);
  session::PickTeams(game, {session::Competition::BBL, 2, 5, 11});
  const std::size_t picked = journal.entries().size();
  EXPECT_THROW(game.Captains().ChooseIntent(session::Intent::Attack), session::Refusal);
  EXPECT_THROW(game.Captains().ChooseBowler(7), session::Refusal);
  game.Captains().ChooseBowler(3);
  game.Captains().ChoosePlan(session::Plan::Contain);
  ASSERT_EQ(journal.entries().size(), picked + 2);
  EXPECT_EQ(journal.entries()[0], (Journal::Entry{Kind::Mode, "2", 1}));
  EXPECT_EQ(journal.entries()[picked], (Journal::Entry{Kind::Bowler, {}, 3}));
  EXPECT_EQ(journal.entries()[picked + 1], (Journal::Entry{Kind::Plan, {}, 0}));
  const nlohmann::json json = journal.ToJson();
  EXPECT_EQ(json[0], nlohmann::json::parse(R"(["c", "2", "steady"])"));
  EXPECT_EQ(json[picked + 1], nlohmann::json::parse(R"(["l", "contain"])"));
  EXPECT_EQ(Journal::FromJson(json).entries(), journal.entries());
}

// A journal's choice that is not the player's to make where it stands refuses the replay with
// the line the player would have been told.
TEST(Journal, AChoiceThatIsNotThePlayersRefusesTheReplayInOneLine) {
  const std::string teams = R"(["p", "t20"], ["f", 1], ["p", "bbl"], ["f", 1],
      ["s", "team1", 2], ["s", "team2", 5], ["p", "continue"])";
  std::string anOver;
  for (int ball = 0; ball < 6; ++ball) anOver += R"(, ["f", 1], ["p", "bowl"])";
  const struct {
    std::string journal;
    const char* said;
  } cases[] = {
      {"[" + teams + R"(, ["i", "attack"]])", "Captain mode is off: no side has a captain"},
      {R"([["c", "1", "dice"], )" + teams + R"(, ["l", "attack"]])",
       "the player does not captain the fielding side"},
      {R"([["c", "both", "dice"], )" + teams + R"(, ["c", "1", "dice"]])",
       "Captain mode is set before the match starts"},
      {R"([["c", "both", "dice"], )" + teams + R"(, ["b", 1])" + anOver + R"(, ["b", 1]])",
       "bowler 1 may not bowl the next over: he bowled the last one"},
  };
  for (const auto& c : cases) {
    session::Session game(11);
    const Journal journal = Journal::FromJson(nlohmann::json::parse(c.journal));
    try {
      journal.ReplayOn(game);
      ADD_FAILURE() << "replayed: " << c.journal;
    } catch (const session::Refusal& e) {
      EXPECT_EQ(std::string(e.what()), c.said) << c.journal;
    }
  }
}

TEST(Journal, AReplayRefusesWhatTheMatchRefuses) {
  Kept kept(3);
  // Both journals here are well formed, so FromJson accepts them and the refusal has to come from
  // ReplayOn.
  const Journal bad = Journal::FromJson(nlohmann::json::parse(R"([["s", "team1", 3]])"));
  EXPECT_THROW(bad.ReplayOn(kept.game), session::Refusal);
  const Journal missing = Journal::FromJson(nlohmann::json::parse(R"([["p", "no-such"]])"));
  EXPECT_THROW(missing.ReplayOn(kept.game), session::Refusal);
}

}  // namespace

// A journal is outside input: a press of the next innings while it is hidden (mid-innings,
// or in the last innings) starts no innings over, in any format.
TEST(Journal, APressOfTheHiddenNextInningsChangesNothing) {
  const Journal next = Journal::FromJson(nlohmann::json::parse(R"([["p", "next"]])"));
  for (const session::Competition competition :
       {session::Competition::BBL, session::Competition::ODI, session::Competition::Test}) {
    SCOPED_TRACE(session::InfoOf(competition).name);
    session::Session game(8);
    session::PickTeams(game, {competition, 0, 1, 8});
    for (int i = 0; i < 20; ++i) {
      game.RunFrames(1);
      if (const platform::Button* bowl = game.Bowl()) game.Press(*bowl);
    }
    const std::optional<session::MatchState> before = game.State();
    ASSERT_TRUE(before && before->scores[0].balls > 0);
    next.ReplayOn(game);
    game.RunFrames(3);
    EXPECT_EQ(game.State()->scores, before->scores);
    EXPECT_EQ(game.innings(), 1);
  }
}
