#pragma once

#include "platform/Random.h"
#include "session/LooseBall.h"
#include "session/MatchState.h"

// A match played on at the level of the score, by the game's own rules: who bats, the
// strike and the bowler changes draw dice but never move a total, so the score alone
// decides who wins from here.
namespace session {

// Whether the innings in play is over: all out, or its overs bowled.
bool InningsOver(const MatchState& state);
// The game's result rule on the state's totals.
Verdict JudgeState(const MatchState& state);
// Credits one ball to the innings in play, and the verdict it brings.
void AddBall(MatchState& state, const LooseBall& ball);
// Starts the next innings once the one in play is over and the match still open, as the
// game starts it: from nothing, and the verdict it brings (a chase already won). False when
// there is no next innings.
bool BeginNextInnings(MatchState& state);
// Plays the match on to its end with the competition's dice drawn from `random`: the state at
// its end, every innings' total and the verdict.
MatchState PlayOut(MatchState state, platform::RandomSource& random);
// The same, for the verdict alone.
Verdict PlayOn(MatchState state, platform::RandomSource& random);
// The same with the innings in play (the next one when it is over) rolled with the dice of the
// batting side's `intent` and the fielding side's `plan`, and every innings after it with
// Normal and Normal.
Verdict PlayOn(MatchState state, platform::RandomSource& random, Intent intent, Plan plan);

}  // namespace session
