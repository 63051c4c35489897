/*
 * Checks that a match can be rebuilt from the record of what was done to it. One test drives a
 * session, passes its journal through JSON text and replays it on a second session, whose dump
 * must equal the first's. The others cover refusals at two stages: reading rejects malformed
 * entries with a std::runtime_error, while entries that read well but cannot be carried out raise
 * session::Refusal during the replay.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "session/Journal.h"
#include "session/MatchPlayer.h"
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

TEST(Journal, WhatIsNotAJournalIsRefusedInOneLine) {
  // Entries are numbered from one in the messages: in [["f", 1], 3] the stray 3 is entry 2.
  const struct {
    const char* json;
    const char* said;
  } cases[] = {
      {R"({"f": 1})", "a match's journal is not a list"},
      {R"([["f", 1], 3])", "entry 2 of a match's journal is not an entry"},
      {R"([["q"]])", "entry 1 of a match's journal is of no known kind"},
      {R"([["f"]])", "entry 1 of a match's journal lacks its number"},
      {R"([["f", 0]])", "entry 1 of a match's journal runs no frames or more than a request may"},
      {R"([["f", 10000001]])",
       "entry 1 of a match's journal runs no frames or more than a request may"},
      {R"([["f", "ten"]])", "entry 1 of a match's journal lacks its number"},
      {R"([["p", 4]])", "entry 1 of a match's journal lacks its widget"},
      {R"([["s", "team1"]])", "entry 1 of a match's journal lacks its number"},
      {R"([["o", 1]])", "entry 1 of a match's journal has more than it should"},
  };
  for (const auto& c : cases) {
    try {
      Journal::FromJson(nlohmann::json::parse(c.json));
      // Reached only if the reading threw nothing.
      ADD_FAILURE() << "read: " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.said) << c.json;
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
