#pragma once

#include <string_view>
#include <vector>

#include "terminal/DrawContext.h"

namespace platform {
class GameObject;
}

// The batting card and the bowling card, drawn side by side from the batting card.
namespace terminal::view {

// The columns both cards need at most, narrowed to fit `width` where they can be.
int CardsWidth(const std::vector<const platform::GameObject*>& groups, int width);

// The rows of the cards: a heading and the longer of the two cards; zero for the bowling card
// when the batting card is there to hold it.
int CardsHeight(const std::vector<const platform::GameObject*>& groups,
                const platform::GameObject& group);

// The batting card on the left and the bowling card beside it; returns the rows taken.
int DrawCards(DrawContext& context, const platform::GameObject& group, int row);

}  // namespace terminal::view
