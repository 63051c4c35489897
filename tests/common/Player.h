#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "match/Game.h"
#include "platform/DebugLog.h"
#include "platform/Random.h"

namespace testing_support {

// A game played in-process the way a player does: buttons by id, dropdowns by index.
class Player {
 public:
  explicit Player(std::uint64_t seed, cricket::GameSettings settings = {})
      : random_(seed), game_(random_, log_, std::move(settings)) {}

  platform::Platform& platform() { return game_.platform(); }
  // Presses a visible button; returns false when there is no such visible button.
  bool Press(const std::string& id);
  void Select(const std::string& id, int index);
  bool Visible(const std::string& id);
  std::string Text(const std::string& id);
  // From the mode menu to the scoreboard of a match: "test", "odi", "bbl" or "ipl".
  void StartMatch(const std::string& competition, int team1, int team2);

  template <class T>
  T* Find(const std::string& object) {
    platform::GameObject* found = platform().FindByName(object);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
  }

 private:
  platform::SeededRandom random_;
  platform::NullLog log_;
  cricket::Game game_;
};

}  // namespace testing_support
