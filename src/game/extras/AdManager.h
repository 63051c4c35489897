#pragma once

#include <string>

#include "platform/AdService.h"
#include "platform/Component.h"

namespace cricket {

// What the game's stand-in ads say.
platform::AdTexts StandInAdTexts();

// Shows a banner ad and a full-screen video through the advertising service, each switched
// on by the scene. Reads and changes nothing of the match.
class AdManager : public platform::Component {
 public:
  bool banner = false;  // show the banner
  bool ad = false;      // show the video

  explicit AdManager(std::string gameId) : gameId_(std::move(gameId)) {}

  // Hands the ad routine to the platform, which runs it at once and then every frame while
  // it waits for a placement.
  void Start() override;
  std::string_view ClassName() const override { return "AdManager"; }
  // The game identifier is left out on purpose.
  void WriteFields(platform::FieldWriter& out) const override;

  // Where the ad routine resumes: 0 before it first runs, 1 waiting for the banner, 2 waiting
  // for the video, -1 while running and once finished.
  int step() const { return step_; }

 private:
  // One run of the ad routine; returns whether it paused until the next frame.
  bool RunRoutine();
  bool ShowBannerWhenReady();
  bool ShowVideoWhenReady();
  bool StartVideo();

  std::string gameId_;
  std::string placementId_ = "banner";
  std::string adId_ = "video";
  bool testMode_ = true;
  int step_ = 0;
};

}  // namespace cricket
