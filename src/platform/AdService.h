#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Platform;

enum class BannerPosition { BottomRight };

// What the stand-in service shows, as the game words it.
struct AdTexts {
  std::string banner;    // the banner's text
  std::string video;     // the full-screen placement's text
  std::string close;     // the close button's caption
  char closeKey = 0;     // and the key that presses it
  std::string testMark;  // put before each text in test mode
};

// The advertising service the game talks to.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialise(std::string_view gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placement) = 0;
  // Shows a full-screen placement ("video").
  virtual void Show(std::string_view placement) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void ShowBanner(std::string_view placement) = 0;
};

// A stand-in service with no network: placements become ready a fixed number of frames after
// the first initialisation; the banner is a small label at the bottom right and the video a
// full-screen panel with a close button, both marked in test mode. Its widgets
// ("ad.banner", "ad.video", "ad.close") are made in the current scene and go with it.
class StandInAdService : public AdService {
 public:
  StandInAdService(Platform& platform, std::uint64_t readyAfterFrames, AdTexts texts)
      : platform_(platform), readyAfterFrames_(readyAfterFrames), texts_(std::move(texts)) {}

  void Initialise(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placement) override;
  void Show(std::string_view placement) override;
  // The stand-in has one corner for its banner: the bottom right.
  void SetBannerPosition(BannerPosition) override {}
  void ShowBanner(std::string_view placement) override;
  // Forgets the initialisation, as a service just made: the placements are ready again a
  // fixed number of frames after the next one.
  void Reset() { initialised_ = false; }

 private:
  std::string Marked(std::string_view text) const;

  Platform& platform_;
  std::uint64_t readyAfterFrames_;
  AdTexts texts_;
  bool initialised_ = false;
  bool testMode_ = true;
  std::uint64_t initialisedAtFrame_ = 0;
};

}  // namespace platform
