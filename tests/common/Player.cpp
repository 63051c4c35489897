/*
 * Plays the game in-process by looking up widgets by id on its platform and acting on them
 * directly.
 */
#include "common/Player.h"

namespace testing_support {

bool Player::Press(const std::string& id) {
  auto* button = platform().FindWidget<platform::Button>(id);
  if (button == nullptr || !button->activeInHierarchy()) return false;
  platform().Press(*button);
  return true;
}

// The id has to name a dropdown that exists; unlike Press, this does not ask whether it shows.
void Player::Select(const std::string& id, int index) {
  platform().FindWidget<platform::Dropdown>(id)->SetValue(index);
}

bool Player::Visible(const std::string& id) {
  auto* object = platform().FindByName(id);
  return object != nullptr && object->activeInHierarchy();
}

std::string Player::Text(const std::string& id) {
  return platform().FindWidget<platform::Label>(id)->text();
}

// The two leagues lie one screen deeper, behind t20. Both teams are chosen before continue starts
// the match with them.
void Player::StartMatch(const std::string& competition, int team1, int team2) {
  if (competition == "bbl" || competition == "ipl") {
    Press("t20");
    Press(competition);
  } else {
    Press(competition);
  }
  Select("team1", team1);
  Select("team2", team2);
  Press("continue");
}

}  // namespace testing_support
