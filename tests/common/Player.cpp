#include "common/Player.h"

namespace testing_support {

bool Player::Press(const std::string& id) {
  auto* object = platform().FindByName(id);
  if (object == nullptr || object->widgetKind() != platform::WidgetKind::Button ||
      !object->activeInHierarchy()) {
    return false;
  }
  platform().Press(*static_cast<platform::Button*>(object));
  return true;
}

void Player::Select(const std::string& id, int index) {
  static_cast<platform::Dropdown*>(platform().FindByName(id))->SetValue(index);
}

bool Player::Visible(const std::string& id) {
  auto* object = platform().FindByName(id);
  return object != nullptr && object->activeInHierarchy();
}

std::string Player::Text(const std::string& id) {
  return static_cast<platform::Label*>(platform().FindByName(id))->text();
}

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
