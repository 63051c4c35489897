/*
 * Builds journals of player actions by hand, packs them into the text a link carries and unpacks
 * them again, so both directions are checked against each other and against one fixed text. Broken
 * input is written byte by byte and encoded by a small base64 helper that does not use the packer.
 * Unpacking draws on a budget the caller passes in, and a refusal arrives as a SaveRefusal.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/PackedActions.h"
#include "session/SavedValue.h"

namespace {

using session::Journal;
using Kind = Journal::Entry::Kind;

// Frames and actions as the page journals them: each action at its frame, and the frame the
// journal ends at.
Journal Actions(const std::vector<std::pair<long long, Journal::Entry>>& actions, long long end) {
  // Frames are given as absolute times but journalled as gaps: actions at 5 and 10 become 5
  // frames, an action, 5 frames, an action. Two actions at one frame get no gap between them. The
  // list must be in ascending order, since an earlier frame would move `at` back and make the next
  // gap too long.
  Journal journal;
  long long at = 0;
  for (const auto& [frame, entry] : actions) {
    if (frame > at) journal.AddFrames(frame - at);
    at = frame;
    journal.Add(entry.kind, entry.id, entry.count);
  }
  if (end > at) journal.AddFrames(end - at);
  return journal;
}

Journal Unpacked(std::string_view packed) {
  // A named budget for each call, because unpacking spends it; one shared between calls would run
  // down.
  Journal::Budget budget;
  return session::UnpackActions(packed, budget);
}

TEST(PackedActions, PacksAMatchAsThePagesShareLinkDoes) {
  // The page's packActions gives this text for the same actions and end frame.
  const Journal journal = Actions({{0, {Kind::Select, "team1", 3}},
                                   {5, {Kind::Press, "continue", 0}},
                                   {10, {Kind::PlayOut, "", 0}},
                                   {12, {Kind::Intent, "", 2}},
                                   {12, {Kind::Plan, "", 0}},
                                   {20, {Kind::Bowler, "", 4}},
                                   {20, {Kind::Mode, "2", 2}},
                                   {25, {Kind::Press, "bowl", 0}}},
                                  30);
  // A literal rather than a second call to the packer: if packing and unpacking changed together,
  // the round trip below would still pass, but links already shared would stop reading.
  const std::string packed = "AwV0ZWFtMQhjb250aW51ZQRib3dsAAIDBQMFAAIIAgAJAAgKBAAHCAUFBQ";
  EXPECT_EQ(session::PackActions(journal), packed);
  EXPECT_EQ(Unpacked(packed).entries(), journal.entries());
}

TEST(PackedActions, AStoppedRunAndQueuedDiceComeBackAsTheyWere) {
  // Covers a die count below zero and one of zero, several actions on one frame, and a gap of
  // 1,999,958 frames before the last press.
  const Journal journal = Actions({{3, {Kind::PlayOut, "", 0}},
                                   {40, {Kind::StopPlayOut, "", 0}},
                                   {40, {Kind::Die, "", 6}},
                                   {41, {Kind::Die, "", -3}},
                                   {41, {Kind::Die, "", 0}},
                                   {41, {Kind::Hold, "", 3}},
                                   {42, {Kind::Hold, "", 0}},
                                   {2'000'000, {Kind::Press, "simulate", 0}}},
                                  2'000'100);
  const Journal back = Unpacked(session::PackActions(journal));
  EXPECT_EQ(back.entries(), journal.entries());
  EXPECT_EQ(session::PackActions(Journal{}), "AAA");
  EXPECT_TRUE(Unpacked("AAA").empty());
}

// Bytes in URL-safe base64 without padding, as a link carries them.
std::string Base64(const std::vector<int>& bytes) {
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  // `held` counts the low bits of `bits` not yet written out. Older bits may shift off the top of
  // the unsigned value, as they are already in the text.
  unsigned bits = 0;
  int held = 0;
  for (const int byte : bytes) {
    bits = bits << 8 | static_cast<unsigned>(byte);
    for (held += 8; held >= 6; held -= 6) text += kLetters[bits >> (held - 6) & 0x3f];
  }
  // Left-over bits are padded with zeros on the right to fill a last letter. Two bytes are 16
  // bits: two letters take 12, and the remaining 4 make the third.
  if (held > 0) text += kLetters[bits << (6 - held) & 0x3f];
  return text;
}

TEST(PackedActions, WhatIsNoLinksActionsIsRefusedInOneLine) {
  // With no ids, the codes from 1 are Captain mode's setting, the intent, the plan, the
  // bowler, a stop, a die and a bowler held.
  const struct {
    // The text is refused at different depths: "=" is outside the unpadded alphabet, a lone "A"
    // carries 6 bits and so not even one byte, and code 8 is one past the seven codes listed
    // above.
    std::string packed;
    const char* says;
  } cases[] = {
      {"AA=A", "a letter no link has"},
      {"A", "cut short"},
      {Base64({1}), "cut short"},
      {Base64({1, 0}), "a widget no game has"},
      {Base64({1, 1, ' '}), "a widget no game has"},
      {Base64({0, 0, 8, 0}), "a code of nothing"},
      {Base64({0, 0, 2}), "cut short"},
      {Base64({0, 0, 2, 3, 0}), "a choice the game has none of"},
      {Base64({0, 0, 4, 0, 0}), "a bowler card no side has"},
      {Base64({0, 0, 5, 1, 0}), "a stop of a simulate run with more to it"},
      {Base64({0, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}), "a number too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packed);
    try {
      Unpacked(c.packed);
      ADD_FAILURE() << "read as a link's actions";
    } catch (const session::SaveRefusal& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Base64({0, 0}), "AAA");  // the helper packs as the game does
}

TEST(PackedActions, ALinkIsHeldToItsBudget) {
  const std::string packed = session::PackActions(
      Actions({{100, {Kind::Press, "bowl", 0}}, {101, {Kind::Press, "bowl", 0}}}, 150));
  // The journal runs 100, 1 and 49 frames, 150 in all, so 120 gives out only at the closing run,
  // after both presses have fitted.
  Journal::Budget frames{.entries = 10, .frames = 120};
  EXPECT_THROW(session::UnpackActions(packed, frames), session::SaveRefusal);
  Journal::Budget entries{.entries = 1, .frames = 1000};
  EXPECT_THROW(session::UnpackActions(packed, entries), session::SaveRefusal);
  Journal::Budget enough{.entries = 2, .frames = 150};
  // Five entries come back on an entry budget of two: the two presses are charged to it, the three
  // runs of frames are not.
  EXPECT_EQ(session::UnpackActions(packed, enough).entries().size(), 5U);
  EXPECT_EQ(enough.frames, 0);
}

}  // namespace
