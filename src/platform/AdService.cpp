/*
 * Shows placeholder adverts as ordinary widgets in the current scene. Both show calls do nothing
 * until the service is ready, or while their own label still exists, so repeated calls do not
 * stack up copies.
 */
#include "platform/AdService.h"

#include "platform/Platform.h"

namespace platform {

void StandInAdService::Initialise(std::string_view /*gameId: never shown or logged*/,
                                  bool testMode) {
  testMode_ = testMode;
  // A repeated call can change the test mode but not restart the wait.
  if (!initialised_) initialisedAtFrame_ = platform_.frame();
  initialised_ = true;
}

bool StandInAdService::IsReady(std::string_view /*placement*/) {
  // Initialised at frame 10 with a wait of 60, it is ready from frame 70. After Reset the old
  // start frame remains, so the flag must be tested too.
  return initialised_ && platform_.frame() - initialisedAtFrame_ >= readyAfterFrames_;
}

std::string StandInAdService::Marked(std::string_view text) const {
  return testMode_ ? texts_.testMark + std::string(text) : std::string(text);
}

void StandInAdService::ShowBanner(std::string_view /*placement*/) {
  if (!IsReady("banner") || platform_.FindByName("ad.banner") != nullptr) return;
  GameObject& corner = platform_.Create("adBanner");
  corner.SetLayout("banner");
  platform_.Create<Label>("ad.banner", &corner).SetText(Marked(texts_.banner));
}

void StandInAdService::Show(std::string_view /*placement*/) {
  if (!IsReady("video") || platform_.FindByName("ad.video") != nullptr) return;
  GameObject& overlay = platform_.Create("adVideo");
  overlay.SetLayout("overlay");
  platform_.Create<Label>("ad.video", &overlay).SetText(Marked(texts_.video));
  Button& close = platform_.Create<Button>("ad.close", &overlay);
  close.SetCaption(texts_.close, texts_.closeKey);
  // Closing always works: it only takes the panel away.
  close.Bind([this, &overlay] { platform_.Destroy(overlay); });
}

}  // namespace platform
