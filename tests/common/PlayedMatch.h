#pragma once

#include <string>
#include <vector>

#include "result/Scorebook.h"
#include "session/Cricsheet.h"
#include "session/MatchPlayer.h"
#include "session/MatchState.h"
#include "session/Session.h"

namespace testing_support {

// A whole match as its Cricsheet file has it, its result, every ball with its bowler, and the
// choices its captains made.
struct PlayedMatch {
  std::string cricsheet;
  session::Verdict verdict = session::Verdict::None;
  std::vector<cricket::Delivery> balls;
  std::vector<session::ChoiceMade> choices;
};

inline PlayedMatch PlayMatch(session::MatchPlayer& player, const session::QuickMatch& match) {
  PlayedMatch played;
  player.Play(match, [&](const session::InningsEnd& end) {
    if (!end.matchOver) return;
    const cricket::Scorebook& book = *end.game.record();
    played.cricsheet = session::CricsheetText(book, "2025-01-01");
    played.verdict = session::StateOf(book).verdict;
    played.balls.assign(book.deliveries().begin(), book.deliveries().end());
    played.choices = end.game.Captains().ChoicesMade();
  });
  return played;
}

}  // namespace testing_support
