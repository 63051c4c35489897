#pragma once

#include <string>

namespace platform {
class Button;
class Platform;
}  // namespace platform

namespace cricket {

// Plays simulate runs back to back to the end of the innings, as a player pressing Simulate
// each time a run ends would. A front end starts it, calls AfterFrame after every frame and
// stops it as soon as the player presses anything. It presses only the scene's simulate
// button, so the dice and the frames are exactly those of a player doing the same by hand.
class InningsAutoPlay {
 public:
  explicit InningsAutoPlay(platform::Platform& platform) : platform_(platform) {}

  // Presses Simulate for the first run; returns false, and starts nothing, when the scene
  // shows no simulate button (no innings in play, or a result already decided).
  bool Start();
  void Stop() { running_ = false; }
  // Whether Start would start anything: the scene shows a simulate button.
  bool Available() const { return ShownSimulate() != nullptr; }
  bool running() const { return running_; }
  // Stops at the end of the innings, at a result or on a scene change; otherwise presses
  // Simulate again once the last run has ended.
  void AfterFrame();

 private:
  // The shown simulate button of the controller in charge, or nothing.
  platform::Button* ShownSimulate() const;
  // Whether the controller in charge is in the middle of a simulate run.
  bool Simulating() const;

  platform::Platform& platform_;
  bool running_ = false;
  std::string scene_;
};

}  // namespace cricket
