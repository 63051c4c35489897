#pragma once

#include "platform/Component.h"

// The phases of the game's frame, in the order they run. A step that names no phase runs with
// the display, last.
namespace cricket::phase {

// Match records and selections kept across scenes.
inline constexpr platform::FramePhase kMatch{-40};
// Batter and bowler cards settle dismissals and strike before the ball.
inline constexpr platform::FramePhase kCards{-30};
// Innings controllers refresh and bowl simulated balls.
inline constexpr platform::FramePhase kInnings{-20};
// Target and result, judged on this frame's totals.
inline constexpr platform::FramePhase kResult{-10};
// Labels and panels that only show what the others decided.
inline constexpr platform::FramePhase kDisplay{};

}  // namespace cricket::phase
