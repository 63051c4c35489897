/*
 * Runs the ads as a routine that can pause between frames: the banner first, then the video, each
 * skipped when switched off. RunRoutine resumes at the stage kept in `step_`, and a helper that
 * finds its placement not ready stores its stage there and returns true to be run again. The video
 * is not started until a wanted banner has been shown.
 */
#include "extras/AdManager.h"

#include "platform/AdService.h"
#include "platform/Platform.h"

namespace cricket {

platform::AdTexts StandInAdTexts() {
  return {"Dice Cricket Pro", "a short video plays here", "Close ad", 'x', "Test ad: "};
}

void AdManager::Start() {
  step_ = 0;
  platform().StartRoutine(*this, [this] { return RunRoutine(); });
}

bool AdManager::RunRoutine() {
  const int resumeAt = step_;
  // Counts as finished unless a wait below stores 1 or 2, so a run that finds no ad service does
  // not resume.
  step_ = -1;
  platform::AdService* ads = platform().ads();
  if (ads == nullptr) return false;
  switch (resumeAt) {
    case 0:
      if (banner) {
        ads->Initialise(gameId_, testMode_);
        if (ShowBannerWhenReady()) return true;
      }
      return StartVideo();
    case 1:
      if (ShowBannerWhenReady()) return true;
      return StartVideo();
    case 2:
      return ShowVideoWhenReady();
    default:
      return false;
  }
}

bool AdManager::ShowBannerWhenReady() {
  // RunRoutine has already returned if there is no service, so the pointer is not null here.
  platform::AdService& ads = *platform().ads();
  if (!ads.IsReady(placementId_)) {
    step_ = 1;
    return true;
  }
  ads.SetBannerPosition(platform::BannerPosition::BottomRight);
  ads.ShowBanner(placementId_);
  return false;
}

bool AdManager::StartVideo() {
  if (!ad) return false;
  platform().ads()->Initialise(gameId_, testMode_);
  return ShowVideoWhenReady();
}

bool AdManager::ShowVideoWhenReady() {
  platform::AdService& ads = *platform().ads();
  if (!ads.IsReady(adId_)) {
    step_ = 2;
    return true;
  }
  ads.Show(adId_);
  return false;
}

void AdManager::WriteFields(platform::FieldWriter& out) const {
  out.Text("placementId", placementId_);
  out.Text("adId", adId_);
  out.Bool("testMode", testMode_);
  out.Bool("banner", banner);
  out.Bool("ad", ad);
  out.Int("step", step_);
}

}  // namespace cricket
