#pragma once

#include "platform/Color.h"
#include "terminal/Style.h"

namespace terminal {

// What a batter card's colour says about its batter.
enum class CardState { Striker, NonStriker, Idle };

// The terminal colour nearest to the RGBA colour; a mostly transparent colour is Default.
Hue NearestHue(const platform::Color& color);
// The text colour that reads best on the background hue.
Hue InkOn(Hue background);
// Yellow cards are the striker's, white the non-striker's, anything else waits or is out.
CardState CardStateOf(const platform::Color& color);
// How a batter row is drawn: in the card's nearest colour when colours are on, else through
// reverse (striker) and bold (non-striker).
Style BatterRowStyle(const platform::Color& color, bool colours);

}  // namespace terminal
